#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "color_box.h"
#include "color_edit.h"
#include "element_registry.h"
#include "kit_checkbox.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "popup_names.h"
#include "support/draw_inspect.h"
#include "support/drawn_shapes.h"
#include "support/fake_screen_pixel.h"
#include "support/kit_fixture.h"
#include "support/text_script.h"
#include "widget_anim_map.h"

namespace {

// "Accent Color" after its switch row in a plain window at (100, 100), 500
// wide, as the search results draw it; 60 frames a second.
class ColorEditTest : public KitTest {
protected:
    const char* Label = "Accent Color";
    ImRect Slot, SlotAfter;  // the control slot before and after ColorBox
    ImGuiID RecordId = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        gFakeScreen = FakeScreen();
        AddBoolElement(*gElementRegistry, "Custom Accent Color", false);
        AddColorElement(*gElementRegistry, "Accent Color", ImVec4(1, 0, 0, 1));
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(3);  // the atlas holds the fonts
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("page", ImVec2(100, 100), ImVec2(500, 500));
            BoolElement& row = std::get<BoolElement>(LookupElement(*gElementRegistry, "Custom Accent Color"));
            KitCheckbox(row.Label, &row.Value, row.KeybindEnabled, &row.Bind);
            Slot = gKitState->ControlSlot;
            RecordId = ImGui::GetID(Label);
            ColorBox(Label);
            SlotAfter = gKitState->ControlSlot;
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    void Press(int button, ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
        Ui.MouseButton(button, true);
        Frame();
        Ui.MouseButton(button, false);
        Frame();
    }
    void Click(ImVec2 at) { Press(ImGuiMouseButton_Left, at); }
    void OpenAndSettle()
    {
        Click(Slot.GetCenter());
        Frames(60);
    }
    ImVec4& Color() { return std::get<ColorElement>(LookupElement(*gElementRegistry, Label)).Color; }
    ColorEditAnim& Record() { return FindAnimRecord<ColorEditAnim>(RecordId); }
    ImGuiWindow* Popup() const
    {
        ImGuiWindow* w = ImGui::FindWindowByName((std::string(kColorEditPopupName) + "Accent Color").c_str());
        return w != nullptr && w->Active ? w : nullptr;
    }
    // Points of the settled popup at scale 1: header 35 high, the square
    // 200 x 200 below it, the hue bar and the picker in the next row, then
    // the fields and the mode button. Without the popup the test fails and
    // the point lies off every window.
    ImVec2 At(float x, float y) const
    {
        const ImGuiWindow* popup = Popup();
        if (popup == nullptr) {
            ADD_FAILURE() << "the colour editor is not drawn";
            return ImVec2(-1000, -1000);
        }
        return popup->Pos + ImVec2(x, y);
    }
    ImVec2 OnHeader() const { return At(100, 17); }
    ImVec2 OnHueBar(float f) const { return At(10 + 2 + 136 * f, 271); }
    ImVec2 OnPicker() const { return At(185, 270); }
    ImVec2 OnField(int i) const { return At(30 + 44 * static_cast<float>(i), 314); }
    ImVec2 OnModeButton() const { return At(180, 314); }
    static const char* EditedText() { return ImGui::GetCurrentContext()->InputTextState.InitialTextA.Data; }

