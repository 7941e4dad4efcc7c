/*
 * Checks the program's UI state right after ResetProgramState. One test compares each default
 * field of gUiState against fixed values. The other walks the navigation table, comparing each
 * section's icon, name, separator flag and sub-section tree against an expected row, with the tree
 * rendered to text by Describe. The fixture resets the shared global state before each test, so
 * neither test depends on what ran earlier.
 */
#include <gtest/gtest.h>

#include "support/program_state.h"
#include "ui_state.h"

namespace {

class UiStateTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(UiStateTest, StartsOnTheFirstPageOfTheFirstSectionWithoutAFade)
{
    const UiState& ui = *gUiState;
    EXPECT_EQ(ui.Title, "Corvane Optimizer");
    EXPECT_EQ(ui.WindowFlags, 0x301BB);
    EXPECT_EQ(ui.WindowSize.x, 920);
    EXPECT_EQ(ui.WindowSize.y, 580);
    EXPECT_EQ(ui.Kit.BaseWindowPadding, ImVec2(0, 0));
    EXPECT_EQ(ui.Kit.BaseItemSpacing, ImVec2(0, 0));
    EXPECT_EQ(ui.Kit.BaseWindowRounding, 10);
    EXPECT_EQ(ui.Kit.BaseWindowBorderSize, 0);
    EXPECT_EQ(ui.Kit.BaseScrollbarSpacing, 0);
    EXPECT_EQ(ui.Kit.BaseScrollbarSize, 10);
    EXPECT_EQ(ui.Kit.BaseScrollbarPadding.x, 12);
    EXPECT_EQ(ui.Kit.BaseScrollbarPadding.y, 12);
    EXPECT_EQ(ui.Kit.BaseWindowShadowSize, 0);
    EXPECT_EQ(ui.Kit.OverscrollMargin, 20);
    EXPECT_EQ(ui.HeaderHeight, 60);
    EXPECT_EQ(ui.SubColumnWidth, 200);
    EXPECT_EQ(ui.Sections.Selected, 0);
    EXPECT_EQ(ui.DisplayedSection, 0);
    EXPECT_EQ(ui.SelectedPage, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ui.DisplayedPage, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ui.Kit.SectionAlpha, 1);
    EXPECT_EQ(ui.Kit.PageAlpha, 1);
    EXPECT_EQ(ui.Kit.Scale, 1);
    EXPECT_EQ(ui.Kit.ScalePercent, 100);
    EXPECT_TRUE(ui.Kit.FontsDirty);
    EXPECT_EQ(ui.Kit.AnimSpeed, 1);
    EXPECT_EQ(ui.Kit.ControlSlot.Min, ImVec2(0, 0));
    EXPECT_EQ(ui.Kit.ControlSlot.Max, ImVec2(0, 0));
    EXPECT_EQ(ui.Kit.TreeCursor, ImVec2(0, 0));
    EXPECT_EQ(ui.Kit.TreeDrawList, nullptr);
    EXPECT_EQ(ui.TabHighlightY, 0);
    EXPECT_EQ(ui.Kit.LogoTexture, nullptr);
    EXPECT_FALSE(ui.IsAdmin);
    EXPECT_EQ(ui.Sections.Items.capacity(), ui.Sections.Items.size());
}

// One line per tree row: "name=page" for a page, "name[page]{children}" for a group.
std::string Describe(const std::vector<SubSection>& rows)
{
    std::string out;
    for (const SubSection& row : rows) {
        // The separator goes before every row but the first, so a single row yields no "; ".
        if (!out.empty())
            out += "; ";
        // Fails the test, naming the row, if any row at any depth is pinned to the bottom, since
        // the text form has no place to show that flag.
        EXPECT_FALSE(row.PinnedBottom) << row.Name;
        // A group writes its own page id in brackets, then its children recursively in braces; for
        // example, a group System on page 0 holding a page Cleanup on 0 gives
        // "System[0]{Cleanup=0}".
        out += row.Name + (row.HasChildren ? "[" : "=") + std::to_string(row.PageId);
        if (row.HasChildren)
            out += "]{" + Describe(row.Children) + "}";
        else
            EXPECT_TRUE(row.Children.empty()) << row.Name;
    }
    return out;
}

TEST_F(UiStateTest, NavigationTableHoldsTheFourSectionsAndTheirTrees)
{
    struct Row {
        const char* Icon;
        const char* Name;
        bool Separator;
        const char* Tree;
    };
    const Row expected[] = {
        {"A", "Dashboard", false, "Quick Optimize=0; System Info=1"},
        {"B", "Optimize", false,
         "System[0]{Cleanup=0; Services=1; Power=2}; Performance[3]{Network=3; GPU=4; Memory=5}; "
         "Gaming[6]{Game Mode=6; Input=7; Xbox=8}"},
        {"C", "Privacy", true, "Telemetry=0; Tracking=1; Apps=2"},
        {"D", "Settings", true, "About=0"},
    };
    const auto& items = gUiState->Sections.Items;
    // The sizes must match first, because the loop indexes expected by the items' index.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); i++) {
        // Labels every failure in this iteration with the section's name.
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(items[i].Icon, expected[i].Icon);
        EXPECT_EQ(items[i].Name, expected[i].Name);
        EXPECT_EQ(items[i].SeparatorBelow, expected[i].Separator);
        EXPECT_EQ(Describe(items[i].SubSections), expected[i].Tree);
    }
}

}  // namespace
