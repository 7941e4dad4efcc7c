#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_scrollbar.h"
#include "kit_style.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/kit_window_scene.h"
#include "widget_anim_map.h"

namespace {

// The list fills a 300 x 200 window with 1000 pixels of rows: at scale 1 its
// bar's frame is the right 10 pixels, the track 12 in from the edge and the
// ends, 176 long, with a grab of 176 x 200 / 1000 pixels.
constexpr ImRect kTrack{278, 12, 288, 188};
constexpr float kTrackLen = 176;
constexpr float kGrab = kTrackLen * 200 / 1000;
constexpr float kRange = 800;
constexpr ImVec2 kOutside{600, 600};

class KitScrollbarTest : public KitSceneTest {
protected:
    void SetUp() override
    {
        KitSceneTest::SetUp();
        ImGui::GetStyle().AntiAliasedFill = false;  // shapes end exactly on their edges
        ImGui::GetStyle().AntiAliasedLines = false;
    }

    ScrollbarAnim& Bar(ImGuiWindow* window)
    {
        return FindAnimRecord<ScrollbarAnim>(ImGui::GetWindowScrollbarID(window, ImGuiAxis_Y));
    }
    static ImRect Track() { return DrawnBounds(Packed((*gKitColorTable)[KitColor_PopupBg])); }
    static ImRect Grab() { return DrawnBounds(Packed((*gKitColorTable)[KitColor_Accent])); }
    static ImRect Outline() { return DrawnBounds(Packed((*gKitColorTable)[KitColor_Border])); }

    // Holds the view where it is put: with the mouse away the window does not
    // take the eased path, so nothing moves it back.
    void HoldViewAt(float y)
    {
        Ui.MoveMouse(kOutside);
        Frames(2);
        Scene.List->Scroll.y = y;
        Frames(60);
    }

    void Press(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frames(1);
        Ui.MouseButton(0, true);
        Frames(1);
    }
    void Release()
    {
        Ui.MouseButton(0, false);
        Frames(1);
    }
};

TEST_F(KitScrollbarTest, BarSitsInsideTheReservedRoomWithAGrabOffItsEnds)
{
    Frames(90);
    ExpectNear(Track(), kTrack);
    ExpectNear(Outline(), kTrack);
    ExpectNear(Grab(), ImRect(kTrack.Min.x, kTrack.Min.y + 1, kTrack.Max.x, kTrack.Min.y + kGrab - 1));
    EXPECT_EQ(GetKitStyle().ScrollbarRounding, 5);
}

// A horizontal bar lies along the bottom, moved up by the padding; its grab
// runs the full length it is given and keeps a pixel off its top and bottom.
TEST_F(KitScrollbarTest, HorizontalBarKeepsItsGrabOffItsTopAndBottom)
{
    Scene.Rows = 5;
    Scene.ListFlags = ImGuiWindowFlags_HorizontalScrollbar;
    Scene.BeforeRows = [] { KitDummy(ImVec2(600, 10)); };
    Frames(90);
    ASSERT_TRUE(Scene.List->ScrollbarX);
    ASSERT_FALSE(Scene.List->ScrollbarY);
    const ImRect track(12, 178, 288, 188);
    ExpectNear(Track(), track);
    ExpectNear(Grab(), ImRect(track.Min.x, track.Min.y + 1, track.Min.x + 276 * 300 / 600, track.Max.y - 1));
}

TEST_F(KitScrollbarTest, BarFadesInWhenTheWindowFirstOverflows)
{
    Scene.Rows = 5;
    Frames(3);
    Scene.Rows = 50;
    int frames = 0;
    const float visible = FramesUntilNonZero([&] { return Bar(Scene.List).VisibleT; }, 3, &frames);
    EXPECT_FLOAT_EQ(visible, 8.0f / 60.0f);
    Frames(6);
    EXPECT_LT(Bar(Scene.List).VisibleT, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Bar(Scene.List).VisibleT, 1.0f) << "an eighth of a second";
}

TEST_F(KitScrollbarTest, WindowThatFitsDrawsNoBarWhileItFadesOut)
{
    Scene.ListFlags = ImGuiWindowFlags_AlwaysVerticalScrollbar;  // the bar stays, with nothing to scroll
    Frames(30);
    Scene.Rows = 5;
    Frames(3);
    EXPECT_GT(Bar(Scene.List).VisibleT, 0);
    EXPECT_LT(Bar(Scene.List).VisibleT, 1);
    EXPECT_FALSE(Drawn(Track()));
    EXPECT_FALSE(Drawn(Grab()));
    Frames(60);
    EXPECT_NEAR(AnimOf(Scene.List).ScrollbarWidth, 0, 0.01) << "no room is kept for a bar with nothing to scroll";
}

TEST_F(KitScrollbarTest, GrabGivesWayAgainstThePassedEnd)
{
    struct Case {
        float View;
        ImRect Grab;
    };
    const float bottom_start = kTrack.Min.y + (kTrackLen - kGrab);
    const Case cases[] = {
        {-20, {kTrack.Min.x, kTrack.Min.y + 1, kTrack.Max.x, kTrack.Min.y + kGrab - 21}},
        {kRange + 20, {kTrack.Min.x, bottom_start + 21, kTrack.Max.x, kTrack.Max.y - 1}},
    };
    Frames(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.View);
        HoldViewAt(c.View);
        ASSERT_EQ(ScrollY(), c.View);
        ExpectNear(Grab(), c.Grab);
    }
}

