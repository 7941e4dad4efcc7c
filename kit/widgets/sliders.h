// The kit's sliders: a full-width row with the label at the top left, the
// value at the top right and a thin track along the bottom, filled with the
// accent's gradient up to a white knob (or between two knobs for a range).
// A press on the track drags the value; the knob glides after it and the
// shown number counts toward it. Formats are printf formats taking one int
// (whole-number twins) or one double (float twins); label and format are
// views of NUL-terminated texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw_memo.h"
#include "kit_item.h"

// printf's output for one value is cut to this buffer (63 characters); a
// range shows two joined by ", ".
constexpr int kValueTextSize = 64;
constexpr int kRangeTextSize = 2 * kValueTextSize + 2;

// The value text as last made: a frame showing the same values in the same
// format, under the same decimal point, takes it instead of printing again.
struct SliderValueText {
    bool Valid = false;
    std::uint32_t Values[2] = {0, 0};  // the shown values' bits
    char Point = 0;                    // the locale's decimal point it was made with
    char Format[16] = {};              // the format, whole with its terminator
    char Text[kRangeTextSize] = {};
    int Length = 0;
};

// What a slider drew last, for frames that draw it again unchanged.
struct SliderMemos {
    SliderValueText ValueText;
    DrawMemo Track;
    DrawMemo Outline;
    DrawMemo Fill;
    DrawMemo Knobs[2];
    DrawMemo Label;
    DrawMemo Value;
};

template <class V>
struct SliderAnim {
    float KnobX = 0;  // knob centre from the track's left end
    V Shown = 0;      // the number on show
    SliderMemos Memos;
};

template <class V>
struct RangeSliderAnim {
    float LoX = 0;
    float HiX = 0;
    bool DragLo = false;  // this press drags the low handle
    bool DragHi = false;
    V ShownLo = 0;
    V ShownHi = 0;
    SliderMemos Memos;
};

// Clicked is set in every frame the track is held.
KitItem KitSliderInt(std::string_view label, int32_t* value, int32_t min, int32_t max, std::string_view format);
KitItem KitSliderFloat(std::string_view label, float* value, float min, float max, std::string_view format);
KitItem RangeSliderInt(std::string_view label, int32_t* lo, int32_t* hi, int32_t min, int32_t max, int32_t min_gap,
                       std::string_view format);
KitItem RangeSliderFloat(std::string_view label, float* lo, float* hi, float min, float max, float min_gap,
                         std::string_view format);

// The dark end of the track's gradient: the accent with its value lowered by 0.6.
ImVec4 AccentShade(const ImVec4& accent);
