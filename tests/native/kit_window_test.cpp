#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animate.h"
#include "kit_child_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_scrollbar.h"
#include "kit_style.h"
#include "kit_window.h"
#include "support/draw_inspect.h"
#include "support/kit_fixture.h"
#include "support/kit_window_scene.h"
#include "ui_state.h"
#include "widget_anim_map.h"

namespace {

constexpr ImVec2 kOverList{100, 100};
constexpr ImVec2 kOutside{600, 600};
constexpr float kReserved = 22;  // bar 10 + spacing 0 + padding 12 at scale 1
constexpr float kMargin = 20;
constexpr float kWheelStep = 65;  // five lines of the 13-pixel built-in font

class KitWindowTest : public KitSceneTest {
protected:
    // Runs frames until the list's view has stopped moving for a while.
    void Settle() { Frames(90); }
    void ScrollListTo(float y)
    {
        ImGui::SetScrollY(Scene.List, y);
        Settle();
        ASSERT_EQ(ScrollY(), y);
    }
    // Scroll.y frame by frame over `count` frames.
    std::vector<float> Track(int count)
    {
        std::vector<float> seen;
        for (int i = 0; i < count; i++) {
            Frames(1);
            seen.push_back(ScrollY());
        }
        return seen;
    }
};

TEST_F(KitWindowTest, ScrollbarRoomEasesInWhileContentOverflowsAndOutWhenItFits)
{
    Scene.Rows = 5;
    Frames(3);
    EXPECT_EQ(AnimOf(Scene.List).ScrollbarWidth, 0);
    EXPECT_EQ(Scene.List->InnerRect.Max.x, 300);

    Scene.Rows = 50;
    int frames = 0;
    float width = FramesUntilNonZero([&] { return AnimOf(Scene.List).ScrollbarWidth; }, 4, &frames);
    ASSERT_LE(frames, 3) << "the room starts to open within a frame of the overflow being measured";
    const float k = AnimStep(16);
    EXPECT_FLOAT_EQ(width, kReserved * k);
    for (int i = 0; i < 5; i++) {
        const float expected = width + (kReserved - width) * k;
        Frames(1);
        width = AnimOf(Scene.List).ScrollbarWidth;
        EXPECT_FLOAT_EQ(width, expected) << "frame " << i;
    }
    Frames(60);
    EXPECT_NEAR(AnimOf(Scene.List).ScrollbarWidth, kReserved, 0.01);
    EXPECT_NEAR(Scene.List->InnerRect.Max.x, 300 - kReserved, 0.01);
    EXPECT_NEAR(Scene.List->ContentRegionRect.Max.x, 300 - kReserved, 0.01);
    EXPECT_NEAR(Scene.List->WorkRect.Max.x, 300 - kReserved, 0.01);

    Scene.Rows = 5;
    Frames(3);
    const float closing = AnimOf(Scene.List).ScrollbarWidth;
    EXPECT_LT(closing, kReserved - 0.01);
    Frames(60);
    EXPECT_NEAR(AnimOf(Scene.List).ScrollbarWidth, 0, 0.01);
    EXPECT_NEAR(Scene.List->InnerRect.Max.x, 300, 0.01);
}

TEST_F(KitWindowTest, WindowWithoutScrollbarReservesNothing)
{
    Scene.ListFlags = ImGuiWindowFlags_NoScrollbar;
    Frames(60);
    EXPECT_GT(Scene.List->ScrollMax.y, 0);
    EXPECT_EQ(AnimOf(Scene.List).ScrollbarWidth, 0);
    EXPECT_EQ(Scene.List->InnerRect.Max.x, 300);
}

// The room is the bar, the spacing before it and the padding beside it.
TEST_F(KitWindowTest, ReservationCountsTheBarItsSpacingAndItsPadding)
{
    KitStyle& style = GetKitStyle();
    style.ScrollbarSize = 8;
    style.ScrollbarSpacing = 4;
    style.ScrollbarPadding = ImVec2(5, 5);
    Frames(90);
    EXPECT_NEAR(AnimOf(Scene.List).ScrollbarWidth, 8 + 4 + 5, 0.01);
    EXPECT_NEAR(Scene.List->InnerRect.Max.x, 300 - 17, 0.01);
}

TEST_F(KitWindowTest, OneWheelNotchGlidesTowardItsTarget)
{
    Ui.MoveMouse(kOverList);
    Frames(3);
    Ui.Wheel(0, -1);
    const float k = AnimStep(16);
    float eased = 0;
    for (int i = 0; i < 40; i++) {
        Frames(1);
        eased += (kWheelStep - eased) * k;
        EXPECT_EQ(ScrollY(), std::round(eased)) << "frame " << i;
        if (i == 0) {
            EXPECT_NEAR(ScrollY() / kWheelStep, 0.27, 0.01) << "about 27 % of the way in the first frame";
        }
    }
    EXPECT_EQ(ScrollY(), kWheelStep);
    EXPECT_EQ(Scene.List->ScrollTarget.y, FLT_MAX) << "a reached target is spent";
}

// Past either end by the margin once the wheel stops at that end, then back.
TEST_F(KitWindowTest, FlickAtAnEndPassesItByTheMarginAndSpringsBack)
{
    struct Case {
        const char* Name;
        float Start;  // an end of the range
        float Wheel;
        float Far;    // where the flick turns
    };
    const Case cases[] = {
        {"bottom", 800, -1, 800 + kMargin},
        {"top", 0, +1, -kMargin},
    };
    Ui.MoveMouse(kOverList);
    Frames(3);
    ASSERT_EQ(Scene.List->ScrollMax.y, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScrollListTo(c.Start);
        Ui.Wheel(0, c.Wheel);
        const std::vector<float> seen = Track(120);
        EXPECT_EQ(seen[0], c.Start) << "the notch itself is held at the end";
        const float far = c.Wheel < 0 ? *std::max_element(seen.begin(), seen.end())
                                      : *std::min_element(seen.begin(), seen.end());
        EXPECT_EQ(far, c.Far);
        EXPECT_EQ(seen.back(), c.Start);
        EXPECT_TRUE(AnimOf(Scene.List).ClampScroll);
    }
}

TEST_F(KitWindowTest, SpringBackEndsWithinHalfAPixelOfAFractionalEnd)
{
    Scene.ListPadding = ImVec2(0, 0.25f);  // the range gains half a pixel
    Ui.MoveMouse(kOverList);
    Frames(3);
    const float end = Scene.List->ScrollMax.y;
    ASSERT_EQ(end - std::floor(end), 0.5f);
    ImGui::SetScrollY(Scene.List, end);
    Settle();
    ASSERT_NEAR(ScrollY(), end, 0.5);
    Ui.Wheel(0, -1);
    const std::vector<float> seen = Track(150);
    EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), end + kMargin, 0.5);
    // (The range itself moves by a pixel with the scroll: rows are placed on
    // whole pixels from a start that is not.)
    EXPECT_NEAR(seen.back(), Scene.List->ScrollMax.y, 0.5) << "the view came back instead of resting past the end";
    EXPECT_TRUE(AnimOf(Scene.List).ClampScroll);
}