    // With alpha the fields are 32 wide, 1 apart, in a row 4 pixels higher.
    ImVec2 OnAlphaRowField(int i) const { return At(10 + 33 * static_cast<float>(i) + 16, 310); }
    void Play(const std::vector<TextStep>& steps)
    {
        PlayScript(Ui, steps, [this] { Frame(); });
    }
    ImGuiID PopupItem(const char* name) const
    {
        ImGuiWindow* popup = Popup();
        return popup == nullptr ? 0 : popup->GetID(name);
    }
    // Tab, as often as it takes (within a bound), until the popup's item has
    // the keyboard focus; its rectangle then.
    ImRect TabTo(const char* name)
    {
        const ImGuiID id = PopupItem(name);
        for (int i = 0; i < 16 && ImGui::GetFocusID() != id; i++)
            Play({Keys(ImGuiKey_Tab)});
        if (id == 0 || ImGui::GetFocusID() != id) {
            ADD_FAILURE() << "Tab never reached " << name;
            return ImRect();
        }
        return ImGui::WindowRectRelToAbs(Popup(), Popup()->NavRectRel[ImGuiNavLayer_Main]);
    }
    // The field `name` is being edited, holding `text`, all of it selected.
    testing::AssertionResult EditingAllOf(const char* name, const char* text) const
    {
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        const ImGuiInputTextState& state = g.InputTextState;
        const ImGuiID id = PopupItem(name);
        if (g.ActiveId != id || state.ID != id)
            return testing::AssertionFailure() << name << " is not being edited";
        const std::string held(state.TextA.Data, static_cast<size_t>(state.CurLenA));
        if (held != text)
            return testing::AssertionFailure() << name << " holds \"" << held << "\", not \"" << text << "\"";
        if (ImMin(state.Stb.select_start, state.Stb.select_end) != 0 ||
            ImMax(state.Stb.select_start, state.Stb.select_end) != state.CurLenW)
            return testing::AssertionFailure() << name << "'s text is not all selected";
        return testing::AssertionSuccess();
    }
};

void ExpectColor(const ImVec4& actual, const ImVec4& expected, const std::string& what)
{
    EXPECT_EQ(actual.x, expected.x) << what << ": red";
    EXPECT_EQ(actual.y, expected.y) << what << ": green";
    EXPECT_EQ(actual.z, expected.z) << what << ": blue";
    EXPECT_EQ(actual.w, expected.w) << what << ": alpha";
}

TEST_F(ColorEditTest, TheSwatchTogglesThePopupWhichOnlyAnOutsideClickCloses)
{
    Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(SlotAfter.Min.x, Slot.Min.x - 30);
    EXPECT_EQ(SlotAfter.Max.x, Slot.Min.x - 15);
    EXPECT_EQ(SlotAfter.Min.y, Slot.Min.y);
    EXPECT_EQ(SlotAfter.Max.y, Slot.Max.y);
    // The swatch: the glyph in the colour itself.
    const ImRect swatch = DrawnBounds(IM_COL32(255, 0, 0, 255));
    ASSERT_TRUE(Drawn(swatch));
    EXPECT_TRUE(Slot.Contains(swatch));

    OpenAndSettle();
    ImGuiWindow* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Pos, ImVec2(std::floor(Slot.GetCenter().x - 110), Slot.Max.y + 10)) << "placed on whole pixels";
    EXPECT_EQ(popup->Size.x, 220);
    EXPECT_EQ(popup->Flags & 0x4200117B, 0x4200117B);
    EXPECT_EQ(ImGui::GetCurrentContext()->NavWindow, popup) << "the popup takes the focus";

    Click(OnHeader());
    EXPECT_TRUE(Record().Open) << "a click on the popup";
    Press(ImGuiMouseButton_Right, ImVec2(20, 20));
    EXPECT_FALSE(Record().Open) << "a right click outside";
    Frames(60);
    EXPECT_EQ(Popup(), nullptr);

    OpenAndSettle();
    Click(ImVec2(20, 20));
    EXPECT_FALSE(Record().Open) << "a left click outside";
    OpenAndSettle();
    Click(Slot.GetCenter());
    EXPECT_FALSE(Record().Open) << "the swatch again";
}

