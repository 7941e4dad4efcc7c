/*
 * Checks the pure arithmetic behind the sliders, with no window or frame. A value maps to a knob
 * offset through SliderKnobOffset, and a mouse x maps back through SliderMouseFraction to a
 * fraction t that SliderValueAt turns into a value. SliderCountToward steps a shown number toward
 * the value once a frame, and RangeDragLo, RangeDragHi and ChooseRangeHandle keep a range's two
 * handles in bounds and pick which one a press drags. Each test feeds limits, overflowing ranges,
 * NaN and infinity to these functions and needs no shared state.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "slider_values.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A track 109 wide at scale 1: knob diameter 9, so the centre travels 100
// pixels from 4.5 to 104.5.
constexpr float kRadius = 4.5f;
// The knob centre's travel: the 109-pixel track less the 9-pixel knob diameter.
constexpr float kUsable = 100;

TEST(SliderValues, KnobOffsetSpansTheTrackAndRestsAtTheStartWithoutARange)
{
    // The offset is the radius plus the value's share of the usable width; for 5 in 0..10 that is
    // 4.5 + 0.5 × 100 = 54.5.
    EXPECT_FLOAT_EQ(SliderKnobOffset(0, 0, 10, kUsable, kRadius), 4.5f);
    EXPECT_FLOAT_EQ(SliderKnobOffset(5, 0, 10, kUsable, kRadius), 54.5f);
    EXPECT_FLOAT_EQ(SliderKnobOffset(10, 0, 10, kUsable, kRadius), 104.5f);
    EXPECT_FLOAT_EQ(SliderKnobOffset(20, 0, 10, kUsable, kRadius), 204.5f);  // beyond the end, as given
    // Here max − min does not fit in an int, yet the value at max still lands on the track's end.
    EXPECT_FLOAT_EQ(SliderKnobOffset(INT_MAX, INT_MIN, INT_MAX, kUsable, kRadius), 104.5f);
    EXPECT_FLOAT_EQ(SliderKnobOffset(FLT_MAX, -FLT_MAX, FLT_MAX, kUsable, kRadius), 104.5f);

    struct Case {
        const char* Name;
        float Value, Min, Max;
    };
    // Every range here is empty, reversed or not finite, or the value is NaN; each one must leave
    // the knob at kRadius, the start.
    const Case unusable[] = {
        {"min == max", 3, 3, 3},     {"max below min", 3, 5, 1}, {"infinite max", 3, 0, kInf},
        {"infinite min", 3, -kInf, 1}, {"NaN limit", 3, kNaN, 10}, {"NaN value", kNaN, 0, 10},
    };
    for (const Case& c : unusable) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SliderKnobOffset(c.Value, c.Min, c.Max, kUsable, kRadius), kRadius);
    }
    EXPECT_EQ(SliderKnobOffset(7, 7, 7, kUsable, kRadius), kRadius);

    // A value far out of a tiny range stays a finite (off-screen) offset.
    const float far = SliderKnobOffset(FLT_MAX, 0.0f, 1e-30f, kUsable, kRadius);
    // FLT_MAX over a 1e-30 range gives a huge fraction; the offset must still be finite, and it
    // stays far beyond the track.
    EXPECT_TRUE(std::isfinite(far));
    EXPECT_GT(far, 1e5f);
}

TEST(SliderValues, MousePicksTheValueUnderItTruncatedForWholeNumbers)
{
    struct Case {
        float MouseFromLeft;
        int Expected;
    };
    // The fraction is (x − 4.5) / 100, clamped to 0..1: 14.5 gives 0.1 and so 1, while 14.4 gives
    // 0.099, which truncates to 0; −50 and 300 clamp to 0 and 10.
    const Case cases[] = {{0, 0}, {4.5f, 0}, {14.4f, 0}, {14.5f, 1}, {54.5f, 5}, {104.4f, 9}, {104.5f, 10}, {300, 10}, {-50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MouseFromLeft);
        // Starts at −1, so a fraction that was never written cannot pass as 0.
        double t = -1;
        ASSERT_TRUE(SliderMouseFraction(100 + c.MouseFromLeft, 100, kRadius, kUsable, &t));
        EXPECT_EQ(SliderValueAt(t, 0, 10), c.Expected);
        // The float value is not truncated, so it lies within one unit of the int result.
        EXPECT_NEAR(SliderValueAt(t, 0.0f, 10.0f), c.Expected, 1.0f);
    }
    // Truncation is toward zero, on both sides of it.
    EXPECT_EQ(SliderValueAt(0.49, -10, 10), -0);
    // 0.01 of −10..10 is −9.8, which truncates toward zero to −9, not −10.
    EXPECT_EQ(SliderValueAt(0.01, -10, 10), -9);
    EXPECT_EQ(SliderValueAt(0.99, -10, 10), 9);
    EXPECT_FLOAT_EQ(SliderValueAt(0.25, 0.0f, 2.0f), 0.5f);
    // The widest ranges reach both ends without overflow.
    EXPECT_EQ(SliderValueAt(0.0, INT_MIN, INT_MAX), INT_MIN);
    // The span 2^32 − 1 does not fit in an int, yet t = 1 reaches INT_MAX exactly.
    EXPECT_EQ(SliderValueAt(1.0, INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(SliderValueAt(1.0, -FLT_MAX, FLT_MAX), FLT_MAX);
    EXPECT_EQ(SliderValueAt(0.0, -FLT_MAX, FLT_MAX), -FLT_MAX);

    double t = 0;
    // With no usable width, or a mouse that is not finite, no fraction can be formed, so the
    // function returns false.
    EXPECT_FALSE(SliderMouseFraction(150, 100, kRadius, 0, &t)) << "no usable width";
    EXPECT_FALSE(SliderMouseFraction(150, 100, kRadius, -3, &t));
    EXPECT_FALSE(SliderMouseFraction(kNaN, 100, kRadius, kUsable, &t));
    EXPECT_FALSE(SliderMouseFraction(kInf, 100, kRadius, kUsable, &t));
}

TEST(SliderValues, ShownNumbersCountTowardTheValue)
{
    struct IntCase {
        int Shown, Value;
        float K;
        int Expected;
    };
    // A quarter step from 0 toward 100 gives 25. From 99 the quarter step truncates to 0, yet the
    // number lands on 100. A factor of 0 still moves one whole unit, so 0 becomes 1.
    const IntCase ints[] = {
        {0, 100, 0.25f, 25}, {99, 100, 0.25f, 100}, {100, 99, 0.25f, 99}, {0, -100, 0.25f, -25},
        {5, 5, 0.25f, 5},    {0, 3, 0, 1},          {INT_MIN, INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MIN, 0.5f, 0},  // half of 2^32 - 1, truncated
        {0, 10, 7, 10},      // a factor above 1 counts as 1: no overshoot
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(testing::Message() << c.Shown << " -> " << c.Value);
        EXPECT_EQ(SliderCountToward(c.Shown, c.Value, c.K), c.Expected);
    }

    // Floats move by the factor's share of the distance with no rounding: 0 + 0.25 × 1 = 0.25.
    EXPECT_FLOAT_EQ(SliderCountToward(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(SliderCountToward(0.0f, 0.1f, 0.25f), 0.025f);  // no whole step for floats
    // A NaN shown number cannot be stepped from, so it takes the value at once.
    EXPECT_EQ(SliderCountToward(kNaN, 2.0f, 0.25f), 2.0f);
    EXPECT_EQ(SliderCountToward(-FLT_MAX, FLT_MAX, 1), FLT_MAX);
    EXPECT_EQ(SliderCountToward(-FLT_MAX, 1.2e24f, 1), 1.2e24f) << "far apart, the sum must not pass the value";

    // Near zero the step underflows: the number lands on the value rather
    // than jumping by whole units around it.
    float shown = 1e-30f;
    // The 4000-frame cap ends the loop even if the number never lands.
    for (int frame = 0; frame < 4000 && shown != 0; frame++)
        shown = SliderCountToward(shown, 0.0f, 0.25f);
    EXPECT_EQ(shown, 0.0f);
    shown = 2.5f;
    for (int frame = 0; frame < 4000 && shown != 2.0f; frame++)
        shown = SliderCountToward(shown, 2.0f, 0.25f);
    EXPECT_EQ(shown, 2.0f);
}

TEST(SliderValues, RangeHandlesStayInTheRangeAndApartByTheGap)
{
    struct Case {
        const char* Name;
        bool Lo;  // drag the low handle, else the high one
        int V, Other, Min, Max, Gap;
        int Expected;
    };
    // Low stops at other − gap (80 − 10 = 70) and high at other + gap (20 + 10 = 30). The other
    // handle is first clamped into the range. The widest gap puts high at INT_MIN + INT_MAX = −1.
    const Case cases[] = {
        {"low follows", true, 35, 80, 0, 100, 10, 35},
        {"low stops a gap below high", true, 90, 80, 0, 100, 10, 70},
        {"high stops a gap above low", false, 25, 20, 0, 100, 10, 30},
        {"high follows", false, 95, 20, 0, 100, 10, 95},
        {"a gap wider than the range pins low to min", true, 50, 100, 0, 100, 500, 0},
        {"and high to max", false, 50, 0, 0, 100, 500, 100},
        {"a negative gap lets low meet high, not pass it", true, 90, 80, 0, 100, -10, 80},
        {"a high out of range above", true, 95, 300, 0, 100, 10, 90},
        {"a high out of range below", true, 50, -300, 0, 100, 10, 0},
        {"a low out of range above", false, 50, 300, 0, 100, 10, 100},
        {"no int overflow below", true, INT_MIN, INT_MIN + 5, INT_MIN, INT_MAX, 10, INT_MIN},
        {"no int overflow above", false, INT_MAX, INT_MAX - 5, INT_MIN, INT_MAX, 10, INT_MAX},
        {"the widest gap", false, -5, INT_MIN, INT_MIN, INT_MAX, INT_MAX, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int got = c.Lo ? RangeDragLo(c.V, c.Other, c.Min, c.Max, c.Gap)
                             : RangeDragHi(c.V, c.Other, c.Min, c.Max, c.Gap);
        EXPECT_EQ(got, c.Expected);
        // The float twin keeps the same limits, where floats hold the ints exactly.
        if (std::abs(static_cast<double>(c.Min)) > 1e7 || std::abs(static_cast<double>(c.Max)) > 1e7)
            continue;
        const float f = c.Lo ? RangeDragLo<float>(c.V, c.Other, c.Min, c.Max, c.Gap)
                             : RangeDragHi<float>(c.V, c.Other, c.Min, c.Max, c.Gap);
        EXPECT_FLOAT_EQ(f, static_cast<float>(c.Expected));
    }

    // Float limits whose difference rounds: the gap still holds.
    const float lo = RangeDragLo(0.95f, 1.0f, 0.0f, 1.0f, 0.1f);
    // The gap is checked in double, so rounding in 1.0f − lo cannot hide a gap smaller than 0.1.
    EXPECT_LE(lo, 0.9f);
    EXPECT_GE(1.0 - lo, static_cast<double>(0.1f));
    // With a NaN other and gap, the test only asks that the result stays within min..max.
    const float beside_nan = RangeDragLo(5.0f, kNaN, 0.0f, 10.0f, kNaN);
    EXPECT_TRUE(beside_nan >= 0.0f && beside_nan <= 10.0f);
}

TEST(SliderValues, APressDragsTheNearerKnobAndCoincidentKnobsBySide)
{
    struct Case {
        const char* Name;
        float Mouse, LoX, HiX;
        bool WasLo, WasHi;
        bool Lo, Hi;
    };
    // The nearer knob is taken, and an exact midpoint takes neither. A choice already made holds
    // even where the other knob is nearer. Coincident knobs are split by the side of the press.
    const Case cases[] = {
        {"nearer low", 30, 20, 80, false, false, true, false},
        {"nearer high", 70, 20, 80, false, false, false, true},
        {"midway: not yet", 50, 20, 80, false, false, false, false},
        {"the choice holds for the press", 79, 20, 80, true, false, true, false},
        {"coincident, pressed left", 45, 50, 50, false, false, true, false},
        {"coincident, pressed right", 55, 50, 50, false, false, false, true},
        {"coincident, pressed on them: not yet", 50, 50, 50, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The flags go in as the last frame's choice and come back through the pointers.
        bool lo = c.WasLo;
        bool hi = c.WasHi;
        ChooseRangeHandle(c.Mouse, c.LoX, c.HiX, &lo, &hi);
        EXPECT_EQ(lo, c.Lo);
        EXPECT_EQ(hi, c.Hi);
    }
}

}  // namespace
