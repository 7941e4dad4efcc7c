/*
 * Checks RebuildFontAtlas. With no cache records it builds one library font and clears FontsDirty.
 * Otherwise it turns each font cache record into an atlas font in record order, sized by
 * ScalePercent and rounded, with the atlas borrowing the record's bytes. Records with an unusable
 * size or empty bytes get a null Font and no atlas slot.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_atlas.h"
#include "font_cache.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"

namespace {

class FontAtlasTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    HeadlessUi Ui;
};

TEST_F(FontAtlasTest, EmptyCacheBuildsTheLibraryFontAndClearsTheFlag)
{
    RebuildFontAtlas();
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ASSERT_EQ(atlas->Fonts.Size, 1);
    EXPECT_TRUE(atlas->IsBuilt());
    EXPECT_FALSE(gKitState->FontsDirty);
}

TEST_F(FontAtlasTest, RecordsBecomeFontsInRequestOrderWithTheirConfiguration)
{
    AddFontRecord(*gFontCache, gBoldFontTtf, 10.0f);
    AddFontRecord(*gFontCache, gTextFontTtf, 14.0f);
    AddFontRecord(*gFontCache, gTextFontTtf, 14.5f);
    AddFontRecord(*gFontCache, gTextFontTtf, 11.0f);
    // 150 percent becomes Scale 1.5 in the rebuild.
    gKitState->ScalePercent = 150;
    RebuildFontAtlas();
    EXPECT_EQ(gKitState->Scale, 1.5f);

    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ASSERT_EQ(atlas->Fonts.Size, 4);
    const float expected_sizes[] = {15, 21, 22, 17};  // 21.75 rounds to 22; 16.5 away from zero, to 17
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const FontRecord& record = gFontCache->Records[i];
        EXPECT_EQ(record.Font, atlas->Fonts[i]);
        const ImFontConfig& config = atlas->ConfigData[i];
        EXPECT_EQ(config.FontData, record.TtfData.data());  // borrowed, not copied
        // The atlas must not free these bytes, which the record keeps.
        EXPECT_FALSE(config.FontDataOwnedByAtlas);
        EXPECT_EQ(config.FontDataSize, static_cast<int>(record.TtfData.size()));
        // Sizes are scaled, then rounded: 10 * 1.5 = 15 and 14 * 1.5 = 21.
        EXPECT_EQ(config.SizePixels, expected_sizes[i]);
        EXPECT_EQ(config.OversampleH, 2);
        EXPECT_EQ(config.OversampleV, 1);
        EXPECT_FALSE(config.PixelSnapH);
        EXPECT_FALSE(config.MergeMode);
        EXPECT_EQ(config.GlyphMaxAdvanceX, FLT_MAX);
        EXPECT_EQ(config.FontBuilderFlags, 0u);
        EXPECT_EQ(config.EllipsisChar, static_cast<ImWchar>(0xFFFF));
        // Each config's glyph ranges must be these pairs, ended by 0.
        const ImWchar cyrillic[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2DE0, 0x2DFF, 0xA640, 0xA69F, 0};
        for (size_t k = 0; k < std::size(cyrillic); k++)
            EXPECT_EQ(config.GlyphRanges[k], cyrillic[k]) << k;
    }
    ASSERT_NE(gFontCache->Records[0].Font, nullptr);
    EXPECT_EQ(gFontCache->Records[0].Font->FontSize, 15.0f);
}

TEST_F(FontAtlasTest, RecordsThatCannotBeBuiltAreLeftOutWithANullFont)
{
    const FontBytes empty;
    // A size that rounds to 0, a negative size, NaN and empty bytes each leave Font null; only the
    // last record is built.
    AddFontRecord(*gFontCache, gTextFontTtf, 0.4f);  // rounds to 0
    AddFontRecord(*gFontCache, gTextFontTtf, -3.0f);
    AddFontRecord(*gFontCache, gTextFontTtf, NAN);
    AddFontRecord(*gFontCache, empty, 14.0f);
    AddFontRecord(*gFontCache, gTextFontTtf, 14.0f);
    RebuildFontAtlas();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(gFontCache->Records[i].Font, nullptr) << i;
    ASSERT_NE(gFontCache->Records[4].Font, nullptr);
    // Skipped records take no slot, so the only atlas font belongs to record 4.
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 1);
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], gFontCache->Records[4].Font);
}

TEST_F(FontAtlasTest, RecordBytesStayPutWhenTheCacheGrows)
{
    AddFontRecord(*gFontCache, gTextFontTtf, 14.0f);
    RebuildFontAtlas();
    const unsigned char* borrowed = gFontCache->Records[0].TtfData.data();
    // Forty more records grow the cache; the first record's bytes must keep the address the atlas
    // config still points at.
    for (int i = 0; i < 40; i++)
        AddFontRecord(*gFontCache, gBoldFontTtf, 8.0f + static_cast<float>(i));
    EXPECT_EQ(gFontCache->Records[0].TtfData.data(), borrowed);
    EXPECT_EQ(ImGui::GetIO().Fonts->ConfigData[0].FontData, borrowed);
}

}  // namespace
