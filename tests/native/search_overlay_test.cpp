#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "checkbox_anim.h"
#include "color_edit.h"
#include "dropdown.h"
#include "element_registry.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_state.h"
#include "kit_colors.h"
#include "main_window.h"
#include "popup_names.h"
#include "search_overlay.h"
#include "search_state.h"
#include "sidebar.h"
#include "support/draw_inspect.h"
#include "support/drawn_places.h"
#include "support/fake_screen_pixel.h"
#include "support/kit_fixture.h"
#include "support/text_script.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// The search field lies at (135, 75)-(305, 105) on screen; the panel opens
// at (135, 120), 400 x 255.
constexpr ImVec2 kField(200, 90);
constexpr ImVec2 kInPanel(400, 300);
constexpr ImVec2 kOutside(800, 500);  // the dimmed page area
constexpr ImVec2 kFirstRow(250, 142);
// The cell left of the first row's track: the accent swatch in the row of
// "Custom Accent Color", the gear of a switch with a key binding.
constexpr ImVec2 kFirstRowBox(472, 142);
constexpr ImVec2 kDropdownFrame(300, 168);  // a dropdown listed first
// The colour editor opened from kFirstRowBox lies at (362, 160).
constexpr ImVec2 kEditorPicker(547, 430);
constexpr ImVec2 kEditorMode(542, 474);
constexpr ImVec2 kEditorHexField(420, 474);

// The one record of a kind, or null.
template <class T>
T* OnlyRecord()
{
    T* found = nullptr;
    for (auto& [id, slot] : gWidgetAnimMap->Records)
        if (slot.Kind == AnimRecordKind<T>()) {
            EXPECT_EQ(found, nullptr) << "more than one record of the kind";
            found = static_cast<T*>(slot.Record.get());
        }
    return found;
}

class SearchOverlayTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(1200, 700));
        Frames(4);
    }
    void Frames(int count) { Ui.Frames(count, RenderMainWindow); }
    // The overlay's hover test is the last drawn frame's: the mouse arrives
    // a frame before it presses, as a hand's does.
    void Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frames(1);
        Ui.MouseButton(0, true);
        Frames(1);
        Ui.MouseButton(0, false);
        Frames(1);
    }
    void Type(const char* text)
    {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        Frames(2);
    }
    // A key with modifiers, down for a frame and up for the next.
    void Keys(ImGuiKeyChord chord)
    {
        PlayStep(Ui, ::Keys(chord), [this] { Frames(1); });
    }
    bool Value(const char* label) { return std::get<BoolElement>(gElementRegistry->Elements.at(label)).Value; }
    SearchState& Search() { return *gSearchState; }
    // States in words, so that a failure says what it expected and found.
    std::string Overlay() { return Search().Open ? "open" : "closed"; }
    static std::string Shown(const ImGuiWindow* window) { return window->Active ? "shown" : "hidden"; }
    // Runs each case of a table from where SetUp leaves a test, with a new
    // context and the globals as at start-up: a fault one case leaves fails
    // that case and not the next, and a failed assertion ends only its case.
    template <class Cases, class Run>
    void EachCaseFromTheStart(const Cases& cases, const Run& run)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Ui.Restart();
            SetUp();
            run(c);
        }
    }
    static const ImGuiWindow* Panel()
    {
        for (const ImGuiWindow* window : GImGui->Windows)
            if (std::strstr(window->Name, "/search content_") != nullptr)
                return window;
        return nullptr;
    }
};

