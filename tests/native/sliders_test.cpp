#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "sliders.h"
#include "support/draw_inspect.h"
#include "support/drawn_shapes.h"
#include "support/kit_fixture.h"
#include "support/text_vertices.h"
#include "widget_anim_map.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr ImVec2 kOrigin{100, 100};

// One slider alone in a plain window at (100, 100): the row is the window's
// width and 25 high, its track the bottom 9 pixels. A window 109 wide gives
// the knob centre 100 pixels of travel, from 4.5 to 104.5.
class SliderTest : public KitTest {
protected:
    float Width = 109;
    std::function<KitItem()> Draw;
    KitItem Item{};

    void SetUp() override
    {
        KitTest::SetUp();
        Ui.MoveMouse(ImVec2(5, 5));
    }
    void Frame()
    {
        Ui.Frame([this] {
            BeginTestWindow("sliders", kOrigin, ImVec2(Width, 200));
            Item = Draw();
            ImGui::End();
        });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // A point on the track, `x` from its left end.
    static ImVec2 OnTrack(float x) { return ImVec2(kOrigin.x + x, kOrigin.y + 20); }
    // One input event a frame: the library trickles a move and a press given
    // in one frame over two.
    void Press(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
        Frame();
    }
    void DragTo(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
    }
    void Release()
    {
        Ui.MouseButton(ImGuiMouseButton_Left, false);
        Frame();
    }
    // Glyph vertices of the white value text.
    static int ValueGlyphVertices()
    {
        return static_cast<int>(TextVertices(WindowDrawList("sliders"), IM_COL32_WHITE).size());
    }
    template <class V>
    SliderAnim<V>& Record()
    {
        return FindAnimRecord<SliderAnim<V>>(Item.Id);
    }
    template <class V>
    RangeSliderAnim<V>& RangeRecord()
    {
        return FindAnimRecord<RangeSliderAnim<V>>(Item.Id);
    }
};

TEST_F(SliderTest, APressOnTheTrackSetsTheValueAndTheDragFollowsPinnedToTheEnds)
{
    struct Case {
        float PressX, DragX;
        int IntAfterPress, IntAfterDrag;
        float FloatAfterPress, FloatAfterDrag;
    };
    // The library keeps the mouse on whole pixels: 4.5 short of the knob's
    // centre at min, the float slider's value is the offset less 4.5.
    const Case cases[] = {
        {4, 55, 0, 5, 0, 50.5f},
        {105, 10, 10, 0, 100, 5.5f},
        {15, 104, 1, 9, 10.5f, 99.5f},  // whole numbers truncate
        {14, 114, 0, 10, 9.5f, 100},
        {55, -300, 5, 0, 50.5f, 0},     // past either end: pinned
        {0, 900, 0, 10, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.PressX << " then " << c.DragX);
        int i = 3;
        float f = 3;
        Draw = [&] {
            KitSliderInt("count", &i, 0, 10, "%d");
            return KitSliderFloat("amount", &f, 0, 100, "%.2f");
        };
        Frame();
        const float row = 25;  // the float slider is the second row
        Press(ImVec2(OnTrack(c.PressX).x, OnTrack(0).y));
        EXPECT_EQ(i, c.IntAfterPress);
        EXPECT_EQ(f, 3) << "only the pressed slider moves";
        Release();
        Press(ImVec2(OnTrack(c.PressX).x, OnTrack(0).y + row));
        EXPECT_NEAR(f, c.FloatAfterPress, 1e-4);
        EXPECT_TRUE(Item.Clicked);
        DragTo(ImVec2(OnTrack(c.DragX).x, kOrigin.y - 500));  // anywhere, once held
        EXPECT_NEAR(f, c.FloatAfterDrag, 1e-4);
        Release();
        EXPECT_FALSE(Item.Clicked);
        i = 3;
        Press(ImVec2(OnTrack(c.PressX).x, OnTrack(0).y));
        DragTo(ImVec2(OnTrack(c.DragX).x, OnTrack(0).y));
        EXPECT_EQ(i, c.IntAfterDrag);
        Release();
    }
}

TEST_F(SliderTest, APressOnTheLabelLineDoesNothing)
{
    int v = 3;
    Draw = [&] { return KitSliderInt("count", &v, 0, 10, "%d"); };
    Frame();
    Press(ImVec2(kOrigin.x + 80, kOrigin.y + 8));
    DragTo(OnTrack(100));
    EXPECT_EQ(v, 3);
    EXPECT_FALSE(Item.Clicked);
    Release();
}

TEST_F(SliderTest, TheShownNumberCountsTowardTheValue)
{
    int v = 0;
    Draw = [&] { return KitSliderInt("count", &v, 0, 100, "%d"); };
    Frame();
    EXPECT_EQ(Record<int>().Shown, 0);
    v = 100;
    int last = 0;
    int steps = 0;
    while (Record<int>().Shown != 100 && steps < 100) {
        Frame();
        const int shown = Record<int>().Shown;
        EXPECT_GT(shown, last);
        EXPECT_LE(shown, 100);
        last = shown;
        steps++;
    }
    EXPECT_GT(steps, 3) << "intermediate numbers for a few frames";
    EXPECT_LT(steps, 40);
    v = 99;
    Frame();
    EXPECT_EQ(Record<int>().Shown, 99) << "one apart arrives in the next frame";
}

TEST_F(SliderTest, AnimationSpeedCountsUpToItsValueAndShowsItWithTheFormat)
{
    float speed = 1.0f;
    Draw = [&] { return KitSliderFloat("Animation Speed", &speed, 0.1f, 2.0f, "%.1fx"); };
    Frames(200);
    EXPECT_EQ(Record<float>().Shown, 1.0f);
    EXPECT_EQ(ValueGlyphVertices(), 4 * 4);  // "1.0x"
    Press(OnTrack(108));
    Release();
    EXPECT_EQ(speed, 2.0f);
    Frames(200);
    EXPECT_EQ(Record<float>().Shown, 2.0f);
    EXPECT_EQ(ValueGlyphVertices(), 4 * 4);  // "2.0x"
}

// The text is kept from frame to frame: a format rewritten in its buffer, a
// new value and a format too long to keep all show at once.
TEST_F(SliderTest, TheValueTextFollowsItsFormatAndValueFromFrameToFrame)
{
    float speed = 1.0f;
    char format[32] = "%.1fx";
    Draw = [&] { return KitSliderFloat("Animation Speed", &speed, 0.1f, 2.0f, format); };
    Frames(200);
    EXPECT_EQ(ValueGlyphVertices(), 4 * 4);  // "1.0x"
    std::snprintf(format, sizeof(format), "%%.3fx");
    Frame();
    EXPECT_EQ(ValueGlyphVertices(), 6 * 4);  // "1.000x"
    Record<float>().Shown = 0.5f;
    Frame();
    EXPECT_EQ(ValueGlyphVertices(), 6 * 4) << "0.500x, counting back up";
    EXPECT_NE(Record<float>().Shown, 1.0f);
    Frames(200);
    std::snprintf(format, sizeof(format), "%%.1f times the speed");  // longer than the kept copy
    Frames(2);
    EXPECT_EQ(ValueGlyphVertices(), 16 * 4);  // "1.0timesthespeed": the blanks draw nothing
    std::snprintf(format, sizeof(format), "%%.2f");
    Frame();
    EXPECT_EQ(ValueGlyphVertices(), 4 * 4);  // "1.00"
}

TEST_F(SliderTest, AFormatOfTheOtherKindFallsBackToOneOfTheValuesOwn)
{
    int i = 7;
    Draw = [&] { return KitSliderInt("count", &i, 0, 10, "%.1fx"); };
    Frames(100);
    EXPECT_EQ(ValueGlyphVertices(), 1 * 4);  // "7"
    float f = 7;
    Draw = [&] { return KitSliderFloat("amount", &f, 0, 10, "%s"); };
    Frames(100);
    EXPECT_EQ(ValueGlyphVertices(), 5 * 4);  // "7.000"
}

TEST_F(SliderTest, TheKnobGlidesAFrameBehindAndReplaysItsEntranceAtFadeZero)
{
    int v = 0;
    Draw = [&] { return KitSliderInt("count", &v, 0, 10, "%d"); };
    Frames(100);
    EXPECT_NEAR(Record<int>().KnobX, 4.5f, 0.01f);
    Press(OnTrack(55));
    EXPECT_EQ(v, 5);
    EXPECT_NEAR(Record<int>().KnobX, 4.5f, 0.01f) << "the knob still heads for the old value";
    Release();
    EXPECT_GT(Record<int>().KnobX, 5.0f);
    Frames(100);
    EXPECT_NEAR(Record<int>().KnobX, 54.5f, 0.01f);

    for (float* fade : {&gKitState->PageAlpha, &gKitState->SectionAlpha}) {
        *fade = 0;
        Frame();
        EXPECT_EQ(Record<int>().KnobX, 0);
        EXPECT_EQ(Record<int>().Shown, 5);
        *fade = 1;
        Frame();
        EXPECT_GT(Record<int>().KnobX, 0);
        EXPECT_LT(Record<int>().KnobX, 54.5f);
        Frames(100);
    }
}

TEST_F(SliderTest, WithoutARangeOrARoomyTrackTheKnobRestsAtTheStartAndDragsAreIgnored)
{
    struct Case {
        const char* Name;
        float TrackWidth;
        float Min, Max;
    };
    const Case cases[] = {
        {"min == max", 109, 5, 5},
        {"infinite max", 109, 0, kInf},
        {"infinite min", 109, -kInf, 1},
        {"NaN limit", 109, kNaN, 1},
        {"no usable width", 9, 0, 10},
        {"narrower than the knob", 5, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetProgramState();
        float f = 7;  // outside a 5..5 range, inside the others
        int i = 7;
        const bool finite = std::isfinite(c.Min) && std::isfinite(c.Max);
        const int imin = finite ? static_cast<int>(c.Min) : 5;
        const int imax = finite ? static_cast<int>(c.Max) : 5;
        const float indent = Width - c.TrackWidth;  // the row takes what is left of the line
        Draw = [&] {
            ImGui::SetCursorPosX(indent);
            KitSliderInt("count", &i, imin, imax, "%d");
            ImGui::SetCursorPosX(indent);
            return KitSliderFloat("amount", &f, c.Min, c.Max, "%.1f");
        };
        Frames(60);
        for (float row : {0.0f, 25.0f}) {
            Press(ImVec2(kOrigin.x + indent + 1, kOrigin.y + 20 + row));
            DragTo(ImVec2(kOrigin.x + 60, kOrigin.y + 20 + row));
            Release();
        }
        EXPECT_EQ(f, 7);
        EXPECT_EQ(i, 7);
        EXPECT_EQ(Record<float>().Shown, 7);
        if (c.TrackWidth > 9) {
            EXPECT_NEAR(Record<float>().KnobX, 4.5f, 0.01f);
        }
        EXPECT_TRUE(std::isfinite(Record<float>().KnobX));
    }
}

TEST_F(SliderTest, TheWidestIntRangeReachesBothEndsAndAMouseThatLeftMovesNothing)
{
    int v = 0;
    Draw = [&] { return KitSliderInt("wide", &v, INT_MIN, INT_MAX, "%d"); };
    Frame();
    Press(OnTrack(0));
    EXPECT_EQ(v, INT_MIN);
    DragTo(OnTrack(200));
    EXPECT_EQ(v, INT_MAX);
    Frames(3);
    EXPECT_GT(Record<int>().Shown, 0);
    Ui.MoveMouse(ImVec2(-FLT_MAX, -FLT_MAX));  // the mouse left the window
    Frame();
    EXPECT_EQ(v, INT_MAX);
    Release();
    Frames(100);
    EXPECT_EQ(Record<int>().Shown, INT_MAX);
    EXPECT_NEAR(Record<int>().KnobX, 104.5f, 0.01f);
}

// Where a slider draws, at 100 % and 125 %: the track is the row's bottom
// round(9 x scale) pixels, inset vertically by round(scale), filled and
// outlined; the accent's gradient runs from the track's left end (a range:
// the low knob) to the knob (the high knob), dark at the knob's end; the
// white knobs have radius round(4.5 x scale) on the track's middle; label and
// value share the strip from round(3 x scale) above the row down to the
// track, the label at its left and the value at its right.
TEST_F(SliderTest, TrackGradientKnobsAndTextsSitWhereTheScaleSays)
{
    struct Case {
        int ScalePercent;
        bool Range;
    };
    const Case cases[] = {{100, false}, {100, true}, {125, false}, {125, true}, {150, false}};
    // A convex fill's opaque vertices lie half a pixel inside its edge, a
    // circle's fringe 0.5 / cos(pi / 30) outside each of its 30 corners; an
    // outline of width w on the library's textured lines spans w / 2 + 1
    // either side of its path, which runs half a pixel inside the rectangle
    // when w is odd.
    const float circle_fringe = 0.5f / std::cos(3.14159265f / 30);
    const ImU32 accent = Packed((*gKitColorTable)[KitColor_Accent]);
    const ImU32 shade = Packed(AccentShade((*gKitColorTable)[KitColor_Accent]));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ScalePercent << (c.Range ? "% range" : "% single"));
        ResetProgramState();
        gKitState->ScalePercent = c.ScalePercent;
        int value = 5, lo = 2, hi = 8;
        const char* label = c.Range ? "range" : "count";
        const char* value_text = c.Range ? "2, 8" : "5";
        Draw = [&] {
            return c.Range ? RangeSliderInt(label, &lo, &hi, 0, 10, 1, "%d") : KitSliderInt(label, &value, 0, 10, "%d");
        };
        Frames(200);
        ASSERT_EQ(gKitState->Scale, static_cast<float>(c.ScalePercent) / 100);

        const float s = gKitState->Scale;
        const float row = std::round(25 * s), track_height = std::round(9 * s), inset = std::round(s);
        const ImRect track(100, 100 + row - track_height, 209, 100 + row);
        const float top = track.Min.y + inset, bottom = track.Max.y - inset;
        ExpectRectNear(Item.Bb, ImRect(100, 100, 209, 100 + row), 0.0f);

        const ImDrawList* dl = WindowDrawList("sliders");
        ExpectRectNear(OpaqueBounds(ShapeVertices(dl, Packed((*gKitColorTable)[KitColor_FrameBg]))),
                       ImRect(100.5f, top + 0.5f, 208.5f, bottom - 0.5f), 0.01f);
        const float width = std::round(s);
        const float spread = width / 2 + 1 - (static_cast<int>(width) % 2 == 1 ? 0.5f : 0.0f);
        ExpectRectNear(AllBounds(ShapeVertices(dl, Packed((*gKitColorTable)[KitColor_FrameBorder]))),
                       ImRect(100 - spread, top - spread, 209 + spread, bottom + spread), 0.01f);

        // The gradient: every opaque vertex takes the mix of accent and shade
        // at its place between the fill's ends.
        const float from = 100 + (c.Range ? RangeRecord<int>().LoX : 0);
        const float to = 100 + (c.Range ? RangeRecord<int>().HiX : Record<int>().KnobX);
        std::vector<ImDrawVert> gradient;
        for (const ImDrawVert& v : dl->VtxBuffer)
            if ((v.col & 0xFF) == 0 && AlphaOf(v.col) != 0)  // accent and shade alone have no red
                gradient.push_back(v);
        ASSERT_FALSE(gradient.empty());
        ExpectRectNear(OpaqueBounds(gradient), ImRect(from + 0.5f, top + 0.5f, to - 0.5f, bottom - 0.5f), 0.01f);
        for (const ImDrawVert& v : gradient) {
            const float t = ImClamp((v.pos.x - from) / (to - from), 0.0f, 1.0f);
            for (int shift : {IM_COL32_G_SHIFT, IM_COL32_B_SHIFT}) {
                const float a = static_cast<float>((accent >> shift) & 0xFF);
                const float b = static_cast<float>((shade >> shift) & 0xFF);
                EXPECT_NEAR(static_cast<float>((v.col >> shift) & 0xFF), a + (b - a) * t, 1.0f) << v.pos.x;
            }
        }

        // The knobs: white circles centred on the track's middle line.
        const float radius = std::round(4.5f * s);
        const ImRect knobs = AllBounds(ShapeVertices(dl, IM_COL32_WHITE));
        const float first = 100 + (c.Range ? RangeRecord<int>().LoX : Record<int>().KnobX);
        const float last = 100 + (c.Range ? RangeRecord<int>().HiX : Record<int>().KnobX);
        EXPECT_NEAR(knobs.Min.x, first - radius - circle_fringe, 0.01f);
        EXPECT_NEAR(knobs.Max.x, last + radius + circle_fringe, 0.01f);
        EXPECT_NEAR((knobs.Min.y + knobs.Max.y) * 0.5f, track.GetCenter().y, 0.01f);

        // The texts, laid out as the library lays them from their corners.
        ImFont* const font = GetCachedFont(*gFontCache, gTextFontTtf, 14.0f);
        ASSERT_NE(font, nullptr) << "the 14 px text font is not in the atlas";
        Ui.Frame([&] {
            const float lifted = 100 - std::round(3 * s);
            const ImVec2 label_at(100, lifted);
            const ImVec2 value_at(209 - AlignedTextWidth(font, value_text), lifted);
            BeginTestWindow("sliders", kOrigin, ImVec2(Width, 200));
            Draw();
            ImGui::End();
            ExpectRectNear(AllBounds(GlyphVertices(dl, Packed((*gKitColorTable)[KitColor_TextDim]))),
                           TextBoundsAt(font, label_at, label), 1e-4f);
            ExpectRectNear(AllBounds(GlyphVertices(dl, IM_COL32_WHITE)), TextBoundsAt(font, value_at, value_text),
                           1e-4f);
        });
    }
}

