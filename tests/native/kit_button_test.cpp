#include <gtest/gtest.h>

#include "kit_button.h"
#include "kit_colors.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "widget_anim_map.h"

namespace {

// One button across a plain 300-wide window at (100, 100): (100, 100)-(400, 130).
class KitButtonTest : public KitTest {
protected:
    KitItem Button{};
    int Clicks = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(2);
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("buttons", ImVec2(100, 100), ImVec2(300, 200));
            Button = KitButton("Clean Now##cleanup");
            Clicks += Button.Clicked ? 1 : 0;
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    ButtonAnim& Record() { return FindAnimRecord<ButtonAnim>(Button.Id); }
};

TEST_F(KitButtonTest, HoverLightsAPressFlashesAndHoldingKeepsItDark)
{
    EXPECT_EQ(Button.Bb.Min, ImVec2(100, 100));
    EXPECT_EQ(Button.Bb.Max, ImVec2(400, 130));

    // A press before the highlight has risen ends its flash in the same frame.
    Ui.MoveMouse(ImVec2(200, 110));
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Record().Flash, 0);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(20);
    EXPECT_EQ(Record().Hover, 1.0f);
    EXPECT_NEAR(Record().TextColor.x, 1.0f, 1e-2f);  // the label whitens

    // Lit: a press drops the highlight, and held down it stays dark.
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frames(40);
    EXPECT_EQ(Clicks, 2) << "a click counts in the frame of the press only";
    EXPECT_EQ(Record().Hover, 0.0f);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frames(20);
    EXPECT_EQ(Record().Hover, 1.0f);

    // Only the text before "##" is drawn: "Clean Now" is 8 glyphs.
    const ImU32 label = Packed(Record().TextColor);
    EXPECT_EQ(TextVertices(WindowDrawList("buttons"), label).size(), 8u * 4);
}

// Below the animation speed's frame rate an unclamped step would overshoot
// the colour and the highlight further every frame.
TEST(KitButtonSlowFrames, PressingAtFiveFramesASecondStaysInRange)
{
    ResetProgramState();
    HeadlessUi ui(ImVec2(800, 600), 1.0f / 5);
    KitItem button;
    ui.MoveMouse(ImVec2(50, 15));
    for (int i = 0; i < 40; i++) {
        ui.MouseButton(ImGuiMouseButton_Left, i % 4 == 0);
        ui.Frame([&] {
            BeginTestWindow("slow", ImVec2(0, 0), ImVec2(300, 100));
            button = KitButton("slow");
            ImGui::End();
        });
        const ButtonAnim& record = FindAnimRecord<ButtonAnim>(button.Id);
        ASSERT_GE(record.Hover, 0) << i;
        ASSERT_LE(record.Hover, 1) << i;
        for (float c : {record.TextColor.x, record.TextColor.y, record.TextColor.z, record.TextColor.w}) {
            ASSERT_GE(c, 0) << i;
            ASSERT_LE(c, 1) << i;
        }
    }
}

}  // namespace