// With nothing to scroll the view rests at both ends at once, yet a wheel
// turned over it never carries it past either, not even toward a target set
// by code (the wheel itself targets only windows that can scroll).
TEST_F(KitWindowTest, WindowWithNothingToScrollNeverPassesAnEnd)
{
    ImGuiWindow* lone = nullptr;
    auto frame = [&] {
        Ui.Frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(KitWindowScene::kHostSize);
            KitBegin("lone", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
            lone = ImGui::GetCurrentWindow();
            KitDummy(ImVec2(100, 50));
            ImGui::End();
        });
    };
    Ui.MoveMouse(kOverList);
    for (float wheel : {-1.0f, 1.0f}) {
        SCOPED_TRACE(wheel);
        for (int i = 0; i < 3; i++)
            frame();
        ASSERT_EQ(GImGui->HoveredWindow, lone);
        ASSERT_EQ(lone->ScrollMax.y, 0);
        ImGui::SetScrollY(lone, wheel < 0 ? 50.0f : -50.0f);
        Ui.Wheel(0, wheel);
        for (int i = 0; i < 60; i++) {
            frame();
            ASSERT_EQ(lone->Scroll.y, 0) << "frame " << i;
        }
    }
}

TEST_F(KitWindowTest, ReachedTargetIsNotReplayedWhenTheContentGrows)
{
    Ui.MoveMouse(kOverList);
    Frames(3);
    ScrollListTo(780);
    Ui.Wheel(0, -1);  // aims 45 past the end while the view is not yet there
    Settle();
    ASSERT_EQ(ScrollY(), 800);
    Scene.Rows = 60;
    Settle();
    EXPECT_EQ(Scene.List->ScrollMax.y, 1000);
    EXPECT_EQ(ScrollY(), 800);
}

