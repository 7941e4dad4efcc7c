#include <cstring>

#include <gtest/gtest.h>

#include "app/ui_state.h"
#include "kit/kit_colors.h"
#include "kit/kit_metrics.h"
#include "kit/kit_style.h"
#include "tests/support/program_state.h"

namespace {

class KitStyleTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    KitStyle& Style() { return gUiState->Style; }
};

// Every variable the stacks can address, compared float by float.
void ExpectSameVariables(KitStyle& a, KitStyle& b)
{
    for (int i = 0; i < KitStyleVar_COUNT; i++)
        for (int f = 0; f < gKitStyleVarInfo[i].Count; f++)
            EXPECT_EQ(gKitStyleVarInfo[i].Get(&a)[f], gKitStyleVarInfo[i].Get(&b)[f]) << "variable " << i;
}

TEST_F(KitStyleTest, ConstructionGivesTheLibraryDefaultsAndTheKitVariables)
{
    const KitStyle& style = Style();
    const ImGuiStyle library;
    EXPECT_EQ(style.WindowShadowSize, 100);
    EXPECT_EQ(style.ScrollbarPadding.x, 6);
    EXPECT_EQ(style.ScrollbarSpacing, 6);
    EXPECT_EQ(style.WindowPadding.x, 8);
    EXPECT_EQ(style.ItemSpacing.y, 4);
    EXPECT_EQ(style.ScrollbarSize, 14);
    EXPECT_EQ(style.HoverFlagsForTooltipNav, 0x30400);
    EXPECT_EQ(std::memcmp(style.Colors, library.Colors, sizeof(library.Colors)), 0);
    const ImVec4& shadow = style.Colors[KitCol_WindowShadow];
    EXPECT_FLOAT_EQ(shadow.x, 0.08f);
    EXPECT_FLOAT_EQ(shadow.w, 0.35f);
}

TEST_F(KitStyleTest, VariableTableAddressesTheNamedFields)
{
    KitStyle& style = Style();
    struct Case {
        int Index;
        const float* Field;
        int Count;
    };
    const Case cases[] = {
        {KitStyleVar_Alpha, &style.Alpha, 1},
        {KitStyleVar_WindowPadding, &style.WindowPadding.x, 2},
        {KitStyleVar_ItemSpacing, &style.ItemSpacing.x, 2},
        {KitStyleVar_CellPadding, &style.CellPadding.x, 2},
        {KitStyleVar_TabBarOverlineSize, &style.TabBarOverlineSize, 1},
        {KitStyleVar_SeparatorTextPadding, &style.SeparatorTextPadding.x, 2},
        {KitStyleVar_WindowShadowSize, &style.WindowShadowSize, 1},
        {KitStyleVar_WindowShadowOffset, &style.WindowShadowOffset.x, 2},
        {KitStyleVar_ScrollbarPadding, &style.ScrollbarPadding.x, 2},
        {KitStyleVar_ScrollbarSpacing, &style.ScrollbarSpacing, 1},
    };
    EXPECT_EQ(KitStyleVar_ScrollbarSpacing, 36);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(gKitStyleVarInfo[c.Index].Get(&style), c.Field);
        EXPECT_EQ(gKitStyleVarInfo[c.Index].Count, c.Count);
    }
}

TEST_F(KitStyleTest, PushesAndPopsOverMixedVariablesRestoreEverything)
{
    KitStyle& style = Style();
    KitStyle before = style;
    KitPushStyleVar(KitStyleVar_Alpha, 0.25f);
    KitPushStyleVar(KitStyleVar_WindowPadding, ImVec2(5, 7));
    KitPushStyleVar(KitStyleVar_Alpha, 0.5f);
    KitPushStyleVar(KitStyleVar_ScrollbarSpacing, 3.0f);
    KitPushStyleVar(KitStyleVar_ScrollbarPadding, ImVec2(1, 2));
    KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(9, 11));
    EXPECT_EQ(style.Alpha, 0.5f);
    EXPECT_EQ(style.WindowPadding.x, 5);
    EXPECT_EQ(style.WindowPadding.y, 7);
    EXPECT_EQ(style.ScrollbarSpacing, 3);
    EXPECT_EQ(style.ScrollbarPadding.y, 2);
    EXPECT_EQ(style.ItemSpacing.x, 9);
    EXPECT_EQ(gKitStyleVarStack.size(), 6u);

    KitPopStyleVar(1);
    EXPECT_EQ(style.ItemSpacing.x, before.ItemSpacing.x);
    EXPECT_EQ(style.Alpha, 0.5f);
    KitPopStyleVar(5);
    EXPECT_TRUE(gKitStyleVarStack.empty());
    ExpectSameVariables(style, before);
}

