// The fixture of kit tests: the program's globals as at start-up and a
// headless interface to draw in.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "support/headless_ui.h"
#include "support/program_state.h"

class KitTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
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