// A range slider 0..100 whose knob centres sit exactly at value + 4.5.
class RangeSliderTest : public SliderTest {
protected:
    int Lo = 20;
    int Hi = 80;
    int Gap = 10;
    void SetUp() override
    {
        SliderTest::SetUp();
        Draw = [this] { return RangeSliderInt("range", &Lo, &Hi, 0, 100, Gap, "%d"); };
        Frame();
        Settle();
    }
    void Settle()
    {
        RangeRecord<int>().LoX = static_cast<float>(Lo) + 4.5f;
        RangeRecord<int>().HiX = static_cast<float>(Hi) + 4.5f;
    }
    // The pixel whose value truncates to v.
    static ImVec2 AtValue(float v) { return OnTrack(v + 5); }
};

TEST_F(RangeSliderTest, ThePressTakesTheNearerKnobWhichStopsAGapFromTheOther)
{
    Press(AtValue(75));
    EXPECT_TRUE(RangeRecord<int>().DragHi);
    DragTo(AtValue(-20));
    EXPECT_EQ(Hi, 30);
    EXPECT_EQ(Lo, 20);
    Release();
    EXPECT_FALSE(RangeRecord<int>().DragHi);

    Settle();
    Press(AtValue(10));
    DragTo(AtValue(99));
    EXPECT_EQ(Lo, 20);  // at most the gap below 30
    EXPECT_EQ(Hi, 30);
    Release();
}

