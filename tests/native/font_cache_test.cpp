/*
 * Checks GetCachedFont. A request matches records by byte contents and size; when none matches, it
 * appends a record holding its own copy of the bytes and sets FontsDirty. It returns null until a
 * rebuild has made the font, and in headless frames the next frame's request already gets it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_cache.h"
#include "support/headless_ui.h"
#include "support/program_state.h"
#include "ui_state.h"

namespace {

class FontCacheTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(FontCacheTest, EqualContentsShareARecordWhateverArrayTheyComeFrom)
{
    const FontBytes copy = gTextFontTtf;
    // Cleared first so the test sees the request set it again.
    gKitState->FontsDirty = false;
    EXPECT_EQ(GetCachedFont(*gFontCache, gTextFontTtf, 14.0f), nullptr);
    EXPECT_TRUE(gKitState->FontsDirty);
    // A copy with equal bytes finds the existing record.
    EXPECT_EQ(GetCachedFont(*gFontCache, copy, 14.0f), nullptr);
    EXPECT_EQ(gFontCache->Records.size(), 1u);
    EXPECT_NE(gFontCache->Records[0].TtfData.data(), gTextFontTtf.data());  // the cache keeps its own copy
}

TEST_F(FontCacheTest, SizesAndContentsTellRecordsApart)
{
    GetCachedFont(*gFontCache, gTextFontTtf, 14.0f);
    GetCachedFont(*gFontCache, gTextFontTtf, 14.5f);
    GetCachedFont(*gFontCache, gBoldFontTtf, 14.0f);
    // Repeats the first request, adding no record.
    GetCachedFont(*gFontCache, gTextFontTtf, 14.0f);
    FontBytes last_byte_differs = gTextFontTtf;
    // Flipping the lowest bit of the last byte makes the contents differ.
    last_byte_differs.back() ^= 1;
    GetCachedFont(*gFontCache, last_byte_differs, 14.0f);
    ASSERT_EQ(gFontCache->Records.size(), 4u);
    EXPECT_EQ(gFontCache->Records[1].SizePx, 14.5f);
    EXPECT_EQ(gFontCache->Records[2].TtfData, gBoldFontTtf);
    EXPECT_EQ(gFontCache->Records[3].TtfData, last_byte_differs);

    const FontBytes empty;
    GetCachedFont(*gFontCache, empty, 10.0f);
    GetCachedFont(*gFontCache, empty, 10.0f);
    EXPECT_EQ(gFontCache->Records.size(), 5u);  // empty matches empty

    // Each NaN request appends a record, taking the count from 5 to 7.
    GetCachedFont(*gFontCache, empty, NAN);
    GetCachedFont(*gFontCache, empty, NAN);
    EXPECT_EQ(gFontCache->Records.size(), 7u);  // NaN never matches
}

TEST_F(FontCacheTest, FirstRequestIsNullAndTheFontArrivesAfterTheRebuild)
{
    HeadlessUi ui;
    ImFont* first = nullptr;
    // The first frame's request only adds the record and returns null.
    ui.Frame([&] { first = GetCachedFont(*gFontCache, gTextFontTtf, 14.0f); });
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(gKitState->FontsDirty);

    ImFont* second = nullptr;
    ui.Frame([&] { second = GetCachedFont(*gFontCache, gTextFontTtf, 14.0f); });
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(gKitState->FontsDirty);
    EXPECT_EQ(second->FontSize, 14.0f);
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], second);  // the first font asked for is the default font
}

}  // namespace
