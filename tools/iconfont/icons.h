// The sixteen icons on the letters A to P, drawn with geometric primitives on
// the 1024-unit em, each centred on (512, 512).
#pragma once

#include <vector>

#include "glyph_encoding.h"
#include "outline.h"

namespace iconfont {

struct IconGlyph {
    char letter = 0;
    std::vector<Contour> contours;
    // Stored in the glyph header; the atlas rasterises into this box, which is
    // deliberately not always the tight box of the outline.
    Box storedBox;
};

// Glyphs 1 to 16, in letter order.
std::vector<IconGlyph> BuildIcons();

}  // namespace iconfont
