// The record an on/off switch keeps between frames, shared by the switch and
// its key-binding window.
#pragma once

#include "draw_memo.h"
#include "imgui.h"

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