struct CardCase {
    const char* Card;
    bool ParentScrolls;
};

void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.Card;
}

class KitWindowCardTest : public KitWindowTest, public testing::WithParamInterface<CardCase> {};

// A card takes no wheel and passes it to its parent, which must then scroll
// although the mouse is over the card; any other such child does not.
TEST_P(KitWindowCardTest, WheelOverTheChildScrollsItsParentOnlyForCards)
{
    const char* card = GetParam().Card;
    Scene.BeforeRows = [card] {
        ImGuiWindow* list = ImGui::GetCurrentWindow();
        KitBeginChildEx(card, list->GetID(card), ImVec2(200, 100), ImGuiChildFlags_None,
                        static_cast<ImGuiWindowFlags>(0xC000011Cu));
        KitDummy(ImVec2(10, 10));
        KitEndChild();
    };
    Ui.MoveMouse(ImVec2(50, 50));
    Frames(3);
    ASSERT_NE(GImGui->HoveredWindow, Scene.List);
    Ui.Wheel(0, -1);
    Settle();
    EXPECT_EQ(ScrollY(), GetParam().ParentScrolls ? kWheelStep : 0);
}

INSTANTIATE_TEST_SUITE_P(Children, KitWindowCardTest,
                         testing::Values(CardCase{"Actionscontent_child", true}, CardCase{"Actionsplain", false}));

TEST_F(KitWindowTest, NoScrollWithMouseKeepsTheViewOnTheEasedPath)
{
    Scene.ListFlags = ImGuiWindowFlags_NoScrollWithMouse;
    Ui.MoveMouse(kOverList);
    Frames(3);
    ImGui::SetScrollY(Scene.List, 300);
    Settle();
    EXPECT_EQ(ScrollY(), 0);
}

TEST_F(KitWindowTest, WindowNotUnderTheMouseKeepsItsScrollUntilItIsAgain)
{
    Ui.MoveMouse(kOverList);
    Frames(3);
    ScrollListTo(500);
    Ui.MoveMouse(kOutside);
    Scene.Rows = 15;  // the range shrinks to 100
    Settle();
    EXPECT_EQ(Scene.List->ScrollMax.y, 100);
    EXPECT_EQ(ScrollY(), 500);
    Ui.MoveMouse(kOverList);
    Settle();
    EXPECT_EQ(ScrollY(), 100);
}

// A child asked to start at its top is there in that frame with the mouse
// elsewhere, left as a new window is: no target to replay, the eased scroll
// at 0 and clamped, although the mouse left it mid-bounce past the end.
TEST_F(KitWindowTest, AChildAskedToStartAtItsTopIsThereAsANewWindowWouldBe)
{
    Ui.MoveMouse(kOverList);
    Frames(3);
    ScrollListTo(800);
    Ui.Wheel(0, -1);
    Frames(3);  // the wheel stopped at the end: the view heads for the margin past it
    ASSERT_FALSE(AnimOf(Scene.List).ClampScroll);
    Ui.MoveMouse(kOutside);
    Settle();
    ASSERT_GT(ScrollY(), 800) << "left past the end";
    ASSERT_LT(Scene.List->ScrollTarget.y, FLT_MAX) << "with its target";

    bool to_top = true;
    Scene.BeforeList = [&] {
        if (std::exchange(to_top, false))
            KitScrollChildToTop("list");
    };
    Scene.Rows = 15;  // the range shrinks to 100
    Frames(1);
    EXPECT_EQ(ScrollY(), 0);
    EXPECT_EQ(Scene.List->DC.CursorStartPos.y, 0) << "the rows laid out from the top in that frame";
    EXPECT_EQ(Scene.List->ScrollTarget.y, FLT_MAX);
    EXPECT_EQ(AnimOf(Scene.List).ScrollY, 0);
    EXPECT_TRUE(AnimOf(Scene.List).ClampScroll);
    Settle();
    EXPECT_EQ(ScrollY(), 0) << "the mouse is still elsewhere";

    // Over it, a wheel turned past the end glides from the top and stops
    // at the end, as on a new window: it passes an end only when turned
    // again from there.
    Ui.MoveMouse(kOverList);
    Frames(1);
    Ui.Wheel(0, -2);
    const std::vector<float> seen = Track(90);
    EXPECT_EQ(seen.front(), std::round(100 * AnimStep(16))) << "the glide starts from the top toward the end";
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 100) << "the view passed the end";
    EXPECT_EQ(seen.back(), 100);
}

