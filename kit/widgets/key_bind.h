// A key bound to an on/off switch, and how it acts on the value.
#pragma once

#include <cstdint>

struct KeyBind {
    int32_t Key = 0;   // an ImGuiKey; 0 is no key
    int32_t Mode = 0;  // 0 toggle, 1 hold
};