TEST_F(KitScrollbarTest, SquashedSmallGrabNeverTurnsInsideOut)
{
    Scene.Rows = 500;  // the grab is at its minimum length, 12
    Frames(60);
    HoldViewAt(-20);
    EXPECT_FALSE(Drawn(Grab()));
    EXPECT_TRUE(Drawn(Track()));
}

TEST_F(KitScrollbarTest, DraggedGrabMovesTheViewAtOnceAndLeavesItThere)
{
    Frames(60);
    Press(ImVec2(283, 30));
    EXPECT_EQ(ScrollY(), 0) << "taking the grab does not move it";
    Ui.MoveMouse(ImVec2(283, 80));
    Frames(1);
    const float expected = std::trunc(kRange * 50 / (kTrackLen - kGrab));
    EXPECT_NEAR(ScrollY(), expected, 1);
    const float dragged = ScrollY();
    const float eased_grab = Bar(Scene.List).GrabPos;
    Frames(1);
    EXPECT_GT(Bar(Scene.List).GrabPos, eased_grab) << "the drawn grab glides after the view";
    Release();
    Frames(30);
    EXPECT_EQ(ScrollY(), dragged);
}

// A wheel target still being eased toward is dropped once the bar is taken:
// after the drag the view stays where it was left.
TEST_F(KitScrollbarTest, TakingTheBarDropsAPendingWheelTarget)
{
    Ui.MoveMouse(ImVec2(283, 30));
    Frames(60);
    Ui.Wheel(0, -1);
    Frames(1);
    ASSERT_GT(ScrollY(), 0);
    ASSERT_LT(Scene.List->ScrollTarget.y, FLT_MAX) << "the wheel's target is still pending";
    Ui.MouseButton(0, true);
    Frames(1);
    Ui.MoveMouse(ImVec2(283, 120));
    Frames(1);
    const float dragged = ScrollY();
    EXPECT_GT(dragged, 200);
    Release();
    Frames(60);
    EXPECT_EQ(ScrollY(), dragged);
}

TEST_F(KitScrollbarTest, ClickBesideTheGrabPagesAndShiftClickSeeks)
{
    Frames(60);
    Press(ImVec2(283, 150));  // below the grab
    EXPECT_EQ(ScrollY(), 200) << "one page: the visible height";
    Frames(5);
    EXPECT_EQ(ScrollY(), 200) << "no repeat before the key-repeat delay";
    Frames(60);
    EXPECT_EQ(ScrollY(), 600) << "held, it pages on until the grab reaches the mouse";
    Release();
    Press(ImVec2(283, 14));  // above it
    EXPECT_EQ(ScrollY(), 400);
    Release();

    Ui.Key(ImGuiMod_Shift, true);
    Frames(1);
    Press(ImVec2(283, 150));
    const float clicked = (150 - kTrack.Min.y) / kTrackLen;
    const float h = kGrab / kTrackLen;
    EXPECT_NEAR(ScrollY(), std::trunc(kRange * (clicked - h * 0.5f) / (1 - h)), 1) << "the grab's centre goes to the click";
    Release();
    Ui.Key(ImGuiMod_Shift, false);
}

TEST_F(KitScrollbarTest, WindowWithoutWheelScrollingStillScrollsByItsBar)
{
    Scene.ListFlags = ImGuiWindowFlags_NoScrollWithMouse;
    Frames(60);
    Press(ImVec2(283, 150));
    EXPECT_EQ(ScrollY(), 200);
    Release();
}

// Bars of very short windows: a frame below the font size plus twice the
// frame padding shows faded and takes no drag; one no taller than the font
// is not there at all, and neither is one whose padding leaves no track.
TEST_F(KitScrollbarTest, ShortFramesFadeThenVanish)
{
    struct Case {
        float Height;
        ImVec2 Padding;
        bool Drawn;
    };
    const Case cases[] = {
        {17, {2, 2}, true},
        {13, {2, 2}, false},
        {24, {12, 12}, false},
    };
    Scene.Rows = 0;  // the list itself does not scroll
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Height);
        ImGuiWindow* short_child = nullptr;
        Scene.BeforeRows = [&] {
            KitPushStyleVar(KitStyleVar_ScrollbarPadding, c.Padding);
            BeginKitChild("short", ImVec2(200, c.Height), ImVec2(0, 0), ImVec2(0, 0), 0);
            short_child = ImGui::GetCurrentWindow();
            for (int i = 0; i < 5; i++)
                KitDummy(ImVec2(10, 20));
            EndKitChild();
            KitPopStyleVar(1);
        };
        Ui.MoveMouse(kOutside);
        Frames(30);
        ASSERT_TRUE(short_child->ScrollbarY);
        EXPECT_EQ(Drawn(Track()), c.Drawn);
        Press(ImVec2(200 - c.Padding.x - 5, c.Height * 0.5f));
        Ui.MoveMouse(ImVec2(200 - c.Padding.x - 5, c.Height));
        Frames(1);
        EXPECT_EQ(short_child->Scroll.y, 0) << "no drag";
        EXPECT_FALSE(std::isnan(Bar(short_child).GrabPos));
        Release();
    }
}

}  // namespace
