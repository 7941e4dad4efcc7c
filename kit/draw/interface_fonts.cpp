/*
 * Maps each InterfaceFont to its bytes and size at scale 1, then asks the shared font cache for
 * that pair.
 */
#include "interface_fonts.h"

#include "embedded_fonts.h"
#include "font_cache.h"

namespace {

struct FontUse {
    const FontBytes* Bytes;
    float Px;  // at scale 1
};

// This table is indexed by InterfaceFont, so its rows must stay in the enum's order.
constexpr FontUse kUses[InterfaceFont_COUNT] = {
    {&gTextFontTtf, 14}, {&gIconFontTtf, 5},  {&gIconFontTtf, 6},  {&gIconFontTtf, 8},
    {&gIconFontTtf, 10}, {&gIconFontTtf, 12}, {&gIconFontTtf, 28},
};

}  // namespace

ImFont* GetInterfaceFont(InterfaceFont which)
{
    const FontUse& use = kUses[which];
    return GetCachedFont(*gFontCache, *use.Bytes, use.Px);
}

void AskForInterfaceFonts()
{
    for (int i = 0; i < InterfaceFont_COUNT; i++)
        GetInterfaceFont(static_cast<InterfaceFont>(i));
}