TEST_F(ColorEditTest, FieldsShowTruncatedChannelsAndAClickInOneRoundsItDown)
{
    std::get<ColorElement>(LookupElement(*gElementRegistry, Label)).HasAlpha = true;
    Color() = ImVec4(0.5f, 0.5f, 0.5f, 0.5f);
    OpenAndSettle();
    // With alpha the two bars fill the row beside the picker from its top,
    // and the fields row starts 4 pixels higher.
    const float down = -4;
    Click(At(26, 314 + down));
    EXPECT_STREQ(EditedText(), "127");
    Frame();
    EXPECT_EQ(Color().x, 127 / 255.0f) << "read back without typing";
    EXPECT_EQ(Color().y, 0.5f);
    Click(At(10 + 33 * 3 + 16, 314 + down));
    EXPECT_STREQ(EditedText(), "50") << "alpha in hundredths";

    Click(OnModeButton() + ImVec2(0, down));
    EXPECT_EQ(Record().Mode, ColorEditMode_Hex);
    Click(At(60, 314 + down));
    EXPECT_STREQ(EditedText(), "7F7F7F7F");
    Click(OnModeButton() + ImVec2(0, down));
    EXPECT_EQ(Record().Mode, ColorEditMode_Rgb);
}

TEST_F(ColorEditTest, SquareAndHueBarDragsSetHueSaturationAndValueAndTheColour)
{
    OpenAndSettle();
    Click(OnField(0));
    EXPECT_STREQ(EditedText(), "255");

    Ui.MoveMouse(At(150, 100));
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    Ui.MoveMouse(At(400, -50));  // past the top-right corner, still held
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frame();
    EXPECT_FLOAT_EQ(Record().S, 0.999f);
    EXPECT_FLOAT_EQ(Record().V, 0.999f);
    // Red keeps its hue, clamped off 0 like the rest.
    ImVec4 expected;
    ImGui::ColorConvertHSVtoRGB(0.001f, 0.999f, 0.999f, expected.x, expected.y, expected.z);
    EXPECT_FLOAT_EQ(Color().x, expected.x);
    EXPECT_NEAR(Color().y, expected.y, 1e-6);
    EXPECT_NEAR(Color().z, expected.z, 1e-6);
    EXPECT_EQ(Color().w, 1);

    Click(OnHueBar(0.5f));
    EXPECT_NEAR(Record().H, 0.5f, 0.01f);
    EXPECT_LT(Color().x, 0.02f) << "cyan";
    EXPECT_GT(Color().y, 0.98f);
    EXPECT_GT(Color().z, 0.95f);
    // The square's corner and the swatch follow.
    Frames(2);
    EXPECT_FALSE(Drawn(DrawnBounds(IM_COL32(255, 0, 0, 255))));
    EXPECT_TRUE(Drawn(DrawnBounds(IM_COL32(0, 255, 255, 255))));
}

// Tab to the square or a bar and Space presses it as a held mouse button
// would, but a key press has no point to take a colour from: the colour
// stays, wherever the mouse rests or moves while Space is held. A press of
// the mouse still drags.
TEST_F(ColorEditTest, AKeyPressOnTheSquareOrABarKeepsTheColourWhereverTheMouseIs)
{
    std::get<ColorElement>(LookupElement(*gElementRegistry, Label)).HasAlpha = true;
    const ImVec4 start(0.2f, 0.4f, 0.6f, 0.8f);
    Color() = start;
    OpenAndSettle();
    const char* areas[] = {"sv_rect", "hue_bar", "alpha_bar"};
    ImRect rects[3];
    for (int i = 0; i < 3; i++)
        rects[i] = TabTo(areas[i]);
    for (int i = 0; i < 3; i++) {
        const char* area = areas[i];
        const ImRect r = rects[i];
        for (const bool over : {true, false}) {
            const std::string what = std::string(area) + (over ? ", the mouse over it" : ", the mouse elsewhere");
            Color() = start;
            Ui.MoveMouse(over ? r.GetCenter() : ImVec2(20, 20));
            Frame();
            // Off the area and back by key, with the mouse resting.
            Play({Keys(ImGuiMod_Shift | ImGuiKey_Tab)});
            TabTo(area);
            Ui.Key(ImGuiKey_Space, true);
            Frame();
            EXPECT_EQ(ImGui::GetActiveID(), PopupItem(area)) << what << ": Space holds the area";
            Ui.MoveMouse(over ? r.Min + ImVec2(2, 2) : ImVec2(30, 40));
            Frames(3);
            Ui.Key(ImGuiKey_Space, false);
            Frames(2);
            ExpectColor(Color(), start, what);
            EXPECT_TRUE(Record().Open) << what;
        }
    }

    for (int i = 0; i < 3; i++) {
        const char* area = areas[i];
        const ImRect r = rects[i];
        const ImVec4 before = Color();
        Ui.MoveMouse(r.GetCenter());
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        Ui.MoveMouse(ImVec2(r.Min.x + r.GetWidth() * 0.25f, r.Max.y - 2));
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
        EXPECT_TRUE(Color().x != before.x || Color().y != before.y || Color().z != before.z ||
                    Color().w != before.w)
            << area << ": a drag of the mouse sets the colour";
    }
    EXPECT_NEAR(Color().w, 0.25f, 0.03f) << "the alpha bar dragged to a quarter";
}

