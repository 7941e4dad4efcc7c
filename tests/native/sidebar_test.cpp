#include <cstring>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_state.h"
#include "kit_style.h"
#include "sidebar.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "widget_anim_map.h"

namespace {

const ImVec4& TableColor(int entry)
{
    return (*gKitColorTable)[entry];
}

// A tree window at (0, 0): a section "Optimize" holding one group "System"
// of three pages and one page "Network" outside it, drawn as the main
// window draws the tree.
class SidebarTest : public KitTest {
protected:
    void TreeFrame(float window_alpha = 1)
    {
        Ui.Frame([&] {
            ImGui::PushStyleVar(ImGuiStyleVar_Alpha, window_alpha);
            BeginTestWindow("tree", ImVec2(0, 0), ImVec2(200, 500));
            ImGui::PopStyleVar();
            gKitState->TreeDrawList = ImGui::GetWindowDrawList();
            BeginSection("Optimize");
            Group = ImGui::GetCurrentWindow()->GetID("sub_section_System");
            GroupOpened = BeginSubSection("System");
            if (!GroupOpened)
                GroupHeader = ImGui::GetCurrentContext()->LastItemData.Rect;
            GroupChild = nullptr;
            if (GroupOpened) {
                GroupChild = ImGui::GetCurrentWindow();
                const char* pages[] = {"Cleanup", "Services", "Power"};
                for (int i = 0; i < 3; i++)
                    Pages[i] = SubSectionItem(pages[i], i, &Selected).Bb;
                EndSubSection();
            }
            ImGui::SetCursorScreenPos(gKitState->TreeCursor);
            Button = SubSectionButton("Network", 3, &Selected, false);
            EndKitChild();
            if (Covered) {
                // A child over the whole tree, opened last like the search
                // overlay's dimming layer.
                ImGui::SetCursorScreenPos(ImVec2(0, 0));
                BeginKitChild("cover", ImVec2(200, 500), ImVec2(0, 0), ImVec2(0, 0), 0);
                EndKitChild();
            }
            ImGui::End();
        });
    }
    SubSectionAnim& GroupAnim() { return FindAnimRecord<SubSectionAnim>(Group); }
    // Vertices of the outline colour right of the section's own connector.
    int GroupConnectorVertices() const
    {
        const ImU32 outline = Packed(TableColor(KitColor_Outline)) & ~IM_COL32_A_MASK;
        int count = 0;
        for (const ImDrawVert& v : WindowDrawList("tree")->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == outline && (v.col & IM_COL32_A_MASK) != 0 && v.pos.x > GroupHeader.Min.x)
                count++;
        return count;
    }
    // Press in one frame, release in the next; true when the page outside
    // the group took the press.
    bool Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Ui.MouseButton(0, true);
        TreeFrame();
        const bool clicked = Button.Clicked;
        Ui.MouseButton(0, false);
        TreeFrame();
        return clicked;
    }

    bool Covered = false;
    int Selected = 0;
    ImGuiID Group = 0;
    bool GroupOpened = false;
    ImRect GroupHeader;
    ImGuiWindow* GroupChild = nullptr;
    ImRect Pages[3];
    KitItem Button;
};

