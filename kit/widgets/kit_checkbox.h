// The on/off switch: a full-width row with the label on the left and a pill
// track with a round knob on the right. A click anywhere on the row outside
// the small box left of the track flips the value; the box holds the gear of
// an optional key binding.
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "key_bind.h"
#include "kit_item.h"

struct CheckboxAnim {
    float KnobX = 0;        // knob offset from its off position, in pixels
    float T = 0;            // on-amount of the track's accent overlay
    float KnobAlpha = 0.5f; // knob opacity before the constant 0.15 is added
    ImVec4 LabelColor;      // current label colour, without the style alpha
    bool PopupOpen = false;     // the key-binding window is wanted
    bool PopupHovered = false;  // the key-binding window was hovered when last drawn
    float PopupT = 0;           // opacity of the key-binding window
    float PopupSlide = 0;       // its offset below the row, in pixels
    ImVec4 GearColor;           // current colour of the gear glyph
    DrawMemo TrackMemo;    // the track, its accent overlay and the knob as last drawn
    DrawMemo OverlayMemo;
    DrawMemo KnobMemo;
    DrawMemo LabelMemo;
};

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
