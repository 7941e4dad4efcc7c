/*
 * Number helpers for the kit's sliders and range sliders, instantiated for int32_t and float.
 * Values are mapped to knob offsets, and mouse positions to fractions, in double; SliderValueAt
 * maps a fraction back to a value. SliderCountToward steps a shown value toward the real one.
 * RangeDragLo and RangeDragHi keep two handles a minimum gap apart inside the range, and
 * ChooseRangeHandle picks which handle a press drags. NaN and infinite inputs fall back to fixed
 * results.
 */
#include "slider_values.h"

#include <cmath>
#include <type_traits>

// How far beyond the track a knob may be placed for a value out of range:
// far enough to be off any screen, near enough to stay finite as a float.
constexpr double kFarOffset = 1.0e6;

// x within [lo, hi]; a NaN counts as below.
static double Clamp(double x, double lo, double hi)
{
    // A NaN fails this comparison, so it returns lo.
    if (!(x >= lo))
        return lo;
    return x > hi ? hi : x;
}

template <class V>
bool SliderRangeUsable(V min, V max)
{
    return std::isfinite(static_cast<double>(min)) && std::isfinite(static_cast<double>(max)) && max > min;
}

template <class V>
float SliderKnobOffset(V value, V min, V max, float usable, float radius)
{
    // A non-finite range, or one with max <= min, puts the knob at radius, the track's left end.
    if (!SliderRangeUsable(min, max))
        return radius;
    const double span = static_cast<double>(max) - min;
    // For example, value 25 in 0..100 with a usable width of 200 and radius 8 gives 0.25 * 200 + 8
    // = 58.
    const double offset = (static_cast<double>(value) - min) / span * usable + radius;
    if (std::isnan(offset))
        return radius;
    return static_cast<float>(Clamp(offset, -kFarOffset, kFarOffset));
}

bool SliderMouseFraction(float mouse_x, float track_left, float radius, float usable, double* t)
{
    // When it returns false, *t is left untouched.
    if (!(usable > 0) || !std::isfinite(mouse_x))
        return false;
    // Measured from the knob centre's leftmost point. For example, track_left 100, radius 8,
    // usable 200 and mouse 158 give 50 / 200 = 0.25.
    const double f = (static_cast<double>(mouse_x) - (static_cast<double>(track_left) + radius)) / usable;
    if (std::isnan(f))
        return false;
    *t = Clamp(f, 0.0, 1.0);
    return true;
}

template <class V>
V SliderValueAt(double t, V min, V max)
{
    double v = t * (static_cast<double>(max) - min) + min;
    if constexpr (std::is_integral_v<V>)
        v = std::trunc(v);
    return static_cast<V>(Clamp(v, min, max));
}

template <class V>
V SliderCountToward(V shown, V value, float k)
{
    const double f = Clamp(k, 0.0, 1.0);
    const double diff = static_cast<double>(value) - shown;
    if constexpr (std::is_integral_v<V>) {
        // An integer moves by a fraction of the distance, but by at least one unit, so it always
        // reaches the value. For example, shown 0, value 5 and k 0.1 give trunc(0.5) = 0, so the
        // step becomes 1.
        double step = std::trunc(f * diff);
        if (step == 0 && diff != 0)
            step = diff > 0 ? 1 : -1;
        return static_cast<V>(shown + step);
    } else {
        // Kept between the two: the sum rounds when they are far apart.
        const double low = std::fmin(shown, value);
        const double high = std::fmax(shown, value);
        const V next = static_cast<V>(Clamp(shown + f * diff, low, high));
        // Once a step no longer moves a float, or gives a non-finite result, the shown value snaps
        // to the real one.
        if (next == shown || !std::isfinite(next))
            return value;
        return next;
    }
}

template <class V>
double RangeGap(V min, V max, V min_gap)
{
    // A gap wider than the range becomes the whole range; a NaN gap becomes 0.
    return Clamp(min_gap, 0.0, static_cast<double>(max) - min);
}

template <class V>
V RangeDragLo(V v, V hi, V min, V max, V min_gap)
{
    const double gap = RangeGap(min, max, min_gap);
    // top is the highest value the low handle may take. For example, with min 0, max 100 and gap
    // 10, hi 50 gives a top of 40 and hi 5 gives 0.
    const double top = Clamp(hi, min + gap, max) - gap;
    const double lo = Clamp(v, min, top);
    V out = static_cast<V>(lo);
    if constexpr (std::is_floating_point_v<V>) {
        if (out > top)  // rounded up past the limit
            out = std::nextafter(out, min);
        out = std::fmax(out, min);  // the range comes before the gap
    }
    return out;
}

template <class V>
V RangeDragHi(V v, V lo, V min, V max, V min_gap)
{
    const double gap = RangeGap(min, max, min_gap);
    // bottom is the lowest value the high handle may take, found the same way as top in
    // RangeDragLo.
    const double bottom = Clamp(lo, min, max - gap) + gap;
    const double hi = Clamp(v, bottom, max);
    V out = static_cast<V>(hi);
    if constexpr (std::is_floating_point_v<V>) {
        if (out < bottom)
            out = std::nextafter(out, max);
        out = std::fmin(out, max);
    }
    return out;
}

void ChooseRangeHandle(float mouse_x, float lo_x, float hi_x, bool* drag_lo, bool* drag_hi)
{
    const float d_lo = std::fabs(mouse_x - lo_x);
    const float d_hi = std::fabs(mouse_x - hi_x);
    // The nearer handle is chosen unless the other handle is already being dragged. Two separate
    // knobs at equal distance get neither handle.
    if (d_hi > d_lo && !*drag_hi)
        *drag_lo = true;
    if (d_lo > d_hi && !*drag_lo)
        *drag_hi = true;
    // Knobs on one another are equally near from anywhere: the side decides.
    if (!*drag_lo && !*drag_hi && lo_x == hi_x) {
        // A press exactly on stacked knobs picks neither handle.
        if (mouse_x < lo_x)
            *drag_lo = true;
        else if (mouse_x > hi_x)
            *drag_hi = true;
    }
}

// Explicit instantiations, so callers using int32_t or float link to the definitions in this file.
#define INSTANTIATE(V)                                                     \
    template bool SliderRangeUsable<V>(V, V);                              \
    template float SliderKnobOffset<V>(V, V, V, float, float);             \
    template V SliderValueAt<V>(double, V, V);                             \
    template V SliderCountToward<V>(V, V, float);                          \
    template double RangeGap<V>(V, V, V);                                  \
    template V RangeDragLo<V>(V, V, V, V, V);                              \
    template V RangeDragHi<V>(V, V, V, V, V);
INSTANTIATE(int32_t)
INSTANTIATE(float)
#undef INSTANTIATE
