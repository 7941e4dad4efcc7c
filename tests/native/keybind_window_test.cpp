#include <cstdio>

#include <gtest/gtest.h>

#include "checkbox_anim.h"
#include "element_checkbox.h"
#include "element_registry.h"
#include "kit_checkbox.h"
#include "popup_names.h"
#include "support/kit_fixture.h"
#include "widget_anim_map.h"

namespace {

// Two rows in a plain window at (100, 100), 300 wide: the first bound to an
// element whose key binding is enabled, so its gear box (345, 100)-(360, 115)
// opens the key-binding window; the second a plain switch below it.
class KeybindWindowTest : public KitTest {
protected:
    KitItem Bound{};
    KitItem Other{};

    void SetUp() override
    {
        KitTest::SetUp();
        AddBoolElement(*gElementRegistry, "Bound", false);
        AddBoolElement(*gElementRegistry, "Other", false);
        Element().KeybindEnabled = true;
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(2);
    }
    BoolElement& Element(const char* label = "Bound")
    {
        return std::get<BoolElement>(gElementRegistry->Elements.at(label));
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("rows", ImVec2(100, 100), ImVec2(300, 200));
            Bound = ElementCheckbox("Bound");
            Other = ElementCheckbox("Other");
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // The mouse rests a frame before the press: the window's hover state is
    // the one it had when last drawn.
    void Press(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
    }
    void Release()
    {
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
    }
    void Click(ImVec2 at)
    {
        Press(at);
        Release();
    }
    CheckboxAnim& Record() { return FindAnimRecord<CheckboxAnim>(Bound.Id); }
    ImGuiWindow* Popup()
    {
        char name[32];
        std::snprintf(name, sizeof(name), "%s%u", kKeybindPopupName, Bound.Id);
        return ImGui::FindWindowByName(name);
    }
    bool PopupDrawn()
    {
        ImGuiWindow* popup = Popup();
        return popup != nullptr && popup->Active;
    }
};

TEST_F(KeybindWindowTest, TheGearOpensTheWindowItsControlsEditTheBindingAnOutsideClickClosesIt)
{
    const ImVec2 gear(352, 107);
    Click(gear);
    EXPECT_TRUE(Record().PopupOpen);
    EXPECT_FALSE(Element().Value) << "the gear box never flips the switch";
    Frames(30);
    EXPECT_EQ(Record().PopupT, 1.0f);
    ASSERT_TRUE(PopupDrawn());

    // It hangs centred under the gear box, 170 wide, sliding to 10 pixels
    // below the row (the library truncates a window's position).
    ImGuiWindow* popup = Popup();
    EXPECT_NEAR(Record().PopupSlide, 10, 1e-3f);
    EXPECT_EQ(popup->Pos.x, IM_TRUNC(352.5f - 85));
    EXPECT_EQ(popup->Pos.y, IM_TRUNC(115 + Record().PopupSlide));
    EXPECT_EQ(popup->Size.x, 170);
    const ImVec2 inner = popup->Pos + ImVec2(10, 10);  // its padding
    const ImVec2 key_box = inner + ImVec2(75, 15);      // 150 x 30
    const ImVec2 hold = inner + ImVec2(115, 40 + 15);   // right half of the mode switch

    // Capture: the box waits from the release over it; the next key is bound.
    Click(key_box);
    Ui.MoveMouse(ImVec2(5, 5));
    Ui.Key(ImGuiKey_F5, true);
    Frame();
    Ui.Key(ImGuiKey_F5, false);
    Frame();
    EXPECT_EQ(Element().Bind.Key, ImGuiKey_F5);
    EXPECT_TRUE(Record().PopupOpen);

    // Mode: a click on "Hold"; a click on the window keeps it open.
    Click(hold);
    EXPECT_EQ(Element().Bind.Mode, 1);
    EXPECT_TRUE(Record().PopupOpen);
    EXPECT_FALSE(Element().Value);

    // A click on another row closes it (and flips that row); it fades out.
    Click(Other.Bb.Min + ImVec2(20, 5));
    EXPECT_FALSE(Record().PopupOpen);
    EXPECT_TRUE(Element("Other").Value);
    Frames(30);
    EXPECT_EQ(Record().PopupT, 0.0f);
    EXPECT_FALSE(PopupDrawn());

    // A second click on the gear closes it as well.
    Click(gear);
    Frames(5);
    EXPECT_TRUE(PopupDrawn());
    Click(gear);
    EXPECT_FALSE(Record().PopupOpen);
    EXPECT_EQ(Element().Bind.Key, ImGuiKey_F5);
    EXPECT_FALSE(Element().Value);
}

}  // namespace
