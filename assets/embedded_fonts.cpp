/*
 * Each function copies one font, whose bytes and length are defined in another translation unit,
 * into a new FontBytes vector.
 */
#include "embedded_fonts.h"

#include <cstddef>

// Declared without bounds, so each array's length comes from its separate size constant.
extern const unsigned char kCorvaneIconsTtf[];
extern const std::size_t kCorvaneIconsTtfSize;
extern const unsigned char kOnestMediumTtf[];
extern const std::size_t kOnestMediumTtfSize;
extern const unsigned char kOnestBoldTtf[];
extern const std::size_t kOnestBoldTtfSize;

// One allocation of exactly the file's length, one copy.
FontBytes InitIconFontTtf()
{
    return FontBytes(kCorvaneIconsTtf, kCorvaneIconsTtf + kCorvaneIconsTtfSize);
}

FontBytes InitTextFontTtf()
{
    return FontBytes(kOnestMediumTtf, kOnestMediumTtf + kOnestMediumTtfSize);
}

FontBytes InitBoldFontTtf()
{
    return FontBytes(kOnestBoldTtf, kOnestBoldTtf + kOnestBoldTtfSize);
}