TEST_F(RangeSliderTest, AtTheMidpointNothingMovesUntilTheMouseLeavesIt)
{
    // Knobs an odd number of pixels apart, so a pixel lies midway.
    Hi = 81;
    Settle();
    Press(OnTrack(55));
    EXPECT_FALSE(RangeRecord<int>().DragLo);
    EXPECT_FALSE(RangeRecord<int>().DragHi);
    EXPECT_EQ(Lo, 20);
    EXPECT_EQ(Hi, 81);
    DragTo(AtValue(60));
    EXPECT_TRUE(RangeRecord<int>().DragHi);
    EXPECT_EQ(Hi, 60);
    EXPECT_EQ(Lo, 20);
    Release();
}

TEST_F(RangeSliderTest, CoincidentKnobsAreSeparatedByTheSideOfThePress)
{
    Gap = 0;
    Lo = Hi = 50;
    Settle();
    Press(AtValue(40));
    DragTo(AtValue(30));
    EXPECT_EQ(Lo, 30);
    EXPECT_EQ(Hi, 50);
    Release();
    Lo = Hi = 50;
    Settle();
    Press(AtValue(60));
    DragTo(AtValue(70));
    EXPECT_EQ(Lo, 50);
    EXPECT_EQ(Hi, 70);
    Release();
}