TEST_F(SearchOverlayTest, OpensFromTheFieldWidensItAndClosesOnlyOnAClickOutsideThePanel)
{
    Click(kField);
    EXPECT_EQ(Overlay(), "open");
    Frames(60);
    EXPECT_EQ(Search().Alpha, 1.0f);
    EXPECT_NEAR(Search().BoxWidth, 400, 0.5);
    const ImGuiWindow* main = ImGui::FindWindowByName("Corvane Optimizer");
    ASSERT_NE(main, nullptr);
    ASSERT_GT(main->DC.ChildWindows.Size, 0) << "the main window's child windows";
    const ImGuiWindow* panel = main->DC.ChildWindows.back();
    ASSERT_NE(std::strstr(panel->Name, "/dimming window_"), nullptr) << panel->Name;
    EXPECT_EQ(panel->Pos, ImVec2(60, 60)) << "the dimming layer covers the main window";

    Click(kInPanel);
    Frames(30);
    EXPECT_EQ(Overlay(), "open");
    EXPECT_EQ(Search().Alpha, 1.0f);

    Click(kOutside);
    EXPECT_EQ(Overlay(), "closed");
    Frames(60);
    EXPECT_EQ(Search().Alpha, 0.0f);
    EXPECT_NEAR(Search().BoxWidth, 170, 0.5);
}

TEST_F(SearchOverlayTest, TypedTextListsSwitchesThatFlipTheSharedValueAndStaysOnReopening)
{
    Click(kField);
    Type("STICKY");
    EXPECT_EQ(Search().Query, "STICKY");
    Frames(30);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->ContentSize.y, 15) << "one switch row";
    const bool before = Value("Disable Sticky Keys");
    Click(kFirstRow);
    EXPECT_EQ(Value("Disable Sticky Keys"), !before);
    EXPECT_EQ(Overlay(), "open");

    Click(kOutside);
    Frames(60);
    EXPECT_EQ(Search().Alpha, 0.0f);
    Click(kField);
    Frames(30);
    EXPECT_EQ(Search().Query, "STICKY") << "the query outlives the overlay";
    Click(kFirstRow);
    EXPECT_EQ(Value("Disable Sticky Keys"), before);
}

// The colour setting's swatch sits in the switch row listed just before it,
// left of that switch's box; its editor counts as part of the panel.
TEST_F(SearchOverlayTest, TheAccentSwatchOpensItsEditorAndClicksInTheEditorKeepTheOverlayOpen)
{
    Click(kField);
    Type("accent color");
    Frames(30);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->ContentSize.y, 15) << "the switch row; the colour has no row of its own";
    const ImVec4 before = std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color;

    // The switch's track ends at the panel's right padding (520), its box is
    // 465..480, and the swatch takes that cell.
    Click(ImVec2(472, 142));
    Frames(60);
    const ImGuiWindow* editor = ImGui::FindWindowByName((std::string(kColorEditPopupName) + "Accent Color").c_str());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Shown(editor), "shown");
    EXPECT_EQ(editor->Pos, ImVec2(362, 160));
    EXPECT_EQ(Value("Custom Accent Color"), false) << "the swatch's click is not the switch's";

    Click(editor->Pos + ImVec2(10 + 2 + 136 * 0.5f, 271));  // the hue bar's middle
    Frames(2);
    EXPECT_EQ(Overlay(), "open");
    EXPECT_EQ(Shown(editor), "shown");
    const ImVec4 after = std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color;
    EXPECT_NE(after.x, before.x);
    EXPECT_GT(after.y, 0.9f) << "cyan";

    Click(kOutside);
    Frames(60);
    EXPECT_EQ(Overlay(), "closed");
    EXPECT_EQ(Shown(editor), "hidden");
}

