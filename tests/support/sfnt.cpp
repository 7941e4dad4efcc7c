/*
 * Reads big-endian fields and the table directory of a TrueType byte buffer, and sums tables for
 * tests. SfntTables walks the directory, FindSfntTable searches its result, and
 * ExpectedTableChecksum sums one table's bytes. Every read goes through vector::at, so a truncated
 * buffer throws std::out_of_range.
 */
#include "support/sfnt.h"

uint16_t ReadU16(const std::vector<unsigned char>& bytes, size_t at)
{
    return static_cast<uint16_t>(bytes.at(at) << 8 | bytes.at(at + 1));
}

uint32_t ReadU32(const std::vector<unsigned char>& bytes, size_t at)
{
    return static_cast<uint32_t>(ReadU16(bytes, at)) << 16 | ReadU16(bytes, at + 2);
}

uint32_t SfntChecksum(const std::vector<unsigned char>& bytes, size_t offset, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t b = 0; b < 4; b++)
            word = word << 8 | (i + b < length ? bytes.at(offset + i + b) : 0u);
        sum += word;
    }
    return sum;
}

std::vector<SfntTable> SfntTables(const std::vector<unsigned char>& bytes)
{
    std::vector<SfntTable> tables;
    const uint16_t count = ReadU16(bytes, 4);
    for (uint16_t i = 0; i < count; i++) {
        // Records start after the 12-byte header and take 16 bytes each: tag, checksum, offset,
        // length.
        const size_t record = 12 + 16 * static_cast<size_t>(i);
        tables.push_back(SfntTable{std::string(bytes.begin() + record, bytes.begin() + record + 4), ReadU32(bytes, record + 4),
                                   ReadU32(bytes, record + 8), ReadU32(bytes, record + 12)});
    }
    return tables;
}

std::optional<SfntTable> FindSfntTable(const std::vector<unsigned char>& bytes, const std::string& tag)
{
    for (const SfntTable& table : SfntTables(bytes))
        if (table.Tag == tag)
            return table;
    return std::nullopt;
}

uint32_t ExpectedTableChecksum(const std::vector<unsigned char>& bytes, const SfntTable& table)
{
    uint32_t sum = SfntChecksum(bytes, table.Offset, table.Length);
    if (table.Tag == "head")
        sum -= ReadU32(bytes, table.Offset + 8);
    return sum;
}
