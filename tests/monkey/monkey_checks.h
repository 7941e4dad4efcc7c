// What must hold after every frame the monkey runs, whatever the input:
// balanced stacks, the registry's shape and value limits, the search
// buffer's terminator, the navigation model, and sound draw data.
#pragma once

#include "element_registry.h"
#include "imgui.h"

// The registry as it was right after registration; later frames may change
// values only, within their limits.
struct MonkeyRegistryShape {
    ElementRegistry Registry;
};

void TakeRegistryShape(MonkeyRegistryShape& shape);

// Each returns null while everything holds, else what is broken (the text
// lasts until the next call).

// Between RenderMainWindow and the end of the frame: every window and every
// push of the interface was closed.
const char* CheckFrameStacks();

// After the frame was rendered.
const char* CheckProgramState(const MonkeyRegistryShape& shape);
const char* CheckDrawData(const ImDrawData& draw_data);
