/*
 * Steps animated values toward their targets once a frame. Each step is scaled by the kit's
 * animation speed and the measured frame rate, and AnimateColor runs the lerp rule on each of the
 * four channels.
 */
#include "animate.h"

#include "imgui.h"
#include "kit_state.h"

float AnimStep(float speed)
{
    // Example: speed 16, AnimSpeed 1 and 30 fps give k = 0.533; at 10 fps the product is 1.6, and
    // the next line clamps it to 1.
    const float k = speed * gKitState->AnimSpeed / ImGui::GetIO().Framerate;
    return k < 1.0f ? k : 1.0f;
}

float AnimateFloat(float* v, float target, float speed, int mode)
{
    if (mode == AnimateMode_Linear) {
        const float k = AnimStep(speed);
        if (target > *v) {
            *v += k;
            // Clamping at the target means a step larger than the remaining gap lands exactly on
            // the target.
            if (*v > target)
                *v = target;
        } else if (*v > target) {
            *v -= k;
            // A value already equal to the target takes neither branch and stays put.
            if (target > *v)
                *v = target;
        }
    } else if (mode == AnimateMode_Lerp) {
        *v += (target - *v) * AnimStep(speed);
    }
    return *v;
}

void AnimateColor(ImVec4* c, const ImVec4& target, float speed)
{
    AnimateFloat(&c->x, target.x, speed, AnimateMode_Lerp);
    AnimateFloat(&c->y, target.y, speed, AnimateMode_Lerp);
    AnimateFloat(&c->z, target.z, speed, AnimateMode_Lerp);
    AnimateFloat(&c->w, target.w, speed, AnimateMode_Lerp);
}
