/*
 * Builds a PNG in memory: an IHDR chunk for 8-bit RGB, one IDAT chunk holding every row behind a
 * zero filter byte inside a zlib stream of stored, uncompressed deflate blocks, and an empty IEND.
 * PutChunk frames each chunk with its length and CRC; WritePng writes EncodePng's bytes to a file.
 */
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "byte_writer.h"

namespace iconfont {

namespace {

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    // The lookup table is built once, on the first call, by the static initialiser.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register is inverted before and after, so the default start of 0 begins a fresh CRC.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutChunk(Bytes& png, const char* type, const Bytes& body) {
    PutU32(png, static_cast<uint32_t>(body.size()));
    // The CRC covers the chunk type and body but not the length, hence the separate buffer.
    Bytes typed;
    PutTag(typed, type);
    PutBytes(typed, body);
    PutBytes(png, typed);
    PutU32(png, Crc32(typed.data(), typed.size()));
}

// A zlib stream made of stored deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
    Bytes z{0x78, 0x01};
    size_t at = 0;
    do {
        // A stored block holds at most 65535 bytes: 150000 raw bytes become blocks of 65535, 65535
        // and 18930, only the last marked final. Empty input still yields one final empty block.
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // Each block's length is followed by its ones' complement, both little-endian.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // zlib closes with the Adler-32 of the uncompressed data, written big-endian.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);
    return z;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbImage& image) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    for (uint32_t v : {8u, 2u, 0u, 0u, 0u}) PutU8(header, v);  // 8-bit RGB, no interlace
    PutChunk(png, "IHDR", header);

    Bytes raw;
    const size_t row = static_cast<size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        // Every row must begin with a filter-type byte.
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), image.rgb.begin() + static_cast<std::ptrdiff_t>(y * row),
                   image.rgb.begin() + static_cast<std::ptrdiff_t>((y + 1) * row));
    }
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::string& path, const RgbImage& image) {
    const Bytes png = EncodePng(image);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // False when the file could not be opened or written.
    return static_cast<bool>(out);
}

}  // namespace iconfont