TEST_F(RangeSliderTest, ShowsBothNumbersAndReplaysItsEntrance)
{
    Frames(200);
    EXPECT_EQ(RangeRecord<int>().ShownLo, 20);
    EXPECT_EQ(RangeRecord<int>().ShownHi, 80);
    EXPECT_EQ(ValueGlyphVertices(), 5 * 4);  // "20, 80"
    RangeRecord<int>().ShownHi = 100;
    Frame();
    EXPECT_EQ(ValueGlyphVertices(), 5 * 4) << "the high number counting down, two digits again";
    EXPECT_GT(RangeRecord<int>().ShownHi, 80);
    EXPECT_LT(RangeRecord<int>().ShownHi, 100);
    Frames(200);
    RangeRecord<int>().ShownLo = 5;
    Frame();
    EXPECT_EQ(ValueGlyphVertices(), 4 * 4) << "the low number counting up, one digit";
    gKitState->SectionAlpha = 0;
    Frame();
    EXPECT_EQ(RangeRecord<int>().LoX, 0);
    EXPECT_EQ(RangeRecord<int>().HiX, 0);
    EXPECT_EQ(RangeRecord<int>().ShownHi, 80);
}

TEST_F(RangeSliderTest, FloatRangeKeepsItsHandlesInRangeAndApart)
{
    float lo = 0.2f, hi = 0.8f;
    Draw = [&] { return RangeSliderFloat("frange", &lo, &hi, 0.0f, 1.0f, 0.1f, "%.2f"); };
    Frame();
    RangeRecord<float>().LoX = 24.5f;
    RangeRecord<float>().HiX = 84.5f;
    Press(AtValue(25));
    DragTo(AtValue(200));
    EXPECT_LE(lo, 0.7f + 1e-6f);
    EXPECT_GE(static_cast<double>(hi) - lo, static_cast<double>(0.1f));
    DragTo(AtValue(-200));
    EXPECT_EQ(lo, 0.0f);
    Release();
}

}  // namespace