// Tab and Shift+Tab carry the edit from channel field to channel field, as
// the library's own fields do: the field left keeps what was typed, and the
// next starts with its whole text selected, so typing replaces it.
TEST_F(ColorEditTest, TabAndShiftTabCarryTheEditAcrossTheChannelFieldsWithTheirTextSelected)
{
    std::get<ColorElement>(LookupElement(*gElementRegistry, Label)).HasAlpha = true;
    Color() = ImVec4(0, 0, 0, 1);
    OpenAndSettle();
    Click(OnAlphaRowField(0));
    Play({Keys(ImGuiMod_Ctrl | ImGuiKey_A), Type("10"), Keys(ImGuiKey_Tab)});
    EXPECT_TRUE(EditingAllOf("g_col", "0"));
    Play({Type("20")});
    Frame();
    ExpectColor(Color(), ImVec4(10 / 255.0f, 20 / 255.0f, 0, 1), "R 10, Tab, 20");

    Play({Keys(ImGuiMod_Shift | ImGuiKey_Tab)});
    EXPECT_TRUE(EditingAllOf("r_col", "10"));
    Play({Type("30"), Keys(ImGuiKey_Tab), Keys(ImGuiKey_Tab)});
    EXPECT_TRUE(EditingAllOf("b_col", "0"));
    Play({Keys(ImGuiKey_Tab)});
    EXPECT_TRUE(EditingAllOf("a_col", "100"));
    Play({Type("50")});
    Frame();
    ExpectColor(Color(), ImVec4(30 / 255.0f, 20 / 255.0f, 0, 0.5f), "back to R 30, on to alpha 50");
}

// Tab taps as Windows sends them (the press, the Tab character, the
// release, queued together), the frame after the first one slow: each Tab
// moves on one field, so every number lands where it was typed.
TEST_F(ColorEditTest, ASlowFrameAfterATabStillMovesOneField)
{
    Color() = ImVec4(0, 0, 0, 1);
    OpenAndSettle();
    Click(OnAlphaRowField(0));
    const auto tab = [this](float next_frame) {
        WindowsTaps(Ui, ImGuiKey_Tab, '\t', next_frame, [this] { Frame(); });
        Frames(2);
    };
    Play({Keys(ImGuiMod_Ctrl | ImGuiKey_A), Type("12")});
    tab(0.5f);
    EXPECT_TRUE(EditingAllOf("g_col", "0"));
    Play({Type("34")});
    tab(Ui.DeltaTime);
    Play({Type("56"), Keys(ImGuiKey_Enter)});
    Frame();
    ExpectColor(Color(), ImVec4(12 / 255.0f, 34 / 255.0f, 56 / 255.0f, 1), "12, Tab, 34, Tab, 56");
}