// One click in the search field's text area starts editing it, whatever was
// open before: the colour editor with its picker used on the logo, the page,
// off the main window or in the panel (the first three close the overlay,
// which takes the editor away closed and disarmed, so it is not drawn again
// when the overlay reopens), the editor without the picker, a dropdown's
// list, a key-binding window. Those still showing fade out while the field
// is edited: their focus does not take the field's active state. A picker
// used on the field itself closes nothing: that click starts the edit, and
// the editor stays open beside it until the emptied query lists no colour.
TEST_F(SearchOverlayTest, OneClickOnTheFieldEditsItWhateverWasOpenBefore)
{
    constexpr ImVec2 kLogo(90, 90), kOffTheWindow(1200, 700), kPanelBesideTheEditor(200, 300);
    struct Case {
        const char* name;
        const char* query;
        ImVec2 opener;              // the click that opens the popup
        bool hex_typed;             // a colour typed in the editor's HEX field first
        std::optional<ImVec2> pick; // the picker armed and used there
    };
    const Case cases[] = {
        {"picker on the logo", "accent color", kFirstRowBox, false, kLogo},
        {"picker on the logo after hex typing", "accent color", kFirstRowBox, true, kLogo},
        {"picker on the page", "accent color", kFirstRowBox, false, kOutside},
        {"picker on the page after hex typing", "accent color", kFirstRowBox, true, kOutside},
        {"picker off the window", "accent color", kFirstRowBox, false, kOffTheWindow},
        {"picker off the window after hex typing", "accent color", kFirstRowBox, true, kOffTheWindow},
        {"picker in the panel", "accent color", kFirstRowBox, false, kPanelBesideTheEditor},
        {"picker in the panel after hex typing", "accent color", kFirstRowBox, true, kPanelBesideTheEditor},
        {"picker on the search field", "accent color", kFirstRowBox, false, kField},
        {"editor open", "accent color", kFirstRowBox, false, std::nullopt},
        {"editor open after hex typing", "accent color", kFirstRowBox, true, std::nullopt},
        {"dropdown list open", "menu scale", kDropdownFrame, false, std::nullopt},
        {"key-binding window open", "sticky", kFirstRowBox, false, std::nullopt},
    };
    // The names of the popups drawn this frame; empty when there are none.
    auto drawn_popups = [] {
        std::string names;
        for (const char* popup : kKitPopupNames)
            if (const ImGuiWindow* window = ActiveWindowNamed(popup))
                names += names.empty() ? window->Name : std::string(", ") + window->Name;
        return names;
    };
    EachCaseFromTheStart(cases, [&](const Case& c) {
        gFakeScreen = FakeScreen();
        gFakeScreen.Pixel = 0x00336699;
        std::get<BoolElement>(gElementRegistry->Elements.at("Disable Sticky Keys")).KeybindEnabled = true;
        Click(kField);
        Type(c.query);
        ASSERT_EQ(Search().Query, c.query);
        Frames(30);
        Click(c.opener);
        Frames(60);
        ASSERT_NE(drawn_popups(), "") << "expected a popup open after the click that opens it, found none";
        if (c.hex_typed) {
            Click(kEditorMode);
            Click(kEditorHexField);
            Keys(ImGuiMod_Ctrl | ImGuiKey_A);
            Type("00ff00");
            ASSERT_EQ(std::get<ColorElement>(gElementRegistry->Elements.at("Accent Color")).Color.y, 1.0f);
        }
        if (c.pick) {
            Click(kEditorPicker);
            ASSERT_EQ(OnlyRecord<ColorEditAnim>()->Eyedropper, true) << "the picker armed by a click on it";
            const int reads = gFakeScreen.Reads;
            Click(*c.pick);
            ASSERT_EQ(gFakeScreen.Reads, reads + 1) << "the picker read the screen";
        }
        const bool picked_on_field = c.pick && c.pick->x == kField.x && c.pick->y == kField.y;
        Frames(60);
        const bool overlay_closed = !Search().Open;

        // One click (the pick's, on the field), then Ctrl+A and Backspace.
        std::string popups_again;
        if (picked_on_field) {
            EXPECT_NE(drawn_popups(), "") << "expected the editor to stay open beside the edit, found no popup";
        } else {
            Ui.MoveMouse(kField);
            Frames(1);
            Ui.MouseButton(ImGuiMouseButton_Left, true);
            Frames(1);
            popups_again = drawn_popups();
            Ui.MouseButton(ImGuiMouseButton_Left, false);
            Frames(1);
            if (popups_again.empty())
                popups_again = drawn_popups();
        }
        Keys(ImGuiMod_Ctrl | ImGuiKey_A);
        Keys(ImGuiKey_Backspace);
        EXPECT_STREQ(Search().Input, "");
        EXPECT_EQ(Overlay(), "open");
        if (overlay_closed) {
            EXPECT_EQ(popups_again, "") << "expected no popup back with the reopened overlay";
        }
        Frames(60);
        EXPECT_EQ(drawn_popups(), "") << "expected every popup gone a second after the edit";
        if (const ColorEditAnim* editor = OnlyRecord<ColorEditAnim>()) {
            EXPECT_EQ(editor->Eyedropper, false) << "the picker disarmed after the edit";
        }
    });
}

