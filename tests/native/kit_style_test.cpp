/*
 * Checks the kit's style block: construction yields the library's defaults plus the kit's own
 * variables, the variable table maps each index to its field and float count, and pushes and pops
 * restore saved values in last-in-first-out order. Pushes of the wrong form or index abort, and
 * scaling rounds half away from zero. Each test begins from ResetProgramState, so gKitState and
 * its Style start fresh. The global stacks gKitStyleVarStack and gKitColorStack are left empty
 * only when a test pops everything it pushed.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "kit_colors.h"
#include "kit_metrics.h"
#include "kit_style.h"
#include "support/program_state.h"
#include "ui_state.h"

namespace {

// Style() returns a reference into the global state, so edits made through it persist until the
// next SetUp resets that state.
class KitStyleTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    KitStyle& Style() { return gKitState->Style; }
};

// Every variable the stacks can address, compared float by float.
void ExpectSameVariables(KitStyle& a, KitStyle& b)
{
    // Only what the table addresses is compared, Count floats per variable through its Get
    // pointer; colours and unlisted fields are not checked here.
    for (int i = 0; i < KitStyleVar_COUNT; i++)
        for (int f = 0; f < gKitStyleVarInfo[i].Count; f++)
            EXPECT_EQ(gKitStyleVarInfo[i].Get(&a)[f], gKitStyleVarInfo[i].Get(&b)[f]) << "variable " << i;
}

TEST_F(KitStyleTest, ConstructionGivesTheLibraryDefaultsAndTheKitVariables)
{
    const KitStyle& style = Style();
    // A default-constructed ImGuiStyle carries the library's defaults; memcmp compares bytes, so
    // vectors, flags and enums must match exactly, not just nearly.
    const ImGuiStyle library;
    // Every field this library version has too starts at the library's default.
#define EXPECT_LIBRARY_DEFAULT(field) \
    EXPECT_EQ(std::memcmp(&style.field, &library.field, sizeof(library.field)), 0) << #field;
    EXPECT_LIBRARY_DEFAULT(Alpha) EXPECT_LIBRARY_DEFAULT(DisabledAlpha) EXPECT_LIBRARY_DEFAULT(WindowPadding)
    EXPECT_LIBRARY_DEFAULT(WindowRounding) EXPECT_LIBRARY_DEFAULT(WindowBorderSize) EXPECT_LIBRARY_DEFAULT(WindowMinSize)
    EXPECT_LIBRARY_DEFAULT(WindowTitleAlign) EXPECT_LIBRARY_DEFAULT(WindowMenuButtonPosition)
    EXPECT_LIBRARY_DEFAULT(ChildRounding) EXPECT_LIBRARY_DEFAULT(ChildBorderSize) EXPECT_LIBRARY_DEFAULT(PopupRounding)
    EXPECT_LIBRARY_DEFAULT(PopupBorderSize) EXPECT_LIBRARY_DEFAULT(FramePadding) EXPECT_LIBRARY_DEFAULT(FrameRounding)
    EXPECT_LIBRARY_DEFAULT(FrameBorderSize) EXPECT_LIBRARY_DEFAULT(ItemSpacing) EXPECT_LIBRARY_DEFAULT(ItemInnerSpacing)
    EXPECT_LIBRARY_DEFAULT(CellPadding) EXPECT_LIBRARY_DEFAULT(TouchExtraPadding) EXPECT_LIBRARY_DEFAULT(IndentSpacing)
    EXPECT_LIBRARY_DEFAULT(ColumnsMinSpacing) EXPECT_LIBRARY_DEFAULT(ScrollbarSize) EXPECT_LIBRARY_DEFAULT(ScrollbarRounding)
    EXPECT_LIBRARY_DEFAULT(GrabMinSize) EXPECT_LIBRARY_DEFAULT(GrabRounding) EXPECT_LIBRARY_DEFAULT(LogSliderDeadzone)
    EXPECT_LIBRARY_DEFAULT(TabRounding) EXPECT_LIBRARY_DEFAULT(TabBorderSize)
    EXPECT_LIBRARY_DEFAULT(TabMinWidthForCloseButton) EXPECT_LIBRARY_DEFAULT(TabBarBorderSize)
    EXPECT_LIBRARY_DEFAULT(TableAngledHeadersAngle) EXPECT_LIBRARY_DEFAULT(ColorButtonPosition)
    EXPECT_LIBRARY_DEFAULT(ButtonTextAlign) EXPECT_LIBRARY_DEFAULT(SelectableTextAlign)
    EXPECT_LIBRARY_DEFAULT(SeparatorTextBorderSize) EXPECT_LIBRARY_DEFAULT(SeparatorTextAlign)
    EXPECT_LIBRARY_DEFAULT(SeparatorTextPadding) EXPECT_LIBRARY_DEFAULT(DisplayWindowPadding)
    EXPECT_LIBRARY_DEFAULT(DisplaySafeAreaPadding) EXPECT_LIBRARY_DEFAULT(MouseCursorScale)
    EXPECT_LIBRARY_DEFAULT(AntiAliasedLines) EXPECT_LIBRARY_DEFAULT(AntiAliasedLinesUseTex)
    EXPECT_LIBRARY_DEFAULT(AntiAliasedFill) EXPECT_LIBRARY_DEFAULT(CurveTessellationTol)
    EXPECT_LIBRARY_DEFAULT(CircleTessellationMaxError) EXPECT_LIBRARY_DEFAULT(HoverStationaryDelay)
    EXPECT_LIBRARY_DEFAULT(HoverDelayShort) EXPECT_LIBRARY_DEFAULT(HoverDelayNormal)
    EXPECT_LIBRARY_DEFAULT(HoverFlagsForTooltipMouse) EXPECT_LIBRARY_DEFAULT(HoverFlagsForTooltipNav)
#undef EXPECT_LIBRARY_DEFAULT
    EXPECT_EQ(std::memcmp(style.Colors, library.Colors, sizeof(library.Colors)), 0);
    EXPECT_EQ(style.HoverFlagsForTooltipNav, 0x30400);

    // The fields of the newer library version and the kit's own.
    EXPECT_EQ(style.TabBarOverlineSize, 2);
    EXPECT_EQ(style.TableAngledHeadersTextAlign, ImVec2(0.5f, 0));
    EXPECT_EQ(style.WindowShadowSize, 100);
    EXPECT_EQ(style.WindowShadowOffset, ImVec2(0, 0));
    EXPECT_EQ(style.ScrollbarPadding, ImVec2(6, 6));
    EXPECT_EQ(style.ScrollbarSpacing, 6);
    const ImVec4& shadow = style.Colors[KitCol_WindowShadow];
    EXPECT_FLOAT_EQ(shadow.x, 0.08f);
    EXPECT_FLOAT_EQ(shadow.y, 0.08f);
    EXPECT_FLOAT_EQ(shadow.z, 0.08f);
    EXPECT_FLOAT_EQ(shadow.w, 0.35f);
}

// Get must hand back the address of the field's first float; two-float variables point at .x and
// rely on .y following it.
TEST_F(KitStyleTest, VariableTableAddressesTheNamedFields)
{
    KitStyle& s = Style();
    struct Row {
        const float* Field;
        int Count;
    };
    // Row i is style variable i.
    const Row rows[] = {
        {&s.Alpha, 1},
        {&s.DisabledAlpha, 1},
        {&s.WindowPadding.x, 2},
        {&s.WindowRounding, 1},
        {&s.WindowBorderSize, 1},
        {&s.WindowMinSize.x, 2},
        {&s.WindowTitleAlign.x, 2},
        {&s.ChildRounding, 1},
        {&s.ChildBorderSize, 1},
        {&s.PopupRounding, 1},
        {&s.PopupBorderSize, 1},
        {&s.FramePadding.x, 2},
        {&s.FrameRounding, 1},
        {&s.FrameBorderSize, 1},
        {&s.ItemSpacing.x, 2},
        {&s.ItemInnerSpacing.x, 2},
        {&s.IndentSpacing, 1},
        {&s.CellPadding.x, 2},
        {&s.ScrollbarSize, 1},
        {&s.ScrollbarRounding, 1},
        {&s.GrabMinSize, 1},
        {&s.GrabRounding, 1},
        {&s.TabRounding, 1},
        {&s.TabBorderSize, 1},
        {&s.TabBarBorderSize, 1},
        {&s.TabBarOverlineSize, 1},
        {&s.TableAngledHeadersAngle, 1},
        {&s.TableAngledHeadersTextAlign.x, 2},
        {&s.ButtonTextAlign.x, 2},
        {&s.SelectableTextAlign.x, 2},
        {&s.SeparatorTextBorderSize, 1},
        {&s.SeparatorTextAlign.x, 2},
        {&s.SeparatorTextPadding.x, 2},
        {&s.WindowShadowSize, 1},
        {&s.WindowShadowOffset.x, 2},
        {&s.ScrollbarPadding.x, 2},
        {&s.ScrollbarSpacing, 1},
    };
    // Asserted first so that the loop below never reads past the end of rows when the enum grows
    // or shrinks.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(KitStyleVar_COUNT));
    // The table holds 37 rows, so the last kit variable sits at index 36.
    EXPECT_EQ(KitStyleVar_ScrollbarSpacing, 36);
    for (int i = 0; i < KitStyleVar_COUNT; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gKitStyleVarInfo[i].Get(&s), rows[i].Field);
        EXPECT_EQ(gKitStyleVarInfo[i].Count, rows[i].Count);
    }
}

// Alpha is pushed twice, so each pop must restore what that particular push saved rather than a
// single original value.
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
    // One stack entry per push, duplicates included: six pushes give six entries.
    EXPECT_EQ(gKitStyleVarStack.size(), 6u);

    // Popping one undoes only the ItemSpacing push; Alpha keeps the 0.5 of its second push, which
    // is still on the stack.
    KitPopStyleVar(1);
    EXPECT_EQ(style.ItemSpacing.x, before.ItemSpacing.x);
    EXPECT_EQ(style.Alpha, 0.5f);
    // The remaining five pops unwind in reverse, and the first Alpha push restores the value from
    // before, so every variable matches the copy.
    KitPopStyleVar(5);
    EXPECT_TRUE(gKitStyleVarStack.empty());
    ExpectSameVariables(style, before);
}

// A packed colour is split into four channels of 0 to 1, each byte divided by 255: alpha 128
// becomes 128 / 255, about 0.50196.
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
    // Compared byte for byte: the restored colour is the saved ImVec4 itself, not a round trip
    // through packed bytes.
    EXPECT_EQ(std::memcmp(&style.Colors[ImGuiCol_PopupBg], &before, sizeof(ImVec4)), 0);
    EXPECT_TRUE(gKitColorStack.empty());
}

using KitStyleDeathTest = KitStyleTest;

TEST_F(KitStyleDeathTest, PushingTheWrongFormIsCaught)
{
    // The threadsafe style re-runs the test binary for each death check, so the abort leaves this
    // process's global state untouched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A float pushed to a two-float variable, and the reverse, must stop with a message naming the
    // expected form.
    EXPECT_DEATH(KitPushStyleVar(KitStyleVar_WindowPadding, 1.0f), "takes an ImVec2");
    EXPECT_DEATH(KitPushStyleVar(KitStyleVar_Alpha, ImVec2(1, 2)), "takes a float");
}

TEST_F(KitStyleDeathTest, PushingAnIndexOutsideTheTableIsCaught)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One below the table, one just past it and one far past it; both push overloads must reject
    // each of them.
    for (const int idx : {-1, static_cast<int>(KitStyleVar_COUNT), 1 << 20}) {
        EXPECT_DEATH(KitPushStyleVar(idx, 1.0f), "no such style variable") << idx;
        EXPECT_DEATH(KitPushStyleVar(idx, ImVec2(1, 2)), "no such style variable") << idx;
    }
    for (const int idx : {-1, static_cast<int>(KitCol_COUNT), 1 << 20})
        EXPECT_DEATH(KitPushStyleColor(idx, IM_COL32_WHITE), "no such colour") << idx;
}

// With rounding asked for, 4.5 becomes 5; without it the scaled value is kept as is. Negative
// halves go away from zero: -2.5 becomes -3.
TEST_F(KitStyleTest, ScalingRoundsHalfAwayFromZero)
{
    EXPECT_EQ(ScaledFloat(4.5f, 1, true), 5);
    EXPECT_EQ(ScaledFloat(4.5f, 1, false), 4.5f);
    EXPECT_EQ(ScaledVec(ImVec2(2.5f, -2.5f), 1).x, 3);
    EXPECT_EQ(ScaledVec(ImVec2(2.5f, -2.5f), 1).y, -3);
    // At scale 1.5, 5 gives 7.5, rounded to 8, and 7 gives 10.5, rounded to 11.
    EXPECT_EQ(ScaledVecXY(5, 7, 1.5f).x, 8);
    EXPECT_EQ(ScaledVecXY(5, 7, 1.5f).y, 11);
}

TEST_F(KitStyleTest, ApplyStyleScaleAtOneAndOneAndAHalf)
{
    struct Case {
        float Scale;
        float Rounding, ScrollbarSize, ScrollbarRounding, Padding;
    };
    // At scale 1.5: rounding 10 gives 15, scrollbar size 10 gives 15, scrollbar rounding 5 gives
    // 7.5, rounded to 8, and padding 12 gives 18.
    for (const Case& c : {Case{1.0f, 10, 10, 5, 12}, Case{1.5f, 15, 15, 8, 18}}) {
        SCOPED_TRACE(c.Scale);
        gKitState->Scale = c.Scale;
        ApplyStyleScale();
        const KitStyle& style = Style();
        // These stay zero at every scale: applying the scale sets them outright rather than
        // scaling their constructed values.
        EXPECT_EQ(style.WindowPadding.x, 0);
        EXPECT_EQ(style.ItemSpacing.y, 0);
        EXPECT_EQ(style.WindowShadowSize, 0);
        EXPECT_EQ(style.WindowBorderSize, 0);
        EXPECT_EQ(style.WindowRounding, c.Rounding);
        EXPECT_EQ(style.ScrollbarSize, c.ScrollbarSize);
        // The spacing is zeroed although construction gave it 6, as the constructor test shows.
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
    // Colour table entries hold byte values divided by 255, so the checks multiply back by 255 or
    // compare to such a quotient.
    EXPECT_FLOAT_EQ(accent.y, 122.0f / 255.0f);
    EXPECT_EQ(accent.z, 1.0f);
    EXPECT_EQ(accent.w, 1.0f);
    const ImVec4& dim = (*gKitColorTable)[KitColor_TextDim];
    EXPECT_FLOAT_EQ(dim.x * 255.0f, 100.0f);
    EXPECT_FLOAT_EQ((*gKitColorTable)[KitColor_Purple].z * 255.0f, 176.0f);

    EXPECT_EQ((*gKitMetrics)[29], 4.5f);
    EXPECT_EQ((*gKitMetrics)[49], 170);
    EXPECT_EQ((*gKitMetrics)[75], 4);
    // KitMetric reads the scale from gKitState at each call, so setting Scale is enough between
    // the two lookups.
    gKitState->Scale = 1.0f;
    EXPECT_EQ(KitMetric(KitMetric_SwitchKnobRadius), 5);  // 4.5 rounds away from zero
    gKitState->Scale = 1.5f;
    EXPECT_EQ(KitMetric(KitMetric_SubColumnSpacingY), 30);
}

}  // namespace