TEST_F(KitStyleTest, ColourPushUnpacksTheChannelsAndPopRestores)
{
    KitStyle& style = Style();
    const ImVec4 before = style.Colors[ImGuiCol_PopupBg];
    KitPushStyleColor(ImGuiCol_PopupBg, IM_COL32(0, 0, 255, 128));
    KitPushStyleColor(ImGuiCol_Border, IM_COL32(255, 0, 0, 255));
    const ImVec4& c = style.Colors[ImGuiCol_PopupBg];
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.y, 0.0f);
    EXPECT_FLOAT_EQ(c.z, 1.0f);
    EXPECT_NEAR(c.w, 0.50196f, 1e-5f);
    KitPopStyleColor(2);
    EXPECT_EQ(std::memcmp(&style.Colors[ImGuiCol_PopupBg], &before, sizeof(ImVec4)), 0);
    EXPECT_TRUE(gKitColorStack.empty());
}

using KitStyleDeathTest = KitStyleTest;

TEST_F(KitStyleDeathTest, PushingTheWrongFormIsCaught)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(KitPushStyleVar(KitStyleVar_WindowPadding, 1.0f), "takes an ImVec2");
    EXPECT_DEATH(KitPushStyleVar(KitStyleVar_Alpha, ImVec2(1, 2)), "takes a float");
}

TEST_F(KitStyleTest, ScalingRoundsHalfAwayFromZero)
{
    EXPECT_EQ(ScaledFloat(4.5f, 1, true), 5);
    EXPECT_EQ(ScaledFloat(4.5f, 1, false), 4.5f);
    EXPECT_EQ(ScaledVec(ImVec2(2.5f, -2.5f), 1).x, 3);
    EXPECT_EQ(ScaledVec(ImVec2(2.5f, -2.5f), 1).y, -3);
    EXPECT_EQ(ScaledVecXY(5, 7, 1.5f).x, 8);
    EXPECT_EQ(ScaledVecXY(5, 7, 1.5f).y, 11);
}

TEST_F(KitStyleTest, ApplyStyleScaleAtOneAndOneAndAHalf)
{
    struct Case {
        float Scale;
        float Rounding, ScrollbarSize, ScrollbarRounding, Padding;
    };
    for (const Case& c : {Case{1.0f, 10, 10, 5, 12}, Case{1.5f, 15, 15, 8, 18}}) {
        SCOPED_TRACE(c.Scale);
        gUiState->Scale = c.Scale;
        ApplyStyleScale();
        const KitStyle& style = Style();
        EXPECT_EQ(style.WindowPadding.x, 0);
        EXPECT_EQ(style.ItemSpacing.y, 0);
        EXPECT_EQ(style.WindowShadowSize, 0);
        EXPECT_EQ(style.WindowBorderSize, 0);
        EXPECT_EQ(style.WindowRounding, c.Rounding);
        EXPECT_EQ(style.ScrollbarSize, c.ScrollbarSize);
        EXPECT_EQ(style.ScrollbarSpacing, 0);
        EXPECT_EQ(style.ScrollbarPadding.x, c.Padding);
        EXPECT_EQ(style.ScrollbarPadding.y, c.Padding);
        EXPECT_EQ(style.ScrollbarRounding, c.ScrollbarRounding);
    }
}

TEST_F(KitStyleTest, ColourTableAndMetrics)
{
    const ImVec4& accent = (*gKitColorTable)[KitColor_Accent];
    EXPECT_EQ(accent.x, 0.0f);
    EXPECT_FLOAT_EQ(accent.y, 122.0f / 255.0f);
    EXPECT_EQ(accent.z, 1.0f);
    EXPECT_EQ(accent.w, 1.0f);
    const ImVec4& dim = (*gKitColorTable)[KitColor_TextDim];
    EXPECT_FLOAT_EQ(dim.x * 255.0f, 100.0f);
    EXPECT_FLOAT_EQ((*gKitColorTable)[KitColor_Purple].z * 255.0f, 176.0f);

    EXPECT_EQ((*gKitMetrics)[29], 4.5f);
    EXPECT_EQ((*gKitMetrics)[49], 170);
    EXPECT_EQ((*gKitMetrics)[75], 4);
    gUiState->Scale = 1.0f;
    EXPECT_EQ(KitMetric(29), 5);  // 4.5 rounds away from zero
    gUiState->Scale = 1.5f;
    EXPECT_EQ(KitMetric(13), 30);
}

}  // namespace
