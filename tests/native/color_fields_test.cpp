/*
 * Tests, one frame at a time, a channel field and a hexadecimal colour field drawn side by side:
 * where their frame and text land, when the channel field reports Clicked, and how hex text is
 * written into the colour while it is typed. Each test goes through the fixture's Frame, which
 * rebuilds one window holding both fields and stores the channel field's item and the hex field's
 * return value. Click and Play step the mouse and keys between frames, so a value read after them
 * reflects the last frame drawn.
 */
#include <cfloat>
#include <cstring>

#include <gtest/gtest.h>

#include "color_fields.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/text_script.h"
#include "support/text_vertices.h"
#include "text_field.h"

namespace {

// A channel field 43 wide at (100, 100) and, 20 pixels to its right, the
// hexadecimal field of a colour, 131 wide.
class ColorFieldsTest : public KitTest {
protected:
    // The channel text starts as "255" and the colour as opaque red, so the hex field shows FF0000
    // until it is edited.
    char Channel[kChannelTextSize] = "255";
    ImVec4 Color{1, 0, 0, 1};
    KitItem ChannelItem{};
    bool HexClicked = false;

    void SetUp() override
    {
        KitTest::SetUp();
        // (5, 5) lies outside the window at (100, 100), so neither field is hovered until a test
        // moves the mouse.
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(3);  // the atlas holds the text font
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("popup", ImVec2(100, 100), ImVec2(400, 200));
            ChannelItem = ChannelField("r_col", Channel, 43);
            KitSameLine(0, 20);
            HexClicked = HexColorField(&Color, false, 131);
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    void Play(const std::vector<TextStep>& steps)
    {
        PlayScript(Ui, steps, [this] { Frame(); });
    }
    // Press (one frame) and release; returns Clicked as reported in the press frame.
    bool Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        // Read in the press frame, before the release frame can change Clicked.
        const bool clicked = ChannelItem.Clicked;
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
        return clicked;
    }
    static ImRect TextBounds(ImRect within)
    {
        ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        // Only vertices in the text colour that lie inside `within` count; when none does, the box
        // keeps its inverted FLT_MAX corners.
        for (const ImDrawVert& v : TextVertices(WindowDrawList("popup"), Packed((*gKitColorTable)[KitColor_Text])))
            if (within.Contains(v.pos))
                box.Add(v.pos);
        return box;
    }
};

TEST_F(ColorFieldsTest, ChannelTextIsCentredWithoutAFrameAndHexTextStartsAfterItsPaddingInAFrame)
{
    Frame();
    // 43 wide from x 100 ends at 143; the hex field then starts 20 further, at 163, and ends at
    // 163 + 131 = 294.
    ExpectNear(ChannelItem.Bb, ImRect(100, 100, 143, 130));
    const ImRect hex(163, 100, 294, 130);
    // The only fill of the frame colour is the hexadecimal field's (its
    // opaque vertices lie half a pixel inside, the fringe fades outward).
    ExpectNear(DrawnBounds(Packed((*gKitColorTable)[KitColor_FrameBg])), ImRect(163.5f, 100.5f, 293.5f, 129.5f));

    const ImRect number = TextBounds(ChannelItem.Bb);
    ASSERT_TRUE(Drawn(number));
    // The centre of 100..143 is 121.5.
    EXPECT_NEAR((number.Min.x + number.Max.x) * 0.5f, 121.5f, 1.5f) << "255 centred";
    EXPECT_NEAR((number.Min.y + number.Max.y) * 0.5f, 115, 2);

    const ImRect digits = TextBounds(hex);
    ASSERT_TRUE(Drawn(digits));
    // 163 plus the 10 pixels of padding puts the first digit at 173.
    EXPECT_GE(digits.Min.x, 173);
    EXPECT_LT(digits.Min.x, 175) << "FF0000 from 10 pixels inside the left edge";
}

TEST_F(ColorFieldsTest, ClickedSaysTheFieldWasBeingEditedAsOfThePreviousCall)
{
    Ui.MoveMouse(ImVec2(120, 115));
    Frames(3);
    EXPECT_FALSE(ChannelItem.Clicked) << "hovered only";

    // Clicked is false in the press frame itself and true once the release frame has run.
    EXPECT_FALSE(Click(ImVec2(120, 115))) << "the click frame itself";
    EXPECT_TRUE(ChannelItem.Clicked);
    Play({Keys(ImGuiKey_Escape)});
    Frame();
    EXPECT_FALSE(ChannelItem.Clicked) << "after Escape";

    Click(ImVec2(120, 115));
    Play({Keys(ImGuiKey_Enter)});
    // After Enter, Clicked stays true for one more frame and is false on the next.
    EXPECT_TRUE(ChannelItem.Clicked) << "once more after Enter";
    Frame();
    EXPECT_FALSE(ChannelItem.Clicked);
}

TEST_F(ColorFieldsTest, HexTextIsReadBackWhileItIsEdited)
{
    Ui.MoveMouse(ImVec2(200, 115));
    Frame();
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    // While the button is still held the hex field returns false; it returns true in the release
    // frame.
    EXPECT_FALSE(HexClicked);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frame();
    EXPECT_TRUE(HexClicked);

    Play({Keys(ImGuiMod_Ctrl | ImGuiKey_A), Type("12")});
    Frame();
    // The colour changes without Enter: "12" replaces all the text, red becomes 0x12, and the
    // missing digits read as F, so green and blue are 1.
    EXPECT_EQ(Color.x, 0x12 / 255.0f);
    EXPECT_EQ(Color.y, 1) << "padded with F";
    EXPECT_EQ(Color.z, 1);

    Play({Keys(ImGuiMod_Ctrl | ImGuiKey_A), Type("#00ff00"), Keys(ImGuiKey_Enter)});
    Frame();
    EXPECT_EQ(Color.x, 0);
    EXPECT_EQ(Color.y, 1);
    EXPECT_EQ(Color.z, 0);
    EXPECT_EQ(Color.w, 1);
    // Once Enter has ended the edit, the hex field no longer returns true.
    EXPECT_FALSE(HexClicked);
}

}  // namespace