// Tab from the last field and Shift+Tab from the first leave the fields: the
// edit ends, keeping what was typed, and further typing edits nothing. The
// one hexadecimal field is first and last.
TEST_F(ColorEditTest, TabOutOfTheFieldsEndsTheEditAndKeepsTheText)
{
    std::get<ColorElement>(LookupElement(*gElementRegistry, Label)).HasAlpha = true;
    struct Case {
        const char* what;
        int mode;
        int field;
        ImGuiKeyChord key;
        const char* typed;
        ImVec4 expected;
        const char* focused;  // the button the focus moves on to
    };
    const ImGuiKeyChord back = ImGuiMod_Shift | ImGuiKey_Tab;
    const Case cases[] = {
        {"Tab from alpha", ColorEditMode_Rgb, 3, ImGuiKey_Tab, "50", ImVec4(0, 0, 0, 0.5f), "RGB"},
        {"Shift+Tab from red", ColorEditMode_Rgb, 0, back, "7", ImVec4(7 / 255.0f, 0, 0, 1), "##picker"},
        {"Tab from HEX", ColorEditMode_Hex, 1, ImGuiKey_Tab, "00FF0080", ImVec4(0, 1, 0, 128 / 255.0f), "HEX"},
        {"Shift+Tab from HEX", ColorEditMode_Hex, 1, back, "0000ff", ImVec4(0, 0, 1, 1), "##picker"},
    };
    OpenAndSettle();
    for (const Case& c : cases) {
        Color() = ImVec4(0, 0, 0, 1);
        Record().Mode = c.mode;
        Frame();
        Click(OnAlphaRowField(c.field));
        Play({Keys(ImGuiMod_Ctrl | ImGuiKey_A), Type(c.typed), Keys(c.key)});
        EXPECT_EQ(ImGui::GetActiveID(), 0u) << c.what << ": the edit ended";
        EXPECT_EQ(ImGui::GetFocusID(), PopupItem(c.focused)) << c.what << ": the focus is on " << c.focused;
        Play({Type("9")});
        Frame();
        ExpectColor(Color(), c.expected, c.what);
    }
}

TEST_F(ColorEditTest, TheArmedPickerReadsTheScreenAtTheNextOutsideClick)
{
    OpenAndSettle();
    gFakeScreen.Pixel = 0x00336699;
    Click(OnPicker());
    EXPECT_TRUE(Record().Eyedropper);
    EXPECT_EQ(gFakeScreen.Reads, 0) << "the arming click picks nothing";

    // No mouse position: nothing read, still armed.
    Ui.MoveMouse(ImVec2(-FLT_MAX, -FLT_MAX));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frame();
    EXPECT_EQ(gFakeScreen.Reads, 0);
    EXPECT_TRUE(Record().Eyedropper);
    EXPECT_TRUE(Record().Open);

    Click(ImVec2(37, 41));
    EXPECT_EQ(gFakeScreen.Reads, 1);
    EXPECT_EQ(gFakeScreen.LastX, 37);
    EXPECT_EQ(gFakeScreen.LastY, 41);
    EXPECT_EQ(Color().x, 0x99 / 255.0f);
    EXPECT_EQ(Color().y, 0x66 / 255.0f);
    EXPECT_EQ(Color().z, 0x33 / 255.0f);
    EXPECT_EQ(Color().w, 1);
    EXPECT_FALSE(Record().Eyedropper);
    EXPECT_TRUE(Record().Open) << "the picking click does not close";

    // A failed read is no colour.
    gFakeScreen.Pixel = 0xFFFFFFFF;
    Click(OnPicker());
    Click(ImVec2(37, 41));
    EXPECT_EQ(gFakeScreen.Reads, 2);
    EXPECT_EQ(Color().x, 0x99 / 255.0f);
    EXPECT_FALSE(Record().Eyedropper);
}

// A frame in which the host draws no swatch (the search panel closed, the
// results changed) takes the editor away: when the swatch is drawn again the
// editor is closed and disarmed, and its window is not drawn.
TEST_F(ColorEditTest, AFrameWithoutTheSwatchClosesAndDisarmsTheEditor)
{
    OpenAndSettle();
    Click(OnPicker());
    ASSERT_TRUE(Record().Eyedropper);
    Ui.Frame([] {});
    Frame();
    EXPECT_FALSE(Record().Open);
    EXPECT_FALSE(Record().Eyedropper);
    EXPECT_EQ(Record().OpenT, 0.0f);
    EXPECT_EQ(Popup(), nullptr);
    Click(ImVec2(37, 41));
    EXPECT_EQ(gFakeScreen.Reads, 0) << "disarmed";
    OpenAndSettle();
    EXPECT_NE(Popup(), nullptr) << "the swatch opens it again";
}

