/*
 * Turns one simple glyph's integer contours into glyf-table bytes: a header with the contour count
 * and the given box, running end-point indices, a zero instruction length, one flag per point,
 * then the x and y delta streams. EncodeDelta both appends a delta's bytes and returns the flag
 * bits describing them, so the flag stream stays in step with both coordinate streams.
 */
#include "glyph_encoding.h"

#include <cstdlib>

namespace iconfont {

namespace {
enum : uint8_t {
    kOnCurve = 0x01,
    kXShort = 0x02,
    kYShort = 0x04,
    kRepeat = 0x08,
    kXSameOrPositive = 0x10,
    kYSameOrPositive = 0x20,
};

// Picks the flag bits for one delta and appends its bytes.
uint8_t EncodeDelta(Bytes& out, int32_t d, uint8_t shortBit, uint8_t sameBit) {
    // A zero delta writes no byte; the same bit alone means the coordinate repeats the previous
    // one.
    if (d == 0) return sameBit;
    if (std::abs(d) < 256) {
        PutU8(out, static_cast<uint32_t>(std::abs(d)));
        // Short form keeps the magnitude, and the positive bit carries the sign: -5 writes 5 with
        // only the short bit set.
        return static_cast<uint8_t>(shortBit | (d > 0 ? sameBit : 0));
    }
    // Larger deltas take two signed bytes and set neither bit.
    PutI16(out, d);
    return 0;
}
}  // namespace

Bytes EncodeSimpleGlyph(const std::vector<std::vector<GlyphPoint>>& contours, const Box& box) {
    Bytes out;
    PutI16(out, static_cast<int32_t>(contours.size()));
    PutI16(out, box.xMin);
    PutI16(out, box.yMin);
    PutI16(out, box.xMax);
    PutI16(out, box.yMax);
    uint32_t last = 0;
    for (const auto& c : contours) {
        last += static_cast<uint32_t>(c.size());
        // End points are cumulative indices: contours of 4 and 5 points store 3 and 8.
        PutU16(out, last - 1);
    }
    PutU16(out, 0);  // no instructions

    std::vector<uint8_t> flags;
    Bytes xs, ys;
    int32_t px = 0, py = 0;
    for (const auto& c : contours) {
        for (const GlyphPoint& p : c) {
            uint8_t f = p.onCurve ? kOnCurve : 0;
            f |= EncodeDelta(xs, p.x - px, kXShort, kXSameOrPositive);
            f |= EncodeDelta(ys, p.y - py, kYShort, kYSameOrPositive);
            flags.push_back(f);
            px = p.x;
            py = p.y;
        }
    }
    for (size_t i = 0; i < flags.size();) {
        size_t run = 1;
        while (i + run < flags.size() && flags[i + run] == flags[i] && run < 256) ++run;
        if (run > 1) {
            PutU8(out, flags[i] | kRepeat);
            PutU8(out, static_cast<uint32_t>(run - 1));
        } else {
            PutU8(out, flags[i]);
        }
        i += run;
    }
    PutBytes(out, xs);
    PutBytes(out, ys);
    PadTo4(out);
    return out;
}

}  // namespace iconfont
