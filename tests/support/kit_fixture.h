// The fixture of kit tests: the program's globals as at start-up and a
// headless interface to draw in.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/headless_ui.h"
#include "tests/support/program_state.h"

class KitTest : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    HeadlessUi Ui;
};
