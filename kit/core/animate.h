// The kit's one animation rule: per frame, k = speed x animation speed /
// the measured frame rate, never more than 1 (so a stalled frame cannot
// overshoot or blow up a value).
#pragma once

#include "imgui.h"

enum AnimateMode : int {
    AnimateMode_Linear = 0,  // move by k toward the target, stop at it
    AnimateMode_Lerp = 1,    // add (target - value) x k
};

// The speeds things move at, by what moves (the higher, the quicker: at
// animation speed 1 and 60 frames a second, a linear move at 8 takes 7.5
// frames from end to end).
inline constexpr float kSpeedToast = 4;       // a toast's fade and its clock
inline constexpr float kSpeedSwitchOn = 6;    // a switch's accent and knob lighting up; the search field's fill
inline constexpr float kSpeedFade = 8;        // hover lights, lists and popups opening, the overlay, scrollbars,
                                              // section and page fades, a toast moving to its place
inline constexpr float kSpeedGlide = 14;      // the search field's text gliding to the middle; the key mode's colours
inline constexpr float kSpeedCount = 15;      // a slider's shown number counting toward its value
inline constexpr float kSpeedEase = 16;       // eased moves and colours: knobs, chevrons, slides, labels, tree
                                              // heights, scrolling
inline constexpr float kSpeedFollow = 20;     // what follows a value closely: slider knobs, colour markers, the
                                              // caret, a scrollbar's grab
inline constexpr float kSpeedHighlight = 24;  // the section tabs' highlight gliding to the chosen tab

// The step factor of a value animated at `speed` this frame.
float AnimStep(float speed);

// Moves *v toward target by the rule of `mode`; other modes leave it.
float AnimateFloat(float* v, float target, float speed, int mode);

// Eases each component of a colour toward target by mode 1 at `speed`.
void AnimateColor(ImVec4* c, const ImVec4& target, float speed);
