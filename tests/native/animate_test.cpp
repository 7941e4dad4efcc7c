#include <cmath>

#include <gtest/gtest.h>

#include "animate.h"
#include "support/kit_fixture.h"
#include "ui_state.h"

namespace {

class AnimateFloatTest : public KitTest {};

const float kNaN = NAN;

// k = speed x animation speed / frame rate, at most 1; values chosen so every
// step is exact in floats.
TEST_F(AnimateFloatTest, ModesAsATable)
{
    struct Case {
        const char* what;
        int mode;
        float value, target, speed, framerate, anim_speed;
        float want;
    };
    const Case cases[] = {
        {"linear reaches the target exactly", 0, 0.95f, 1, 1, 10, 1, 1},
        {"linear at the target stays", 0, 1, 1, 1, 10, 1, 1},
        {"linear up by k", 0, 0.25f, 1, 1, 4, 1, 0.5f},
        {"linear down by k", 0, 0.5f, 0, 1, 4, 1, 0.25f},
        {"linear down stops at the target", 0, 0.5f, 0.375f, 1, 4, 1, 0.375f},
        {"animation speed scales k", 0, 0, 1, 1, 8, 2, 0.25f},
        {"linear k clamped to 1", 0, 0, 5, 30, 10, 1, 1},
        {"linear NaN value left", 0, kNaN, 1, 1, 10, 1, kNaN},
        {"linear NaN target left", 0, 0.5f, kNaN, 1, 10, 1, 0.5f},
        {"lerp by k", 1, 0, 1, 1, 4, 1, 0.25f},
        {"lerp down by k", 1, 1, 0, 2, 4, 1, 0.5f},
        {"lerp k clamped to 1: no overshoot", 1, 0, 1, 30, 10, 1, 1},
        {"lerp after a stall", 1, 0.5f, 1, 16, 0.5f, 1, 1},
        {"lerp with no frame rate yet", 1, 0.5f, 1, 16, 0, 1, 1},
        {"lerp NaN value stays NaN", 1, kNaN, 1, 1, 4, 1, kNaN},
        {"other mode leaves the value", 2, 0.3f, 1, 1, 4, 1, 0.3f},
        {"negative mode leaves the value", -1, 0.3f, 1, 1, 4, 1, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImGui::GetIO().Framerate = c.framerate;
        gKitState->AnimSpeed = c.anim_speed;
        float v = c.value;
        const float got = AnimateFloat(&v, c.target, c.speed, c.mode);
        if (std::isnan(c.want)) {
            EXPECT_TRUE(std::isnan(v));
        } else {
            EXPECT_EQ(v, c.want);
        }
        EXPECT_TRUE(got == v || (std::isnan(got) && std::isnan(v)));  // also returned
    }
}

// A long stall used to make the eased mode overshoot and blow up; with k
// clamped a value stays between its start and its target frame after frame.
TEST_F(AnimateFloatTest, StaysBoundedOverManySlowFrames)
{
    ImGui::GetIO().Framerate = 2;
    float v = 0;
    for (int i = 0; i < 100; i++) {
        AnimateFloat(&v, i % 2 ? 0.0f : 1.0f, 24, AnimateMode_Lerp);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(AnimStep(24), 1.0f);
    ImGui::GetIO().Framerate = 60;
    EXPECT_FLOAT_EQ(AnimStep(24), 0.4f);
}

}  // namespace