TEST_F(SidebarTest, GroupOpensAndClosesWithEasedHeightsAndATurningChevron)
{
    TreeFrame();
    TreeFrame();
    EXPECT_FALSE(GroupOpened);
    EXPECT_EQ(GroupAnim().ItemHeight, 3.0f);
    const float strip = GroupHeader.GetHeight() - 3;  // the glyph's width
    // Closed: no connector under the group's glyph (its outline would be inverted).
    const ImU32 outline = Packed(TableColor(KitColor_Outline));
    const ImRect closed_lines = DrawnBounds(outline);

    // A click below the header strip, inside the group's item, does nothing.
    Click(ImVec2(40, GroupHeader.Max.y - 1));
    EXPECT_FALSE(GroupAnim().Open);

    Click(ImVec2(40, GroupHeader.Min.y + 1));
    EXPECT_TRUE(GroupAnim().Open);
    Ui.MoveMouse(ImVec2(500, 500));
    // While the group's item is too short for its connector (the outline
    // would run upward) the connector is not drawn, though the group shows.
    int inverted_frames = 0;
    for (int i = 0; i < 120; i++) {
        const float item_height = GroupAnim().ItemHeight;
        TreeFrame();
        if (item_height < 14 + 7 && GroupAnim().OpenT > 0) {
            inverted_frames++;
            EXPECT_EQ(GroupConnectorVertices(), 0) << "frame " << i;
        }
    }
    EXPECT_GT(inverted_frames, 0);
    const SubSectionAnim& open = GroupAnim();
    ASSERT_TRUE(GroupOpened);
    EXPECT_EQ(open.OpenT, 1.0f);
    EXPECT_NEAR(open.Chevron, 1.0f, 1e-3);
    // Three 12-px pages 15 apart, measured by the child, and the child that tall.
    EXPECT_EQ(open.ContentHeight, 3 * 12 + 2 * 15);
    EXPECT_NEAR(open.ChildHeight, 66, 0.01);
    EXPECT_NEAR(GroupChild->Size.y, 66, 1);
    EXPECT_NEAR(open.ItemHeight, 15 + 66, 0.01);
    EXPECT_EQ(Pages[1].Min.y - Pages[0].Min.y, 27);
    // The page outside the group starts 17 below the group's item.
    EXPECT_NEAR(Button.Bb.Min.y, GroupHeader.Min.y + strip + open.ItemHeight + 17, 0.01);
    // Open, the group draws its connector below the section's.
    EXPECT_GT(DrawnBounds(outline).Max.y, closed_lines.Max.y + 50);

    Click(ImVec2(40, GroupHeader.Min.y + 1));
    EXPECT_FALSE(GroupAnim().Open);
    for (int i = 0; i < 120; i++)
        TreeFrame();
    EXPECT_FALSE(GroupOpened);
    EXPECT_EQ(GroupAnim().OpenT, 0.0f);
    EXPECT_NEAR(GroupAnim().Chevron, 0.0f, 1e-3);
    EXPECT_NEAR(GroupAnim().ItemHeight, 3.0f, 0.01);
    EXPECT_EQ(GroupAnim().ContentHeight, 66) << "kept from the last frame the child was open";
}

TEST_F(SidebarTest, PageClickWritesTheIndexAndTheColourFollowsFromTheNextFrame)
{
    // The section's child follows its content a frame late, and hover a frame later.
    for (int i = 0; i < 3; i++)
        TreeFrame();
    const ImGuiID id = Button.Id;
    Ui.MoveMouse(ImVec2(Button.Bb.Min.x + 5, Button.Bb.Min.y + 5));
    Ui.MouseButton(0, true);
    TreeFrame();
    EXPECT_TRUE(Button.Clicked);
    EXPECT_EQ(Selected, 3);
    // Eased toward the dim colour it already had: unchanged in the click frame.
    EXPECT_EQ(FindAnimRecord<SubSectionButtonAnim>(id).TextColor.x, TableColor(KitColor_TextDim).x);
    Ui.MouseButton(0, false);
    for (int i = 0; i < 120; i++)
        TreeFrame();
    EXPECT_NEAR(FindAnimRecord<SubSectionButtonAnim>(id).TextColor.x, TableColor(KitColor_Text).x, 1e-3);
    EXPECT_NEAR(FindAnimRecord<SubSectionButtonAnim>(id).IconColor.z, TableColor(KitColor_Accent).z, 1e-3);
}

// The group's header strip is the top w pixels of its item, w the width of
// the 10 px "L" glyph: a click anywhere in it toggles the group, a click
// below it (still inside the item) or beside it does not. Under a window
// lying over the tree the strip, like every entry, takes no click: the
// click is the window's alone.
TEST_F(SidebarTest, OnlyTheHeaderStripTogglesTheGroupAndNotUnderAWindowAboveIt)
{
    for (int i = 0; i < 3; i++)
        TreeFrame();
    ASSERT_FALSE(GroupOpened);
    ImFont* icon = GetCachedFont(*gFontCache, gIconFontTtf, 10);
    ASSERT_NE(icon, nullptr);
    const float w = WholeTextWidth(icon, "L");
    const ImRect item = GroupHeader;
    ASSERT_EQ(item.GetHeight(), w + 3) << "a closed group's item: the strip and 3 px";
    struct Case {
        ImVec2 at;
        bool toggles;
    };
    const Case cases[] = {
        {item.Min, true},
        {ImVec2(item.Max.x - 1, item.Min.y + w - 1), true},
        {ImVec2(item.Min.x + 20, item.Min.y + w), false},
        {ImVec2(item.Min.x + 20, item.Max.y - 1), false},
        {ImVec2(item.Max.x, item.Min.y + 1), false},
        {ImVec2(item.Min.x - 1, item.Min.y + 1), false},
        {ImVec2(item.Min.x + 20, item.Min.y - 1), false},
    };
    for (bool covered : {false, true}) {
        Covered = covered;
        TreeFrame();  // the hovered window is the last frame's
        bool open = GroupAnim().Open;
        for (const Case& c : cases) {
            Click(c.at);
            open ^= c.toggles && !covered;
            EXPECT_EQ(GroupAnim().Open, open) << (covered ? "covered, " : "") << c.at.x - item.Min.x << ", "
                                               << c.at.y - item.Min.y << " from the item's corner";
        }
    }
    // Under the cover no entry takes a click.
    ASSERT_TRUE(Covered);
    const ImVec2 page = Button.Bb.Min + ImVec2(5, 5);
    Ui.MoveMouse(page);
    TreeFrame();
    EXPECT_FALSE(Click(page));
    ASSERT_NE(GImGui->HoveredWindow, nullptr);
    EXPECT_NE(std::strstr(GImGui->HoveredWindow->Name, "/cover_"), nullptr) << GImGui->HoveredWindow->Name;
    EXPECT_EQ(Selected, 0);
}

