/*
 * Assembles a TrueType file from tables given in file order: offset header, table directory sorted
 * by tag, each table aligned to 4 bytes, then head's checksum adjustment. Offsets are known only
 * after the tables are laid out, so the directory space is reserved first and filled in
 * afterwards.
 */
#include "sfnt_file.h"

#include <algorithm>

namespace iconfont {

namespace {
constexpr uint32_t kChecksumMagic = 0xB1B0AFBA;
constexpr size_t kHeadAdjustmentOffset = 8;
}  // namespace

uint32_t TableChecksum(const uint8_t* data, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        // Big-endian words with a zero-padded tail: a 6-byte table sums its first word and bytes 4
        // and 5 followed by two zeros.
        for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < length ? data[i + k] : 0);
        sum += word;
    }
    return sum;
}

Bytes AssembleSfnt(const std::vector<SfntTable>& tablesInFileOrder) {
    const uint32_t count = static_cast<uint32_t>(tablesInFileOrder.size());
    uint32_t power = 1, selector = 0;
    // Largest power of two not above the count: 10 tables give 8 and selector 3, so search range
    // 128 and range shift 32.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }

    Bytes file;
    PutU32(file, 0x00010000);
    PutU16(file, count);
    PutU16(file, power * 16);
    PutU16(file, selector);
    PutU16(file, count * 16 - power * 16);
    const size_t directory = file.size();
    file.resize(directory + 16 * count, 0);

    struct Record {
        std::string tag;
        uint32_t offset, length;
    };
    std::vector<Record> records;
    size_t headOffset = 0;
    for (const SfntTable& t : tablesInFileOrder) {
        PadTo4(file);
        if (t.tag == "head") headOffset = file.size();
        records.push_back({t.tag, static_cast<uint32_t>(file.size()), static_cast<uint32_t>(t.data.size())});
        PutBytes(file, t.data);
    }
    PadTo4(file);
    // The adjustment must be zero while the directory checksums are taken, or head's own checksum
    // would include it.
    if (headOffset != 0) SetU32(file, headOffset + kHeadAdjustmentOffset, 0);

    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.tag < b.tag; });
    Bytes dir;
    for (const Record& r : records) {
        PutTag(dir, r.tag);
        PutU32(dir, TableChecksum(file.data() + r.offset, r.length));
        PutU32(dir, r.offset);
        PutU32(dir, r.length);
    }
    std::copy(dir.begin(), dir.end(), file.begin() + static_cast<std::ptrdiff_t>(directory));

    if (headOffset != 0) {
        // Done last, because every byte, the directory included, enters the file sum; the stored
        // value makes the whole file sum to the constant.
        SetU32(file, headOffset + kHeadAdjustmentOffset, kChecksumMagic - TableChecksum(file.data(), file.size()));
    }
    return file;
}

}  // namespace iconfont
