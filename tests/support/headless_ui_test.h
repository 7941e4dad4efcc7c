// The fixture kit and widget tests start from: the program's objects reset,
// a headless library context with its atlas, and the kit's style scaled as
// the main window scales it every frame.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "kit/kit_style.h"
#include "tests/support/headless_ui.h"
#include "tests/support/program_state.h"

class HeadlessUiTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ApplyStyleScale();
    }

    HeadlessUi Ui;
};

// Readable failure messages for the library's points and rectangles.
inline void PrintTo(const ImVec2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(const ImRect& r, std::ostream* os)
{
    *os << "(" << r.Min.x << ", " << r.Min.y << ")-(" << r.Max.x << ", " << r.Max.y << ")";
}
