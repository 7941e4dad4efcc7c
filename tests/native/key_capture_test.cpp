/*
 * Each test drives the key-selection box and the two-half mode switch through a headless UI, one
 * frame at a time. It changes Key or Mode directly, or by simulated clicks and keys, draws frames,
 * then checks the bound values, the box's Waiting flag and how many white glyphs the window drew.
 * Controls are found again through animation records keyed by the ids from the last frame. Waiting
 * starts only after a release over the box, so cases end it by hand before the next one.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "key_capture.h"
#include "kit_colors.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

// The two controls stacked in a plain window, as the key-binding window holds them.
class KeyCaptureTest : public KitTest {
protected:
    int Key = 0;
    int Mode = 0;
    // Box and Switch keep the items from the last drawn frame, so their rectangles and ids are
    // only as fresh as that frame.
    KitItem Box{};
    KitItem Switch{};
    bool DrawSwitch = true;

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
        Frames(2);  // the window exists, the atlas holds the text font
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("keybind", ImVec2(100, 100), ImVec2(300, 200));
            Box = KeySelectBox("key_select", &Key);
            if (DrawSwitch)
                Switch = KeyModeSwitch("mode_select", &Mode);
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // The press and the release each get their own frame, so a control that reacts on release sees
    // it in the second frame.
    void Click(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
    }
    KeySelectAnim& BoxRecord() { return FindAnimRecord<KeySelectAnim>(Box.Id); }
    KeyModeAnim& SwitchRecord() { return FindAnimRecord<KeyModeAnim>(Switch.Id); }
    // The mouse then leaves the box so later frames do not hover it; a failed ASSERT here returns
    // from this helper only, not from the calling test.
    void StartWaiting()
    {
        Click(Box.Bb.GetCenter());
        Ui.MoveMouse(ImVec2(5, 5));
        ASSERT_TRUE(BoxRecord().Waiting);
    }
    // Glyph vertices of the box's white text.
    int TextGlyphVertices()
    {
        // Each drawn glyph is one quad of four vertices, so "..." gives 12 and "F5" gives 8.
        return static_cast<int>(TextVertices(WindowDrawList("keybind"), IM_COL32_WHITE).size());
    }
};

TEST_F(KeyCaptureTest, WaitingStartsWhenTheButtonIsReleasedOverTheBox)
{
    DrawSwitch = false;
    Frame();
    EXPECT_EQ(TextGlyphVertices(), 3 * 4);  // "..." for no key
    Key = ImGuiKey_F5;
    Frame();
    EXPECT_EQ(TextGlyphVertices(), 2 * 4);  // "F5"

    Ui.MoveMouse(Box.Bb.GetCenter());
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_FALSE(BoxRecord().Waiting);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
    Frame();
    EXPECT_TRUE(BoxRecord().Waiting);
    EXPECT_EQ(TextGlyphVertices(), 2 * 4);  // the text follows from the next frame
    Frame();
    EXPECT_EQ(TextGlyphVertices(), 3 * 4);
    EXPECT_EQ(Key, ImGuiKey_F5);
    EXPECT_GT(BoxRecord().T, 0.0f);

    // A release outside the box starts nothing.
    BoxRecord().Waiting = false;
    Click(ImVec2(Box.Bb.Max.x + 1, Box.Bb.GetCenter().y));
    EXPECT_FALSE(BoxRecord().Waiting);
}

// A key set from outside the named range (the registry holds any integer)
// has no name to show and must not be read past the name table.
TEST_F(KeyCaptureTest, AKeyOutsideTheNamedRangeShowsAsUnbound)
{
    DrawSwitch = false;
    // Two values lie below the named range (-1 and one below Tab) and two at or past its end.
    for (const int key : {-1, ImGuiKey_Tab - 1, static_cast<int>(ImGuiKey_NamedKey_END), 100000}) {
        Key = key;
        Frame();
        EXPECT_EQ(TextGlyphVertices(), 3 * 4) << key;  // "..."
        EXPECT_EQ(Key, key) << "showing it changes nothing";
    }
}

TEST_F(KeyCaptureTest, OneFramesScanKeepsTheHighestCodeUnlessEscapeClearsIt)
{
    struct Case {
        const char* Name;
        std::vector<ImGuiKey> Pressed;
        int Expected;  // -1: still waiting, key unchanged
    };
    // F5 has a higher code than A and Tab, so it is the one kept; with Ctrl's modifier pressed the
    // stored code is the reserved modifier code, 662, above LeftCtrl.
    const Case cases[] = {
        {"escape clears", {ImGuiKey_Escape}, 0},
        {"one key", {ImGuiKey_A}, ImGuiKey_A},
        {"the highest code wins", {ImGuiKey_F5, ImGuiKey_A, ImGuiKey_Tab}, ImGuiKey_F5},
        {"escape wins over a letter", {ImGuiKey_Z, ImGuiKey_Escape}, 0},
        {"ctrl with its modifier stores the modifier code", {ImGuiKey_LeftCtrl, ImGuiMod_Ctrl},
         ImGuiKey_ReservedForModCtrl},
        {"the last code outlives escape", {ImGuiKey_Escape, ImGuiMod_Super}, ImGuiKey_ReservedForModSuper},
        {"nothing pressed", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from Space, so a case that binds nothing is seen as Key unchanged.
        Key = ImGuiKey_Space;
        StartWaiting();
        for (ImGuiKey k : c.Pressed)
            Ui.Key(k, true);
        Frame();
        for (ImGuiKey k : c.Pressed)
            Ui.Key(k, false);
        EXPECT_EQ(Key, c.Expected < 0 ? ImGuiKey_Space : c.Expected);
        EXPECT_EQ(BoxRecord().Waiting, c.Expected < 0);
        // A second frame lets the releases pass before the next case, and Waiting is then cleared
        // directly on the record.
        Frame();
        BoxRecord().Waiting = false;
    }
}

TEST_F(KeyCaptureTest, TheNextLeftClickAnywhereBindsMouseOne)
{
    DrawSwitch = false;
    StartWaiting();
    // Three frames with no input show that waiting lasts until something is pressed.
    Frames(3);
    EXPECT_TRUE(BoxRecord().Waiting);
    // The click lands 20 pixels below the box, outside it.
    Click(ImVec2(Box.Bb.GetCenter().x, Box.Bb.Max.y + 20));
    EXPECT_EQ(Key, ImGuiKey_MouseLeft);
    EXPECT_FALSE(BoxRecord().Waiting);
    // The space draws no quad, so "Mouse 1" counts six glyphs.
    EXPECT_EQ(TextGlyphVertices(), 6 * 4);  // "Mouse 1"

    // On the box the press binds too.
    Key = 0;
    StartWaiting();
    // On the box the key is bound in the frame of the press, before any release.
    Ui.MoveMouse(Box.Bb.GetCenter());
    Ui.MouseButton(ImGuiMouseButton_Left, true);
    Frame();
    EXPECT_EQ(Key, ImGuiKey_MouseLeft);
    Ui.MouseButton(ImGuiMouseButton_Left, false);
}

TEST_F(KeyCaptureTest, ModeHalvesSplitAtTheItemSpacingAndTheGapChangesNothing)
{
    const ImRect bb = Switch.Bb;
    const float c = (bb.Min.x + bb.Max.x) / 2;
    // The halves are split by a gap 2 * g wide centred on c; a click in it leaves Mode as it was.
    const float g = gKitState->Style.ItemSpacing.x / 2;
    ASSERT_GT(g, 0.0f);
    const float y = bb.GetCenter().y;
    struct Case {
        const char* Name;
        ImVec2 At;
        int Before;
        int After;
    };
    // Before differs from After wherever the click should switch halves; the gap centre is tried
    // with both modes to show it keeps either one.
    const Case cases[] = {
        {"left half", ImVec2(bb.Min.x + 10, y), 1, 0},
        {"left edge inclusive", bb.Min, 1, 0},
        {"right end of the left half exclusive", ImVec2(c - g, y), 1, 1},
        {"gap centre", ImVec2(c, y), 0, 0},
        {"gap centre", ImVec2(c, y), 1, 1},
        {"right half start", ImVec2(c + g, y), 0, 1},
        {"right half", ImVec2(bb.Max.x - 10, y), 0, 1},
        {"right edge exclusive", ImVec2(bb.Max.x, y), 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        Mode = k.Before;
        Click(k.At);
        EXPECT_EQ(Mode, k.After);
    }
}

TEST_F(KeyCaptureTest, ModeHalvesAnimateTowardTheSelectedHalf)
{
    const ImVec4& frame = (*gKitColorTable)[KitColor_FrameBg];
    const ImVec4& text = (*gKitColorTable)[KitColor_Text];
    EXPECT_EQ(SwitchRecord().RightColor.x, text.x);  // starts at the text colour
    Mode = 1;
    Frame();
    // 8 / 60 is one frame's step at speed 8 when frames run at 60 a second.
    const float step = SwitchRecord().RightT;
    EXPECT_NEAR(step, 8.0f / 60.0f, 1e-3f);
    // At that step RightT reaches 1 within eight frames, and the expectations below need it
    // clamped at exactly 1.
    Frames(60);
    const KeyModeAnim& anim = SwitchRecord();
    EXPECT_EQ(anim.RightT, 1.0f);
    EXPECT_EQ(anim.LeftT, 0.0f);
    EXPECT_NEAR(anim.RightColor.x, frame.x, 1e-3f);
    EXPECT_NEAR(anim.RightColor.z, frame.z, 1e-3f);
    EXPECT_NEAR(anim.LeftColor.x, text.x, 1e-3f);
}

}  // namespace