// The popups that no click can open while the search field is edited (the
// click ends the edit), opened again through their records.
void ReopenTheList()
{
    OnlyRecord<DropdownAnim>()->Open = true;
}

void ReopenTheKeyBindingWindow()
{
    for (auto& [id, slot] : gWidgetAnimMap->Records)
        if (slot.Kind == AnimRecordKind<CheckboxAnim>()) {
            auto* row = static_cast<CheckboxAnim*>(slot.Record.get());
            row->PopupOpen |= row->PopupT > 0;  // the one fading out
        }
}

// While the search field is edited, a key does what it does with no popup
// shown, whatever kit popup shows beside the edit, open or fading out: End
// takes the caret to the end, and Down, Up, Tab and PageDown leave the edit
// alone (the field is the one item of its strip), so a letter typed after
// them lands at the end. Tab is also pressed after Up: where the navigation
// is on no item of a window, Up puts it on the first, and Tab alone has no
// item to go on from; only after Up would a Tab show a popup that took the
// keyboard.
TEST_F(SearchOverlayTest, KeysPressedWhileTheFieldIsEditedStayWithItWhateverPopupShows)
{
    struct Case {
        const char* popup_case;
        std::string query;  // its last letter is typed after the key, the rest before
        const char* popup;  // the popup's window name; null for none
        ImVec2 opener;
        bool picked_on_field;  // the editor's picker used on the field: the click that starts the edit
        void (*reopen)();      // opens the popup again once the edit runs
    };
    const Case popup_cases[] = {
        {"no popup", "accent color", nullptr, {}, false, nullptr},
        {"colour editor open", "accent color", kColorEditPopupName, kFirstRowBox, true, nullptr},
        {"colour editor fading out", "accent color", kColorEditPopupName, kFirstRowBox, false, nullptr},
        {"dropdown list open", "menu scale", kDropdownPopupName, kDropdownFrame, false, ReopenTheList},
        {"dropdown list fading out", "menu scale", kDropdownPopupName, kDropdownFrame, false, nullptr},
        {"key-binding window open", "sticky keys", kKeybindPopupName, kFirstRowBox, false, ReopenTheKeyBindingWindow},
        {"key-binding window fading out", "sticky keys", kKeybindPopupName, kFirstRowBox, false, nullptr},
    };
    using KeyRun = std::vector<ImGuiKey>;  // pressed in turn
    const KeyRun key_runs[] = {{ImGuiKey_DownArrow}, {ImGuiKey_UpArrow}, {ImGuiKey_Tab},
                               {ImGuiKey_UpArrow, ImGuiKey_Tab}, {ImGuiKey_PageDown}};
    struct KeyCase {
        std::string name;
        const Case* c;
        const KeyRun* keys;
    };
    std::vector<KeyCase> cases;
    for (const Case& c : popup_cases)
        for (const KeyRun& keys : key_runs) {
            std::string name = c.popup_case;
            for (size_t i = 0; i < keys.size(); i++)
                name += std::string(i == 0 ? ", " : " then ") + ImGui::GetKeyName(keys[i]);
            cases.push_back({name, &c, &keys});
        }

    EachCaseFromTheStart(cases, [&](const KeyCase& kc) {
        const Case& c = *kc.c;
        gFakeScreen = FakeScreen();
        std::get<BoolElement>(gElementRegistry->Elements.at("Disable Sticky Keys")).KeybindEnabled = true;
        Click(kField);
        Type(c.query.substr(0, c.query.size() - 1).c_str());
        Frames(30);
        if (c.popup != nullptr) {
            Click(c.opener);
            Frames(30);
            ASSERT_NE(ActiveWindowNamed(c.popup), nullptr) << "expected " << c.popup << " open, found it missing";
        }
        if (c.picked_on_field)
            Click(kEditorPicker);
        Click(kField);  // the caret goes where it pressed, inside the text
        if (c.reopen != nullptr) {
            c.reopen();
            Frames(30);
        }
        Keys(ImGuiKey_End);
        bool shown_at_the_keys = true;
        for (const ImGuiKey key : *kc.keys) {
            int frame = 0;
            PlayStep(Ui, ::Keys(key), [&] {
                Frames(1);
                if (frame++ == 0)
                    shown_at_the_keys &= c.popup == nullptr || ActiveWindowNamed(c.popup) != nullptr;
            });
        }
        Type(c.query.substr(c.query.size() - 1).c_str());
        EXPECT_TRUE(shown_at_the_keys) << "expected the popup shown when each key went down, found it gone";
        EXPECT_EQ(Search().Query, c.query) << "the letter did not land at the end";
    });
}