// In the frame a fade reaches 0 the tree window is begun at alpha 0 and the
// library stacks every item on one spot: no header or page takes a click.
TEST_F(SidebarTest, NothingTakesAClickWhileTheTreeWindowSkipsItsItems)
{
    for (int i = 0; i < 3; i++)
        TreeFrame();
    const ImVec2 targets[] = {ImVec2(40, GroupHeader.Min.y + 1), Button.Bb.Min + ImVec2(5, 5)};
    for (const ImVec2& at : targets) {
        Ui.MoveMouse(at);
        Ui.MouseButton(0, true);
        TreeFrame(0.0f);
        Ui.MouseButton(0, false);
        TreeFrame(0.0f);
    }
    EXPECT_FALSE(GroupAnim().Open);
    EXPECT_EQ(Selected, 0);
}

// A group without pages eases its child toward a content of 0; at a low
// frame rate the ease takes its whole step and the height is exactly 0,
// which the child code would read as "the rest of the column". It stays 1.
TEST_F(SidebarTest, AnEmptyGroupsChildStaysOnePixelHigh)
{
    Ui.DeltaTime = 0.1f;
    ImGuiWindow* child = nullptr;
    auto frame = [&] {
        Ui.Frame([&] {
            BeginTestWindow("tree", ImVec2(0, 0), ImVec2(200, 500));
            gKitState->TreeDrawList = ImGui::GetWindowDrawList();
            if (BeginSubSection("Empty")) {
                child = ImGui::GetCurrentWindow();
                EndSubSection();
            }
            ImGui::End();
        });
    };
    frame();
    ImGuiWindow* tree = ImGui::FindWindowByName("tree");
    ASSERT_NE(tree, nullptr);
    FindAnimRecord<SubSectionAnim>(tree->GetID("sub_section_Empty")).Open = true;
    for (int i = 0; i < 30; i++)
        frame();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Size.y, 1.0f);
}

TEST_F(SidebarTest, TabsAreSquaresThatSelectAndShowTheirWholeLabel)
{
    KitItem tabs[2];
    auto frame = [&] {
        Ui.Frame([&] {
            BeginTestWindow("tabs", ImVec2(0, 0), ImVec2(40, 200));
            tabs[0] = SectionTab("A", 0, &Selected);
            tabs[1] = SectionTab("B##x", 1, &Selected);
            ImGui::End();
        });
    };
    frame();
    frame();
    EXPECT_EQ(tabs[0].Size, ImVec2(40, 40));
    // The whole label, "##" and all, in the 12 px icon font, centred.
    ImFont* icon = GetCachedFont(*gFontCache, gIconFontTtf, 12);
    ASSERT_NE(icon, nullptr);
    const ImU32 dim = Packed(TableColor(KitColor_TextDim));
    const std::vector<ImDrawVert> whole =
        ClippedTextVertices(icon, tabs[1].Bb.Min, tabs[1].Bb.Max, dim, "B##x", ImVec2(0.5f, 0.5f));
    const std::vector<ImDrawVert> cut =
        ClippedTextVertices(icon, tabs[1].Bb.Min, tabs[1].Bb.Max, dim, "B", ImVec2(0.5f, 0.5f));
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(cut.empty());
    ASSERT_NE(whole[0].pos.x, cut[0].pos.x) << "the two labels must look different";
    const std::vector<TextPlace> places = FindText(WindowDrawList("tabs"), whole);
    EXPECT_TRUE(HasPlace(places, dim)) << DescribePlaces(places);
    Ui.MoveMouse(ImVec2(20, tabs[1].Bb.Min.y + 20));
    Ui.MouseButton(0, true);
    frame();
    Ui.MouseButton(0, false);
    EXPECT_TRUE(tabs[1].Clicked);
    EXPECT_EQ(Selected, 1);
    ImGuiWindow* window = ImGui::FindWindowByName("tabs");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(tabs[1].Id, window->GetID("section_B##x"));
}

}  // namespace
