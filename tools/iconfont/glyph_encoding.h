// Stores one simple glyph in the compact form of the glyf table.
#pragma once

#include <vector>

#include "byte_writer.h"
#include "outline.h"

namespace iconfont {

struct Box {
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
};

// Header with the given box, contour ends, no instructions, then flags (runs
// folded with the repeat flag) and coordinate deltas in their shortest form.
// The result is zero-padded to a multiple of 4 bytes.
Bytes EncodeSimpleGlyph(const std::vector<std::vector<GlyphPoint>>& contours, const Box& box);

}  // namespace iconfont
