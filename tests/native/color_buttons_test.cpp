#include <gtest/gtest.h>

#include "color_buttons.h"
#include "support/kit_fixture.h"
#include "widget_anim_map.h"

namespace {

// A picker toggle and a text button, 100 x 30 each, stacked at (100, 100)
// and (100, 134) in a window 100 wide; frames at 60 per second.
class ColorButtonsTest : public KitTest {
protected:
    bool Selected = false;
    KitItem Toggle{}, Text{};

    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("popup", ImVec2(100, 100), ImVec2(100, 200));
            Toggle = IconToggleButton("##picker", Selected);
            Text = TextButton("RGB");
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    IconToggleAnim& ToggleRecord() { return FindAnimRecord<IconToggleAnim>(Toggle.Id); }
    TextButtonAnim& TextRecord() { return FindAnimRecord<TextButtonAnim>(Text.Id); }
};

TEST_F(ColorButtonsTest, TheToggleReportsAClickInThatFrameOnlyAndFillsByTheCallersFlag)
{
    Ui.MoveMouse(ImVec2(150, 115));
    Frame();
    EXPECT_EQ(Toggle.Size, ImVec2(100, 30));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_TRUE(Toggle.Clicked);
    Frame();
    EXPECT_FALSE(Toggle.Clicked) << "held, not clicked again";
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(30);
    EXPECT_EQ(ToggleRecord().T, 0) << "a click does not fill it";

    Selected = true;
    Frames(7);
    EXPECT_LT(ToggleRecord().T, 1);
    Frames(2);
    EXPECT_EQ(ToggleRecord().T, 1) << "filled in an eighth of a second";
}

TEST_F(ColorButtonsTest, TheTextButtonFlashesOnAClickAndStaysLitWhileHeld)
{
    Ui.MoveMouse(ImVec2(150, 145));
    Frame();
    EXPECT_EQ(Text.Bb.Min, ImVec2(100, 134));  // the library's item spacing
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_TRUE(Text.Clicked);
    Frames(60);
    EXPECT_EQ(TextRecord().T, 1) << "held down";

    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(9);
    EXPECT_EQ(TextRecord().T, 0) << "released, it fades out";

    // A click alone: up to full and back.
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    float peak = 0;
    for (int i = 0; i < 30; i++) {
        Frame();
        peak = ImMax(peak, TextRecord().T);
    }
    EXPECT_GE(peak, 0.99f);
    EXPECT_EQ(TextRecord().T, 0);
    EXPECT_EQ(TextRecord().Pulse, 0);
}

}  // namespace