// The dropdown's list: a tooltip-type window of fixed size over the others,
// with an always-shown bar, scrolls like a child.
TEST_F(KitWindowTest, FixedSizeTooltipWindowScrollsAndShowsItsBar)
{
    ImGuiWindow* list = nullptr;
    auto frame = [&] {
        Ui.Frame([&] {
            Scene.Draw();
            ImGui::SetNextWindowPos(ImVec2(400, 100));
            ImGui::SetNextWindowSize(ImVec2(200, 120));
            KitBegin("dropdown_window1", nullptr, 0x42001163 | ImGuiWindowFlags_AlwaysVerticalScrollbar);
            list = ImGui::GetCurrentWindow();
            for (int i = 0; i < 8; i++)
                KitDummy(ImVec2(180, 30));
            ImGui::End();
        });
    };
    for (int i = 0; i < 3; i++)
        frame();
    ASSERT_EQ(list->Size, ImVec2(200, 120));
    EXPECT_EQ(list->ScrollMax.y, 120);
    Ui.MoveMouse(ImVec2(450, 150));
    for (int i = 0; i < 3; i++)
        frame();
    ASSERT_EQ(GImGui->HoveredWindow, list);
    Ui.Wheel(0, -1);
    for (int i = 0; i < 90; i++)
        frame();
    EXPECT_EQ(list->Scroll.y, kWheelStep);  // 120 x 0.67 leaves the full step
    EXPECT_NEAR(AnimOf(list).ScrollbarWidth, kReserved, 0.01);
}

TEST_F(KitWindowTest, NextScrollClampsOrLandsTheMarginPastAnEnd)
{
    struct Case {
        bool Clamp;
        float Target;
        float Expected;
    };
    const Case cases[] = {
        {false, 101, 120}, {false, -2, -20}, {false, -1, 0},  {false, 50, 50},
        {true, 101, 100},  {true, -2, 0},    {true, 50, 50},  {false, 100, 100},
    };
    Ui.Frame([&] {
        Scene.Draw();
        ImGuiWindow* w = Scene.List;
        const ImVec2 saved_max = w->ScrollMax;
        w->ScrollMax.y = 100;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "clamp " << c.Clamp << ", target " << c.Target);
            ImGui::SetScrollY(w, c.Target);
            EXPECT_EQ(KitCalcNextScrollFromScrollTargetAndClamp(w, c.Clamp).y, c.Expected);
        }
        // A window that skips its items is only held from below.
        w->SkipItems = true;
        ImGui::SetScrollY(w, 500);
        EXPECT_EQ(KitCalcNextScrollFromScrollTargetAndClamp(w, true).y, 500);
        ImGui::SetScrollY(w, -50);
        EXPECT_EQ(KitCalcNextScrollFromScrollTargetAndClamp(w, true).y, 0);
        EXPECT_EQ(KitCalcNextScrollFromScrollTargetAndClamp(w, false).y, -19) << "-19.5 truncates toward 0";
        w->SkipItems = false;
        w->ScrollMax = saved_max;
        w->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);
    });
}

