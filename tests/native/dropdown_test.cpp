/*
 * Drives a bound dropdown and its multiple-choice variant through headless frames. A fixture draws
 * one labelled dropdown in a panel each frame and clicks by moving the mouse, pressing and
 * releasing over three frames. It reads back three things: the list window found by its popup
 * name, the animation records keyed by item id, and the registry element the dropdown edits. The
 * tests cover opening and closing, choosing rows, more than four items, out-of-range selections, a
 * frame scrolled out of view, a slider drag started while the list fades, labels of the wrong
 * element kind, and the multi-choice preview text.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bound_dropdowns.h"
#include "dropdown.h"
#include "element_registry.h"
#include "kit_layout.h"
#include "popup_names.h"
#include "sliders.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "widget_anim_map.h"

namespace {

// The panel's corner; OnFrame and every expected list position are measured from it.
constexpr ImVec2 kPanelPos{100, 100};
constexpr ImVec2 kPanelSize{300, 300};

// One bound dropdown in a plain window at (100, 100), 300 wide: its item is
// 48 high, the frame its bottom 30 pixels, the list 30 pixels a row.
class DropdownTest : public KitTest {
protected:
    // Looked up in the registry on each frame, so a test can switch it to make the dropdown read a
    // different element.
    const char* Label = "Menu Scale";
    // Makes Frame call MultiDropdown instead of Dropdown.
    bool Multi = false;
    std::function<void()> Above;  // drawn in the panel before the dropdown
    // The item from the last Frame; Click reads Clicked from it on the press frame, and List,
    // Record and RowT key on its Id.
    KitItem Item{};

    void SetUp() override
    {
        KitTest::SetUp();
        // Four items with index 1, "1x", selected; tests that register this label again replace
        // the element before any frame reads it.
        AddComboElement(*gElementRegistry, "Menu Scale", 1, {"0.75x", "1x", "1.5x", "2x"});
        // Parks the mouse at (5, 5), outside the panel, so the settling frames hover nothing.
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(2);  // the atlas holds the fonts
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("panel", kPanelPos, kPanelSize);
            if (Above)
                Above();
            Item = Multi ? MultiDropdown(Label) : Dropdown(Label);
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // A click, one input event a frame; true when the press frame's item was clicked.
    bool Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        // Read here because the release frame below overwrites Item.
        const bool clicked = Item.Clicked;
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
        return clicked;
    }
    // The frame's centre: 100 in from the panel's left and 15 above the item's bottom, so y = 100
    // + 48 - 15 = 133, halfway down the 30-pixel frame.
    ImVec2 OnFrame() const { return ImVec2(kPanelPos.x + 100, kPanelPos.y + 48 - 15); }
    void OpenAndSettle()
    {
        Click(OnFrame());
        // Sixty frames let the open animation reach its end before the test reads positions and
        // row values.
        Frames(60);
    }
    // The list window when it was drawn this frame.
    ImGuiWindow* List() const
    {
        char name[32];
        // The list's name is kDropdownPopupName with the item id appended in decimal.
        std::snprintf(name, sizeof(name), "%s%u", kDropdownPopupName, Item.Id);
        ImGuiWindow* w = ImGui::FindWindowByName(name);
        // A window that exists but was not drawn this frame counts as absent, so a hidden or
        // faded-out list reads as nullptr.
        return w != nullptr && w->Active ? w : nullptr;
    }
    // Without the list drawn, the helpers that read it fail the test: a
    // point off every window, a row at NaN.
    ImVec2 OnRow(int i) const
    {
        const ImGuiWindow* list = List();
        if (list == nullptr) {
            ADD_FAILURE() << "the list is not drawn";
            return ImVec2(-1000, -1000);
        }
        // Row i's point is 50 in and halfway down its 30-pixel row, so row 3 is at list->Pos +
        // (50, 105).
        return list->Pos + ImVec2(50, 15 + 30 * static_cast<float>(i));
    }
    DropdownAnim& Record() { return FindAnimRecord<DropdownAnim>(Item.Id); }
    float RowT(const char* text)
    {
        ImGuiWindow* list = List();
        if (list == nullptr) {
            ADD_FAILURE() << "the list is not drawn";
            return NAN;
        }
        // Row records are keyed by the list window's id for the row text, so rows are found by
        // text, not index.
        return FindAnimRecord<DropdownItemAnim>(list->GetID(text)).T;
    }
    ComboElement& Combo() { return std::get<ComboElement>(LookupElement(*gElementRegistry, "Menu Scale")); }
    // Glyphs drawn in white on the panel: the preview and the chevron.
    static int PanelWhiteGlyphs()
    {
        // Each glyph is one quad of four vertices, so the vertex count divided by 4 gives the
        // glyph count.
        return static_cast<int>(TextVertices(WindowDrawList("panel"), IM_COL32_WHITE).size()) / 4;
    }
};

TEST_F(DropdownTest, AClickOpensTheListARowIsChosenAndTheListStaysOpenUntilAClickOutside)
{
    Frame();
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(PanelWhiteGlyphs(), 2 + 1);  // "1x" and the chevron

    Click(OnFrame());
    EXPECT_TRUE(Record().Open);
    Frames(60);
    ImGuiWindow* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Pos, ImVec2(100, 148 + 10));  // slid 10 below the frame
    // Full panel width, and four rows of 30 for four items.
    EXPECT_EQ(list->Size, ImVec2(300, 4 * 30));
    // Every bit of this mask must be set on the list window.
    EXPECT_EQ(list->Flags & 0x42001163, 0x42001163);
    EXPECT_EQ(list->Flags & 0x4018, 0x18) << "four rows fit: no scrollbar";
    EXPECT_EQ(ImGui::GetCurrentContext()->NavWindow, list) << "the list takes the focus";
    // The selected row's record has settled at 1.
    EXPECT_FLOAT_EQ(RowT("1x"), 1);

    // Row 0 is "0.75x"; clicking it sets Selected to 0 and leaves the list open.
    EXPECT_TRUE(Click(OnRow(0)));
    EXPECT_EQ(Combo().Selected, 0);
    EXPECT_TRUE(Record().Open);
    Frames(60);
    EXPECT_FLOAT_EQ(RowT("0.75x"), 1);
    EXPECT_FLOAT_EQ(RowT("1x"), 0);
    EXPECT_EQ(PanelWhiteGlyphs(), 5 + 1);  // "0.75x"

    // (50, 50) lies outside both the panel and the list.
    Click(ImVec2(50, 50));
    EXPECT_FALSE(Record().Open);
    Frames(60);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Combo().Selected, 0);
}

TEST_F(DropdownTest, TheFrameTogglesAndTheLabelStripAboveItDoesNot)
{
    // y = 108 falls in the label strip above the frame's 30 pixels, so this click leaves the list
    // closed.
    Click(ImVec2(kPanelPos.x + 100, kPanelPos.y + 8));
    EXPECT_FALSE(Record().Open);
    OpenAndSettle();
    EXPECT_TRUE(Record().Open);
    Click(OnFrame());
    EXPECT_FALSE(Record().Open);
}

TEST_F(DropdownTest, MoreThanFourItemsScrollBehindFourRowsByTheCountOfTheFirstCall)
{
    // Six items replace the four before the first frame is drawn.
    AddComboElement(*gElementRegistry, "Menu Scale", 0, {"a", "b", "c", "d", "e", "f"});
    OpenAndSettle();
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->Size.y, 4 * 30);
    EXPECT_EQ(List()->Flags & 0x4018, 0x18) << "the first call saw four items";

    // Clearing the records forgets the count from the first call, so the next open is sized from
    // six items and the window carries the scroll bit instead.
    gWidgetAnimMap->Records.clear();
    OpenAndSettle();
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->Size.y, 4 * 30);
    EXPECT_EQ(List()->Flags & 0x4018, 0x4000);
}

TEST_F(DropdownTest, ASelectionOutOfRangeShowsNoPreviewAndMarksNoRow)
{
    // One past the end, negative and far past the end: none of them indexes an item.
    for (int selected : {4, -1, 1000}) {
        SCOPED_TRACE(selected);
        Combo().Selected = selected;
        Frame();
        EXPECT_EQ(PanelWhiteGlyphs(), 1);  // the chevron only
        OpenAndSettle();
        ASSERT_NE(List(), nullptr);
        for (const char* row : {"0.75x", "1x", "1.5x", "2x"})
            EXPECT_EQ(RowT(row), 0) << row;
        Click(ImVec2(50, 50));
        Frames(60);
        ASSERT_EQ(List(), nullptr) << "an outside click closes the list";
    }
}

TEST_F(DropdownTest, AFrameScrolledOutOfViewHidesItsListWithoutClosingIt)
{
    OpenAndSettle();
    ASSERT_NE(List(), nullptr);
    // A dummy as tall as the panel pushes the dropdown below the panel's visible area.
    Above = [] { KitDummy(ImVec2(10, kPanelSize.y)); };
    Frame();
    EXPECT_EQ(List(), nullptr);
    // The record stays open although its list is not drawn, so removing the dummy brings the list
    // back.
    EXPECT_TRUE(Record().Open);
    Above = nullptr;
    Frame();
    EXPECT_NE(List(), nullptr);
}

// The press that closes the list can start a slider's drag above the
// dropdown; the list, focused in every frame it fades out, leaves the drag
// alone: the value follows the mouse to the end of the track.
TEST_F(DropdownTest, ASliderPressedWhileTheListFadesOutKeepsItsDrag)
{
    float speed = 1.0f;
    KitItem slider{};
    Above = [&] { slider = KitSliderFloat("Animation Speed", &speed, 0.1f, 2.0f, "%.1fx"); };
    Frame();
    // The frame's centre is taken from the item's box because the slider drawn above moves it
    // down.
    Click(ImVec2(Item.Bb.Min.x + 100, Item.Bb.Max.y - 15));  // the frame, below the slider
    Frames(60);
    ASSERT_NE(List(), nullptr);
    // 30 pixels into the slider, 4 above its bottom edge.
    const ImVec2 on_track(slider.Bb.Min.x + 30, slider.Bb.Max.y - 4);
    Ui.MoveMouse(on_track);
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    // The press lands outside the list, so it closes the record while the list fades out.
    EXPECT_FALSE(Record().Open);
    EXPECT_EQ(ImGui::GetActiveID(), slider.Id) << "the press took the slider";
    // 50 pixels past the track's end drags the value to its maximum, 2.0.
    Ui.MoveMouse(ImVec2(slider.Bb.Max.x + 50, on_track.y));
    Frame();
    EXPECT_NE(List(), nullptr) << "the list has already faded out";
    EXPECT_EQ(ImGui::GetActiveID(), slider.Id) << "the fading list took the slider's drag";
    EXPECT_EQ(speed, 2.0f);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(60);
    EXPECT_EQ(List(), nullptr);
}

TEST_F(DropdownTest, ALabelOfAnotherKindDrawsNothing)
{
    AddBoolElement(*gElementRegistry, "Switch", true);
    for (bool multi : {false, true}) {
        Multi = multi;
        Label = multi ? "Menu Scale" : "Switch";
        Click(OnFrame());
        // Each call meets an element of another kind (a bool for Dropdown, a single combo for
        // MultiDropdown) and returns id 0 with no glyphs drawn.
        EXPECT_EQ(Item.Id, 0u);
        EXPECT_EQ(PanelWhiteGlyphs(), 0);
    }
    // The mismatched reads left the bool element's kind unchanged.
    EXPECT_EQ(LookupElement(*gElementRegistry, "Switch").index(), ElementType_Bool);
}

TEST_F(DropdownTest, MultipleChoiceFlipsRowsAndFlagsMissingAtTheEndCountAsOff)
{
    Multi = true;
    Label = "Tags";
    // Two flags for four items: rows 2 and 3 have no flag and read as off.
    gElementRegistry->Elements["Tags"] = MultiComboElement{"Tags", {false, true}, {"Alpha", "Beta", "Gamma", "Delta"}};
    auto& tags = std::get<MultiComboElement>(gElementRegistry->Elements["Tags"]);
    OpenAndSettle();
    EXPECT_EQ(RowT("Beta"), 1);
    EXPECT_EQ(RowT("Delta"), 0);
    EXPECT_TRUE(Click(OnRow(3)));
    // Clicking a row past the stored flags grows the vector to reach it and sets that flag.
    EXPECT_EQ(tags.Selected, (std::vector<bool>{false, true, false, true}));
    Click(OnRow(1));
    // A click on a set row clears it, and the list stays open.
    EXPECT_EQ(tags.Selected, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(Record().Open);
}

TEST(MultiChoicePreview, JoinsTheChosenItemsOrShowsDots)
{
    struct Case {
        std::vector<bool> Flags;
        const char* Expected;
    };
    // Empty or all-false flags give "..."; flags past the item list are ignored, so six true flags
    // join only the four names.
    const Case cases[] = {
        {{}, "..."},
        {{false, false, false, false}, "..."},
        {{false, true, false, true}, "Beta, Delta"},
        {{true}, "Alpha"},
        {{true, true, true, true, true, true}, "Alpha, Beta, Gamma, Delta"},
    };
    for (const Case& c : cases) {
        const MultiComboElement element{"Tags", c.Flags, {"Alpha", "Beta", "Gamma", "Delta"}};
        EXPECT_STREQ(MultiChoicePreview(element), c.Expected);
    }
    // Empty names still take their place and separator, giving ", B".
    const MultiComboElement blanks{"Tags", {true, true}, {"", "B"}};
    EXPECT_STREQ(MultiChoicePreview(blanks), ", B");
}

}  // namespace
