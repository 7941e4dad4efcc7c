// Navigation through the real main window: tabs, the tree, the two fades,
// per-section page memory, the tab highlight and where a drag moves the window.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "header_bar.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "main_window.h"
#include "support/kit_fixture.h"
#include "ui_state.h"

namespace {

// The main window sits at (60, 60); points below are relative to it.
constexpr ImVec2 kOrigin(60, 60);

class NavigationTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(1200, 700));
        Ui.Frames(4, RenderMainWindow);
    }
    void Frame() { Ui.Frame(RenderMainWindow); }
    // Press in one frame, release in the next.
    void Click(ImVec2 local)
    {
        Ui.MoveMouse(kOrigin + local);
        Ui.MouseButton(0, true);
        Frame();
        Ui.MouseButton(0, false);
        Frame();
        Ui.MoveMouse(ImVec2(1200, 700));
    }
    // The centre of tab i: tabs are 40 squares 10 apart from y 70 in the
    // column at y 60; a separator (1 high, 10 apart) follows tab 2.
    static ImVec2 Tab(int i) { return ImVec2(30, 60 + 10 + 50 * i + (i > 2 ? 11 : 0) + 20); }
    // The last page entry of the tree, which left the cursor below it.
    static ImVec2 LastTreeEntry()
    {
        const ImVec2 cursor = gKitState->TreeCursor;
        return ImVec2(cursor.x + 5, cursor.y - 17 - 6) - kOrigin;
    }
    // Runs frames until the fades settle, noting the frames the section fade hit 0.
    void Settle()
    {
        for (int i = 0; i < 40; i++) {
            Frame();
            if (gUiState->Kit.SectionAlpha == 0.0f)
                SectionZeroFrames.push_back(gUiState->DisplayedSection);
            if (gUiState->Kit.PageAlpha == 0.0f)
                PageZeroFrames++;
        }
    }
    std::vector<int> SectionZeroFrames;  // the displayed section in each such frame
    int PageZeroFrames = 0;
};

TEST_F(NavigationTest, ATabClickFadesTheSectionOutToZeroSwitchesAndFadesIn)
{
    const UiState& ui = *gUiState;
    Click(Tab(1));
    EXPECT_EQ(ui.Sections.Selected, 1);
    EXPECT_EQ(ui.DisplayedSection, 0) << "shown only after the fade";
    EXPECT_LT(ui.Kit.SectionAlpha, 1.0f);
    Settle();
    ASSERT_EQ(SectionZeroFrames.size(), 1u) << "one frame at exactly 0";
    EXPECT_EQ(SectionZeroFrames[0], 1) << "the switch happens in that frame";
    EXPECT_EQ(ui.DisplayedSection, 1);
    EXPECT_EQ(ui.Kit.SectionAlpha, 1.0f);
    EXPECT_EQ(GetCurrentItemName(), "Cleanup");
    EXPECT_EQ(GetCurrentGroupName(), "System");
    // The highlight glides to the clicked tab.
    EXPECT_EQ(ui.TabHighlightY, 60);
    EXPECT_NEAR(gTabHighlightAnimY, 60, 0.01);
}

TEST_F(NavigationTest, EachSectionKeepsItsPage)
{
    const UiState& ui = *gUiState;
    Click(LastTreeEntry());  // "System Info"
    EXPECT_EQ(ui.SelectedPage[0], 1);
    Settle();
    EXPECT_EQ(PageZeroFrames, 1);
    EXPECT_EQ(ui.DisplayedPage[0], 1);
    EXPECT_EQ(ui.Kit.PageAlpha, 1.0f);
    EXPECT_EQ(GetCurrentItemName(), "System Info");

    Click(Tab(2));
    Settle();
    EXPECT_EQ(GetCurrentItemName(), "Telemetry") << "a section opens on its page 0";
    Click(LastTreeEntry());  // "Apps"
    Settle();
    EXPECT_EQ(GetCurrentItemName(), "Apps");

    PageZeroFrames = 0;
    Click(Tab(0));
    Settle();
    EXPECT_EQ(GetCurrentItemName(), "System Info");
    EXPECT_EQ(PageZeroFrames, 0) << "returning shows the kept page without a page fade";
    EXPECT_EQ(ui.DisplayedPage[2], 2);
}

TEST_F(NavigationTest, ASecondTabClickDuringTheFadeShowsOnlyTheNewest)
{
    Click(Tab(1));
    Click(Tab(3));
    Settle();
    EXPECT_EQ(SectionZeroFrames, std::vector<int>{3});
    EXPECT_EQ(GetCurrentItemName(), "About");
    EXPECT_EQ(gUiState->TabHighlightY, 10 + 150 + 11);  // past the separator below tab 2
}

// Before any tab is measured the highlight goes to the selected tab.
TEST(NavigationStart, TheFirstMeasureIsTheSelectedTab)
{
    HeadlessUi ui;
    ResetProgramState();
    gUiState->Sections.Selected = 2;
    gUiState->DisplayedSection = 2;
    ui.Frames(3, RenderMainWindow);
    EXPECT_TRUE(gTabHighlightMeasured);
    EXPECT_EQ(gUiState->TabHighlightY, 110);
    ui.Frames(60, RenderMainWindow);
    EXPECT_NEAR(gTabHighlightAnimY, 110, 0.01);
}