TEST_F(KitWindowTest, SmallestWindowIsOnePixel)
{
    ImVec2 thin, resizable, empty_tip;
    Ui.Frames(3, [&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(300, 200));
        KitBegin("host", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
        BeginKitChild("thin", ImVec2(100, 1), ImVec2(0, 0), ImVec2(0, 0), 0);
        thin = ImGui::GetCurrentWindow()->Size;
        EndKitChild();
        ImGuiWindow* host = ImGui::GetCurrentWindow();
        KitBeginChildEx("resizable", host->GetID("resizable"), ImVec2(10, 50), ImGuiChildFlags_ResizeX, 0);
        resizable = ImGui::GetCurrentWindow()->Size;
        KitEndChild();
        ImGui::End();

        // A tooltip-type window with nothing in it, as the toasts are begun.
        KitPushStyleVar(KitStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::SetNextWindowPos(ImVec2(400, 0));
        KitBegin("tip", nullptr, 0x0203016B);
        empty_tip = ImGui::GetCurrentWindow()->Size;
        ImGui::End();
        KitPopStyleVar(1);
    });
    EXPECT_EQ(thin, ImVec2(100, 1));
    EXPECT_EQ(resizable, ImVec2(GetKitStyle().WindowMinSize.x, 50));
    EXPECT_EQ(empty_tip, ImVec2(1, 1));
}

TEST_F(KitWindowTest, DecorationsFollowTheKitStyle)
{
    ImGui::GetStyle().AntiAliasedFill = false;
    ImGui::GetStyle().AntiAliasedLines = false;
    KitStyle& style = GetKitStyle();
    const ImU32 shadow = Packed(style.Colors[KitCol_WindowShadow]);
    const ImU32 card_bg = IM_COL32(40, 50, 60, 255);
    const ImU32 outline = IM_COL32(70, 80, 90, 255);
    Scene.BeforeRows = [&] {
        KitPushStyleColor(ImGuiCol_ChildBg, card_bg);
        KitPushStyleColor(ImGuiCol_Border, outline);
        KitPushStyleVar(KitStyleVar_ChildBorderSize, 1.0f);
        ImGuiWindow* list = ImGui::GetCurrentWindow();
        KitBeginChildEx("framed", list->GetID("framed"), ImVec2(100, 40), ImGuiChildFlags_Border, 0);
        KitEndChild();
        KitPopStyleVar(1);
        KitPopStyleColor(2);
    };
    auto draw = [&](float shadow_size) {
        style.WindowShadowSize = shadow_size;
        Frames(1);
    };
    draw(100);
    const ImRect shadow_bounds = DrawnBounds(shadow);
    ASSERT_TRUE(Drawn(shadow_bounds)) << "a top-level window casts a shadow while the size is above 0";
    EXPECT_LT(shadow_bounds.Min.x, 0);
    EXPECT_GT(shadow_bounds.Max.y, KitWindowScene::kHostSize.y);
    EXPECT_LE(shadow_bounds.Max.y, KitWindowScene::kHostSize.y + 100 + 0.01f) << "the band is as wide as the size";
    // The framed child takes the child background and the outline; only the
    // top-level window casts the shadow.
    const ImRect framed(ImVec2(0, 0), ImVec2(100, 40));
    ExpectNear(DrawnBounds(card_bg), framed);
    ExpectNear(DrawnBounds(outline), framed);
    EXPECT_GE(shadow_bounds.Min.y, -100 - 0.01f);
    // The host's shadow leaves its inside empty (its rounded corners aside),
    // so any shadow there is a child's.
    const ImVec2 inset(Scene.Host->WindowRounding + 1, Scene.Host->WindowRounding + 1);
    const ImRect inside(inset, KitWindowScene::kHostSize - inset);
    for (ImDrawList* dl : ImGui::GetDrawData()->CmdLists)
        for (const ImDrawVert& v : dl->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == (shadow & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0) {
                ASSERT_FALSE(inside.Contains(v.pos)) << "a child cast a shadow at " << v.pos.x << ", " << v.pos.y;
            }

    draw(0);
    EXPECT_FALSE(Drawn(DrawnBounds(shadow)));
}

}  // namespace