// However the field's edit starts, the overlay opens with it and stays open
// while the edit goes on: here the keyboard starts it (a click just below
// the field focuses its strip, Down goes to the field, Space or Enter
// activates it). A click outside still closes the overlay, and ends the edit
// with it.
TEST_F(SearchOverlayTest, AnEditStartedFromTheKeyboardOpensTheOverlay)
{
    constexpr ImVec2 kBesideTheField(200, 112);
    for (const ImGuiKey activate : {ImGuiKey_Space, ImGuiKey_Enter}) {
        SCOPED_TRACE(ImGui::GetKeyName(activate));
        Click(kBesideTheField);
        ASSERT_FALSE(Search().Open);
        Keys(ImGuiKey_DownArrow);
        Keys(activate);
        Type("dis");  // the activation selected the whole text
        EXPECT_TRUE(Search().Open);
        Frames(30);
        EXPECT_EQ(Search().Alpha, 1.0f);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_GT(Panel()->ContentSize.y, 0) << "no results listed";
        Type("able");
        EXPECT_EQ(Search().Query, "disable") << "the edit stopped when the overlay showed";

        Click(kOutside);
        EXPECT_FALSE(Search().Open);
        Frames(60);
        EXPECT_EQ(Search().Alpha, 0.0f) << "the overlay opened again after the edit ended";
    }
}

// The overlay at 100, 125 and 150 %: places from the design's sizes at 100 %,
// scaled and rounded half away from zero, with the main window at (60, 60).
class SearchOverlayScaled : public SearchOverlayTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        gKitState->ScalePercent = GetParam();
        Ui.MoveMouse(ImVec2(1200, 700));
        Frames(4);
    }
    static float R(float v) { return std::round(v * static_cast<float>(GetParam()) / 100.0f); }
    // Below the header band, in line with the search field.
    static ImRect PanelBox()
    {
        const ImVec2 min(60 + R(60 + 15), 60 + R(60));
        return ImRect(min, min + ImVec2(R(400), R(255)));
    }
    // Inside the field's text area, 20 in from its left and half-way down.
    static ImVec2 FieldText() { return ImVec2(60 + R(60) + R(15) + R(20), 60 + R(15) + R(30) * 0.5f); }
    // The field's strip below it: a click there focuses the strip.
    static ImVec2 BelowTheField() { return ImVec2(FieldText().x, 60 + (R(15) + R(30) + R(60)) * 0.5f); }
};

