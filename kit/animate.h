// The kit's one animation rule: per frame, k = speed x animation speed /
// the measured frame rate, never more than 1 (so a stalled frame cannot
// overshoot or blow up a value).
#pragma once

#include "imgui.h"

enum AnimateMode : int {
    AnimateMode_Linear = 0,  // move by k toward the target, stop at it
    AnimateMode_Lerp = 1,    // add (target - value) x k
};

// The step factor of a value animated at `speed` this frame.
float AnimStep(float speed);

// Moves *v toward target by the rule of `mode`; other modes leave it.
float AnimateFloat(float* v, float target, float speed, int mode);

// Eases each component of a colour toward target by mode 1 at `speed`.
void AnimateColor(ImVec4* c, const ImVec4& target, float speed);
