// The colour editor bound to a registry colour, its swatch in a switch row.
#pragma once

#include <string_view>

struct ColorBoxAnim {
    bool Edited = false;  // a drag this frame moved the hue, saturation or value
};

// Binds the editor to the registry's colour under label: the swatch goes into
// the kit state's ControlSlot, which then moves one cell to the left. A label
// holding another kind draws nothing.
void ColorBox(std::string_view label);
