// The two controls of the key-binding window: a box that waits for the next
// key and shows its name, and a "Toggle"/"Hold" switch.
#pragma once

#include <string_view>

#include "imgui.h"
#include "kit_item.h"

struct KeySelectAnim {
    bool Waiting = false;  // the box waits for a key
    float T = 0;           // accent highlight while waiting
};

struct KeyModeAnim {
    float LeftT = 0;  // accent amount of the "Toggle" half
    float RightT = 0; // accent amount of the "Hold" half
    ImVec4 LeftColor;  // text colours of the halves, without the style alpha
    ImVec4 RightColor;
};

// Stores 0 or a named key code (512..665) in *key.
KitItem KeySelectBox(std::string_view label, int* key);
// Stores 0 (toggle) or 1 (hold) in *mode.
KitItem KeyModeSwitch(std::string_view label, int* mode);