// A drag moves the window from the logo cell, the breadcrumb strip and the
// empty content; the tabs column, the tree and the cards hold it.
TEST_F(NavigationTest, OnlyTheLogoCellBreadcrumbAndEmptyContentMoveTheWindow)
{
    struct Case {
        ImVec2 from;
        const char* window;  // a part of the hovered window's name
        bool moves;
    };
    const Case cases[] = {
        {ImVec2(30, 30), "Corvane Optimizer", true},    // logo cell
        {ImVec2(600, 30), "Corvane Optimizer", true},   // breadcrumb strip
        {ImVec2(600, 500), "/content_", true},          // the content below the cards
        {ImVec2(30, 400), "/sections_", false},
        {ImVec2(160, 400), "/seb_sections_child_", false},
        {ImVec2(276, 76), "content_child", false},      // a card's padding, above its first row
    };
    for (const Case& c : cases) {
        const ImGuiWindow* window = ImGui::FindWindowByName("Corvane Optimizer");
        ASSERT_NE(window, nullptr);
        const ImVec2 start = window->Pos;
        Ui.MoveMouse(start + c.from);
        Ui.MouseButton(0, true);
        Frame();
        ASSERT_NE(GImGui->HoveredWindow, nullptr);
        EXPECT_NE(std::strstr(GImGui->HoveredWindow->Name, c.window), nullptr) << GImGui->HoveredWindow->Name;
        Ui.MoveMouse(start + c.from + ImVec2(20, 10));
        Frame();
        Frame();
        Ui.MouseButton(0, false);
        Frame();
        const ImVec2 moved = window->Pos - start;
        EXPECT_EQ(moved, c.moves ? ImVec2(20, 10) : ImVec2(0, 0)) << c.from.x << ", " << c.from.y;
    }
}

// The windows drawn this frame whose names contain `part`; a child window's
// name is its parent's, "/", its own and its ID, so a child's children are
// found with it.
std::vector<const ImGuiWindow*> WindowsWith(const char* part)
{
    std::vector<const ImGuiWindow*> found;
    for (const ImGuiWindow* window : GImGui->Windows)
        if (window->Active && std::strstr(window->Name, part) != nullptr)
            found.push_back(window);
    return found;
}

// The highest vertex alpha those windows drew, as a byte; counting only the
// vertices with the red, green and blue of `only` when it is given.
int MaxAlpha(const std::vector<const ImGuiWindow*>& windows, std::optional<ImU32> only = std::nullopt)
{
    int alpha = -1;
    for (const ImGuiWindow* window : windows)
        for (const ImDrawVert& v : window->DrawList->VtxBuffer)
            if (!only || (v.col & ~IM_COL32_A_MASK) == (*only & ~IM_COL32_A_MASK))
                alpha = std::max(alpha, static_cast<int>(v.col >> IM_COL32_A_SHIFT));
    return alpha;
}

int AlphaByte(float alpha)
{
    return static_cast<int>(alpha * 255 + 0.5f);
}

// The search field's vertex colours, in drawing order.
std::vector<ImU32> SearchFieldColours()
{
    std::vector<ImU32> colours;
    for (const ImGuiWindow* window : GImGui->Windows)
        if (window->Active && std::strstr(window->Name, "/search_") != nullptr)
            for (const ImDrawVert& v : window->DrawList->VtxBuffer)
                colours.push_back(v.col);
    return colours;
}

// During the section fade, the page fade and both at once: the tree fades
// with the section, the content with the product of both fades, the
// breadcrumb (drawn before the fades move this frame) with the section; the
// search field keeps every colour it has at rest.
TEST_F(NavigationTest, TheSearchFieldStaysOpaqueWhileTreeBreadcrumbAndContentFade)
{
    const UiState& ui = *gUiState;
    const std::vector<ImU32> field_at_rest = SearchFieldColours();
    ASSERT_FALSE(field_at_rest.empty());
    const ImU32 text = ImGui::ColorConvertFloat4ToU32((*gKitColorTable)[KitColor_Text]);
    const ImGuiWindow* main = ImGui::FindWindowByName("Corvane Optimizer");
    ASSERT_NE(main, nullptr);
    bool section_seen = false, page_seen = false, both_seen = false;
    auto observe = [&](int frames) {
        for (int i = 0; i < frames; i++) {
            const float section_before = ui.Kit.SectionAlpha;
            Frame();
            const float section = ui.Kit.SectionAlpha;
            const float page = ui.Kit.PageAlpha;
            section_seen |= section < 1 && page == 1;
            page_seen |= page < 1 && section == 1;
            both_seen |= page < 1 && section < 1;
            const std::string at = "section " + std::to_string(section) + ", page " + std::to_string(page);
            EXPECT_EQ(SearchFieldColours(), field_at_rest) << at;
            EXPECT_NEAR(MaxAlpha(WindowsWith("/seb_sections_child_")), AlphaByte(section), 1) << at;
            EXPECT_NEAR(MaxAlpha(WindowsWith("Corvane Optimizer/content_")), AlphaByte(page * section), 1) << at;
            EXPECT_NEAR(MaxAlpha({main}, text), AlphaByte(section_before), 1)
                << at;
        }
    };
    Click(LastTreeEntry());  // "System Info": the page fades
    observe(2);
    Click(Tab(1));  // and the section too, while the page fades back in
    observe(2);
    Settle();
    Click(Tab(2));  // the section alone
    observe(3);
    EXPECT_TRUE(section_seen);
    EXPECT_TRUE(page_seen);
    EXPECT_TRUE(both_seen);
}

}  // namespace
