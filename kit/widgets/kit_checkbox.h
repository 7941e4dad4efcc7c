// The on/off switch: a full-width row with the label on the left and a pill
// track with a round knob on the right. A click anywhere on the row outside
// the small box left of the track flips the value; the box holds the gear of
// an optional key binding.
#pragma once

#include <string_view>

#include "imgui.h"
#include "imgui_internal.h"
#include "key_bind.h"
#include "kit_item.h"

// The rectangles of a switch row: the track at its right end and the gear box
// left of it, both kept inside the row however narrow it is.
struct SwitchRects {
    ImRect Track;
    ImRect GearBox;
};
SwitchRects SwitchRowRects(const ImRect& row);

// Clicked is set in the frame the value is flipped; `bind` is read only when
// keybind_enabled is set. Leaves the gear box in the kit state's ControlSlot.
KitItem KitCheckbox(std::string_view label, bool* value, bool keybind_enabled, KeyBind* bind);
