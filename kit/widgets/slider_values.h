// The sliders' arithmetic apart from drawing: where a knob sits for a value,
// which value a mouse position picks, how the shown number counts toward the
// value, and how far each handle of a range may go. V is int32_t or float.
// Everything is worked out in double and limited before it is converted back,
// so no limit or value, however extreme, overflows or leaves a NaN behind.
#pragma once

#include <cstdint>

// A track [min, max] can map values onto: both finite, max above min.
template <class V>
bool SliderRangeUsable(V min, V max);

// The knob centre's distance from the track's left end: (value - min) /
// (max - min) x usable + radius, so radius at min and usable + radius at
// max. A value outside the range puts the knob beyond an end (kept within a
// finite distance); with an unusable range the knob rests at the start.
template <class V>
float SliderKnobOffset(V value, V min, V max, float usable, float radius);

// The track fraction 0..1 under mouse_x, measured from the knob's centre at
// either end; false when the track has no usable width or the mouse is not
// a position.
bool SliderMouseFraction(float mouse_x, float track_left, float radius, float usable, double* t);

// t x (max - min) + min, truncated toward zero for whole numbers, within
// [min, max]. The range must be usable.
template <class V>
V SliderValueAt(double t, V min, V max);

// The shown number after one frame of counting toward value with the
// frame's factor k (0..1): k x the difference, truncated for whole numbers
// and at least 1 while they differ; a float that no longer moves (the step
// lost to rounding, or not a number) takes the value.
template <class V>
V SliderCountToward(V shown, V value, float k);

// The gap a range of [min, max] can keep: min_gap within 0..max - min.
template <class V>
double RangeGap(V min, V max, V min_gap);

// The low handle dragged to v: within [min, max] and at least the gap below
// hi, as far as hi allows. The range must be usable.
template <class V>
V RangeDragLo(V v, V hi, V min, V max, V min_gap);

// The high handle dragged to v: within [min, max] and at least the gap above
// lo, as far as lo allows. The range must be usable.
template <class V>
V RangeDragHi(V v, V lo, V min, V max, V min_gap);

// Which handle a press drags, settled once per press: the nearer knob to
// the mouse (lo_x, hi_x and mouse_x on one axis); at equal distances neither
// yet, unless the knobs lie on one another, when the side of the press
// decides.
void ChooseRangeHandle(float mouse_x, float lo_x, float hi_x, bool* drag_lo, bool* drag_hi);