// The picker button fills the rest of the bars' row (after the 140-pixel
// bars and the spacing of 10, to the padding of 10) and the mode button the
// rest of the fields' row (after the 131 pixels of fields); each is 30 high.
// The accent fills the picker while it is armed and the mode button while
// it is held.
TEST_F(ColorEditTest, ThePickerAndModeButtonsFillTheirRowsAndLightWithTheAccent)
{
    OpenAndSettle();
    ASSERT_NE(Popup(), nullptr);
    auto lit = [this] {
        const ImGuiWindow* popup = Popup();
        EXPECT_NE(popup, nullptr) << "the colour editor is not drawn";
        const ImU32 accent = Packed((*gKitColorTable)[KitColor_Accent]);
        return popup == nullptr ? ImRect() : OpaqueBounds(ShapeVertices(popup->DrawList, accent));
    };
    EXPECT_FALSE(Drawn(lit()));
    const ImVec2 pos = Popup()->Pos;
    Click(OnPicker());
    Frames(30);
    ExpectNear(lit(), ImRect(pos + ImVec2(160.5f, 255.5f), pos + ImVec2(209.5f, 284.5f)));

    Click(OnPicker());  // armed, a click on the popup changes nothing
    Record().Eyedropper = false;
    Frames(30);
    EXPECT_FALSE(Drawn(lit()));
    Ui.MoveMouse(OnModeButton());
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(30);
    ExpectNear(lit(), ImRect(pos + ImVec2(151.5f, 299.5f), pos + ImVec2(209.5f, 328.5f)));
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frame();
}

TEST_F(ColorEditTest, TheFieldsBoxIsDrawnWithinTheRowFromTheFirstFrame)
{
    Frame();
    Record().Mode = ColorEditMode_Hex;  // never drawn in RGB before
    Click(Slot.GetCenter());
    for (int i = 0; i < 30; i++) {
        Frame();
        ImGuiWindow* popup = Popup();
        ASSERT_NE(popup, nullptr);
        ImRect frame_fills(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        const ImU32 col = Packed((*gKitColorTable)[KitColor_FrameBg]);
        for (const ImDrawVert& v : popup->DrawList->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == (col & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0)
                frame_fills.Add(v.pos);
        EXPECT_TRUE(popup->Rect().Contains(frame_fills)) << "frame " << i;
    }
}

TEST_F(ColorEditTest, ALabelOfAnotherKindDrawsNothingAndLongLabelsKeepTheirWindowName)
{
    Label = "Custom Accent Color";
    Frame();
    EXPECT_EQ(SlotAfter.Min, Slot.Min);
    EXPECT_EQ(SlotAfter.Max, Slot.Max);

    const std::string long_label(300, 'x');
    AddColorElement(*gElementRegistry, long_label, ImVec4(0, 1, 0, 1));
    Label = long_label.c_str();
    OpenAndSettle();
    ImGuiWindow* popup = ImGui::FindWindowByName((kColorEditPopupName + long_label).c_str());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Active);
}

// The library's conversion, which the colour editor and the sliders' shade
// use, negative hues included.
TEST(ColorConversion, HsvToRgbCases)
{
    struct Case {
        float h, s, v;
        float r, g, b;
    };
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0},
        {1, 1, 1, 1, 0, 0},              // a whole turn is hue 0
        {0.5f, 1, 1, 0, 1, 1},
        {1.0f / 3, 1, 0.5f, 0, 0.5f, 0},
        {0.3f, 0, 0.7f, 0.7f, 0.7f, 0.7f},  // no saturation: grey v
        {-0.25f, 1, 1, 1, 0, 1.5f},      // negative hues fall into the last case (v, p, q)
    };
    for (const Case& c : cases) {
        float r = -1, g = -1, b = -1;
        ImGui::ColorConvertHSVtoRGB(c.h, c.s, c.v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.h << " " << c.s << " " << c.v;
    }
}

}  // namespace
