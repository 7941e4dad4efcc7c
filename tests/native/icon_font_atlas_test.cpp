#include <cfloat>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_atlas.h"
#include "font_cache.h"
#include "support/headless_ui.h"
#include "support/program_state.h"

namespace {

class IconFontAtlasTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    HeadlessUi Ui;
};

TEST_F(IconFontAtlasTest, AtTenPixelsEveryLetterIsATenPixelSquare)
{
    // Each request hands the cache its own copy, as the widgets do.
    EXPECT_EQ(GetCachedFont(*gFontCache, FontBytes(gIconFontTtf), 10.0f), nullptr);
    RebuildFontAtlas();
    ImFont* font = GetCachedFont(*gFontCache, FontBytes(gIconFontTtf), 10.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(gFontCache->Records.size(), 1u);
    EXPECT_EQ(font, ImGui::GetIO().Fonts->Fonts[0]);

    EXPECT_EQ(font->Glyphs.Size, 16);
    for (const ImFontGlyph& g : font->Glyphs) {
        EXPECT_GE(g.Codepoint, 'A');
        EXPECT_LE(g.Codepoint, 'P');
        EXPECT_EQ(g.AdvanceX, 10.0f) << static_cast<char>(g.Codepoint);
    }
    for (char letter = 'A'; letter <= 'P'; letter++) {
        const char text[2] = {letter, 0};
        const ImVec2 size = font->CalcTextSizeA(10.0f, FLT_MAX, 0.0f, text);
        EXPECT_EQ(size.x, 10.0f) << letter;
        EXPECT_EQ(size.y, 10.0f) << letter;
    }

    // K's quad is the em square standing on the baseline. This library version
    // rounds the ascent up to 11, so the baseline is 11 pixels down the line.
    const ImFontGlyph* k = font->FindGlyphNoFallback('K');
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(font->Ascent, 11.0f);
    EXPECT_EQ(k->Y1, font->Ascent);
    EXPECT_EQ(k->Y1 - k->Y0, 10.0f);
    EXPECT_NEAR(k->X0, 0.0f, 0.25f);
    EXPECT_NEAR(k->X1, 10.0f, 0.25f);
}

}  // namespace