// Whatever changes the query while the panel is scrolled down a long list and
// the mouse is off the panel, the new matches are drawn in the panel, the
// first in the list's first row: a new query's list starts at its top.
TEST_P(SearchOverlayScaled, ANewQuerysMatchesShowFromTheTopOfThePanelWithTheMouseElsewhere)
{
    struct Case {
        const char* name;
        std::function<void()> change;  // from "a", the edit going on
        std::string query;
        std::vector<const char*> rows;  // the labels of the rows it lists, in order
    };
    const Case cases[] = {
        {"typed over",
         [this] {
             Click(FieldText());
             Keys(ImGuiMod_Ctrl | ImGuiKey_A);
             Type("mouse");
         },
         "mouse", {"Optimize Mouse", "Disable Mouse Acceleration"}},
        {"narrowed",
         [this] {
             Click(FieldText());
             Keys(ImGuiKey_End);
             Type("ccent");
         },
         "accent", {"Custom Accent Color"}},
        {"closed and reopened with another query",
         [this] {
             Click(kOutside);
             Frames(60);
             ASSERT_EQ(Search().Alpha, 0.0f) << "the overlay closed";
             Click(FieldText());
             Keys(ImGuiMod_Ctrl | ImGuiKey_A);
             Type("accent color");
         },
         "accent color", {"Custom Accent Color"}},
        {"started from the keyboard",
         [this] {
             Click(BelowTheField());  // on the dimming layer: it closes the overlay
             Frames(60);
             ASSERT_EQ(Search().Alpha, 0.0f) << "the overlay closed";
             Click(BelowTheField());  // now on the strip
             Keys(ImGuiKey_DownArrow);
             Keys(ImGuiKey_Space);
             Type("game mode");  // the activation selected the whole text
         },
         "game mode", {"Enable Game Mode"}},
    };
    const ImRect panel = PanelBox();
    const ImRect first_row(panel.Min.x, panel.Min.y + R(15), panel.Max.x, panel.Min.y + R(15) + R(15));
    EachCaseFromTheStart(cases, [&](const Case& c) {
        Click(FieldText());
        Type("a");
        Frames(30);
        Ui.MoveMouse(panel.GetCenter());
        Frames(1);
        Ui.Wheel(0, -20);
        Frames(90);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_GE(Panel()->Scroll.y, panel.GetHeight()) << "the panel scrolled down by more than its height";

        c.change();
        Frames(30);
        ASSERT_EQ(Search().Query, c.query);
        ASSERT_EQ(Overlay(), "open");
        ASSERT_FALSE(panel.Contains(ImGui::GetIO().MousePos)) << "the mouse is off the panel";

        // The rows' texts on the panel's own list (the page below it may
        // draw the same labels).
        const ImFont* font = GetCachedFont(*gFontCache, gTextFontTtf, 14);
        for (size_t i = 0; i < c.rows.size(); i++) {
            const std::vector<DrawnText> drawn = DrawnTexts(Panel()->DrawList, font, c.rows[i]);
            const bool inside = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& d) {
                return panel.Contains(d.Origin) && panel.Contains(d.Centre);
            });
            EXPECT_TRUE(inside) << "\"" << c.rows[i] << "\" is not drawn inside the panel " << testing::PrintToString(panel)
                                << (drawn.empty() ? ": not drawn at all"
                                                  : ": drawn with its centre at " + testing::PrintToString(drawn[0].Centre));
            if (i == 0 && !drawn.empty()) {
                EXPECT_TRUE(first_row.Contains(drawn[0].Centre))
                    << "\"" << c.rows[i] << "\" is centred at " << testing::PrintToString(drawn[0].Centre)
                    << ", not in the list's first row " << testing::PrintToString(first_row);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, SearchOverlayScaled, testing::Values(100, 125, 150),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

// The overlay reopened on the query it listed shows that list where it was
// left; only a new query starts at the top.
TEST_F(SearchOverlayTest, TheSameQueryReopenedKeepsItsListWhereItWasLeft)
{
    Click(kField);
    Type("a");
    Frames(30);
    Ui.MoveMouse(kInPanel);
    Frames(1);
    Ui.Wheel(0, -5);
    Frames(90);
    ASSERT_NE(Panel(), nullptr);
    const float left_at = Panel()->Scroll.y;
    ASSERT_GT(left_at, 0);
    Click(kOutside);
    Frames(60);
    ASSERT_EQ(Search().Alpha, 0.0f) << "the overlay closed";
    Click(kField);
    Frames(30);
    ASSERT_EQ(Search().Query, "a");
    EXPECT_EQ(Panel()->Scroll.y, left_at);
}

// The groups of the sub-page tree, open or not, by record.
std::map<ImGuiID, bool> GroupsOpen()
{
    std::map<ImGuiID, bool> open;
    for (const auto& [id, slot] : gWidgetAnimMap->Records)
        if (slot.Kind == AnimRecordKind<SubSectionAnim>())
            open[id] = static_cast<const SubSectionAnim*>(slot.Record.get())->Open;
    return open;
}

std::map<std::string, bool> SwitchValues()
{
    std::map<std::string, bool> values;
    for (const auto& [name, element] : gElementRegistry->Elements)
        if (const auto* on_off = std::get_if<BoolElement>(&element))
            values[name] = on_off->Value;
    return values;
}

// With "Optimize" shown and its groups closed, the strips of the group
// headers (System, Performance, Gaming) lie at y 160, 190 and 220, 10 high,
// from x 160 to 305, all under the search panel. A click on the panel or on
// a popup over a strip goes to them alone; the same point with nothing over
// it toggles the group, also while the section fades in.
TEST_F(SearchOverlayTest, AClickOverAGroupHeaderGoesOnlyToTheWindowAboveIt)
{
    constexpr ImVec2 kDashboardTab(90, 150), kOptimizeTab(90, 200);
    std::map<ImGuiID, bool> closed;
    auto show_optimize = [&] {
        Click(kOptimizeTab);
        Frames(30);
        closed = GroupsOpen();
    };

    // While the section fades in, an uncovered strip takes its click.
    show_optimize();
    ASSERT_EQ(gUiState->DisplayedSection, 1);
    ASSERT_EQ(closed.size(), 3u);
    Click(kDashboardTab);
    Frames(30);
    Click(kOptimizeTab);
    for (int i = 0; i < 60 && gUiState->DisplayedSection != 1; i++)
        Frames(1);
    ASSERT_EQ(gUiState->DisplayedSection, 1);
    Ui.MoveMouse(ImVec2(200, 165));
    Frames(1);
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(1);
    EXPECT_GT(gUiState->Kit.SectionAlpha, 0.0f);
    EXPECT_LT(gUiState->Kit.SectionAlpha, 1.0f);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(1);
    EXPECT_NE(GroupsOpen(), closed);

    // What a click did, told in words so that a failure says what it found.
    std::map<std::string, bool> switches;
    auto flipped = [&] { return std::string(SwitchValues() != switches ? "a switch flipped" : "no switch flipped"); };
    auto list = [] {
        const DropdownAnim* dropdown = OnlyRecord<DropdownAnim>();
        return std::string(dropdown == nullptr ? "no list" : dropdown->Open ? "the list open" : "the list closed");
    };
    auto overlay = [&] { return "the overlay " + Overlay(); };
    struct Case {
        const char* name;
        const char* query;
        std::optional<ImVec2> opener;  // a popup opened first
        ImVec2 at;
        const char* aim;                     // what the click does
        std::function<std::string()> found;  // what it did, in the words of `aim`
    };
    const Case cases[] = {
        {"a result switch", "n", std::nullopt, ImVec2(200, 168),  // the second row, over System
         "a switch flipped", flipped},
        {"the dropdown's frame", "menu scale", std::nullopt, ImVec2(200, 165), "the list open", list},  // over System
        {"a dropdown row", "menu scale", kDropdownFrame, ImVec2(200, 197),  // "0.75x", over Performance
         "choice 0, the list open",
         [&] {
             const int choice = std::get<ComboElement>(gElementRegistry->Elements.at("Menu Scale")).Selected;
             return "choice " + std::to_string(choice) + ", " + list();
         }},
        {"empty panel space", "menu scale", std::nullopt, ImVec2(200, 227),  // over Gaming
         "the list closed, the overlay open", [&] { return list() + ", " + overlay(); }},
        {"the gap between rows", "n", std::nullopt, ImVec2(200, 161),  // over System
         "no switch flipped, the overlay open", [&] { return flipped() + ", " + overlay(); }},
        {"a click closing the colour editor", "accent color", kFirstRowBox, ImVec2(200, 165),  // over System
         "the editor closed, the overlay open",
         [&] {
             const ColorEditAnim* editor = OnlyRecord<ColorEditAnim>();
             if (editor == nullptr)
                 return "no editor, " + overlay();
             return (editor->Open ? "the editor open, " : "the editor closed, ") + overlay();
         }},
    };
    EachCaseFromTheStart(cases, [&](const Case& c) {
        show_optimize();
        ASSERT_EQ(gUiState->DisplayedSection, 1);
        ASSERT_EQ(closed.size(), 3u);
        // Uncovered, the point is on a group's strip: a click opens the
        // group, a second closes it.
        Click(c.at);
        EXPECT_NE(GroupsOpen(), closed);
        Click(c.at);
        EXPECT_EQ(GroupsOpen(), closed);
        Frames(60);

        Click(kField);
        Type(c.query);
        Frames(30);
        if (c.opener) {
            Click(*c.opener);
            Frames(60);
        }
        switches = SwitchValues();
        Click(c.at);
        EXPECT_EQ(c.found(), c.aim);
        EXPECT_EQ(GroupsOpen(), closed);
        Click(kOutside);
        Frames(60);
        EXPECT_EQ(GroupsOpen(), closed);
    });
}

// An order entry whose element holds another kind draws no row and leaves
// the element as it was.
TEST_F(SearchOverlayTest, AResultOfAnotherKindThanItsRegistrationIsSkipped)
{
    gElementRegistry->Order.push_back(ElementRef{"Odd Setting", ElementType_Bool});
    gElementRegistry->Elements["Odd Setting"] = SliderFloatElement{"Odd Setting", 0.5f, 0, 1, "%.1f"};
    std::strcpy(Search().Input, "odd setting");
    Search().Open = true;
    Frames(30);
    Click(kFirstRow);
    const auto* slider = std::get_if<SliderFloatElement>(&gElementRegistry->Elements.at("Odd Setting"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Value, 0.5f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->ContentSize.y, 0) << "a row was drawn";
}

// The dimming layer fills the main window with the window background at
// 0.8 of the overlay's alpha, through the fade-in and when fully open.
TEST_F(SearchOverlayTest, TheDimmingLayerIsTheWindowBackgroundAtFourFifthsOfTheOverlaysAlpha)
{
    const ImU32 background = Packed((*gKitColorTable)[KitColor_WindowBg]);
    auto dimming = [&] {
        const ImGuiWindow* layer = nullptr;
        for (const ImGuiWindow* window : GImGui->Windows)
            if (window->Active && std::strstr(window->Name, "/dimming window_") != nullptr && layer == nullptr)
                layer = window;  // the layer, not the panel inside it
        ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        int alpha = -1;
        if (layer != nullptr)
            for (const ImDrawVert& v : layer->DrawList->VtxBuffer)
                if ((v.col & ~IM_COL32_A_MASK) == (background & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0) {
                    const int a = static_cast<int>(v.col >> IM_COL32_A_SHIFT);
                    if (alpha != -1) {
                        EXPECT_EQ(a, alpha) << "one alpha over the whole layer";
                    }
                    alpha = a;
                    box.Add(v.pos);
                }
        return std::pair<ImRect, int>(box, alpha);
    };
    Click(kField);
    int fading = 0;
    while (Search().Alpha < 1) {
        const float alpha = Search().Alpha;
        EXPECT_NEAR(dimming().second, static_cast<int>(0.8f * alpha * 255 + 0.5f), 1) << alpha;
        fading++;
        Frames(1);
        ASSERT_LT(fading, 30);
    }
    EXPECT_GT(fading, 2);
    const auto [box, alpha] = dimming();
    EXPECT_EQ(alpha, 204);
    // Over the whole main window; anti-aliasing insets the opaque vertices.
    ExpectNear(box, ImRect(60.5f, 60.5f, 979.5f, 639.5f));
}

TEST(SearchQuery, IsReadUpToTheTerminatorAndNeverPastTheBuffer)
{
    SearchState state;
    std::strcpy(state.Input, "game");
    TakeSearchQuery(state);
    EXPECT_EQ(state.Query, "game");
    std::memset(state.Input, 'x', sizeof(state.Input));  // no terminator at all
    TakeSearchQuery(state);
    EXPECT_EQ(state.Query, std::string(sizeof(state.Input), 'x'));
}

}  // namespace
