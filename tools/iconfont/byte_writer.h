// Appends big-endian numbers to a byte vector, the way every sfnt table is stored.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace iconfont {

using Bytes = std::vector<uint8_t>;

// Only the low 8 bits are kept. This is why the other writers can pass unshifted values.
inline void PutU8(Bytes& b, uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
inline void PutU16(Bytes& b, uint32_t v) {
    PutU8(b, v >> 8);
    PutU8(b, v);
}
// Negative values wrap as two's complement, so -1 is written FF FF. Values outside the int16 range
// are truncated.
inline void PutI16(Bytes& b, int32_t v) { PutU16(b, static_cast<uint16_t>(static_cast<int16_t>(v))); }
inline void PutU32(Bytes& b, uint32_t v) {
    PutU16(b, v >> 16);
    PutU16(b, v);
}
inline void PutU64(Bytes& b, uint64_t v) {
    PutU32(b, static_cast<uint32_t>(v >> 32));
    PutU32(b, static_cast<uint32_t>(v));
}
// Writes one byte per character with no length check. An sfnt tag must be exactly four characters.
inline void PutTag(Bytes& b, std::string_view tag) {
    for (char c : tag) PutU8(b, static_cast<uint8_t>(c));
}
inline void PutBytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
// Overwrites four existing bytes big-endian, so a value known only later can be filled in. at + 3
// must already be inside b.
inline void SetU32(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}
// Appends zero bytes until the size is a multiple of 4; for example, a size of 13 gets three
// zeros.
inline void PadTo4(Bytes& b) {
    while (b.size() % 4 != 0) b.push_back(0);
}

}  // namespace iconfont
