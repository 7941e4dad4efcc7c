// The colour editor's two small buttons, each the full available width: a
// toggle showing an icon that fills with the accent while selected (the
// picker), and a text button that flashes when clicked (the mode button).
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "kit_item.h"

// What a button drew last, for frames that draw it again unchanged.
struct ColorButtonMemos {
    DrawMemo Fill;
    DrawMemo Outline;
    DrawMemo Lit;
    DrawMemo Label;
};

struct IconToggleAnim {
    float T = 0;  // selected amount
    ImVec4 IconColor;
    ColorButtonMemos Memos;
};

struct TextButtonAnim {
    float Pulse = 0;  // 1 while a click or press is being shown
    float T = 0;      // highlight amount
    ImVec4 TextColor;
    ColorButtonMemos Memos;
};

// Clicked reports a click this frame; the fill follows `selected`.
KitItem IconToggleButton(std::string_view label, bool selected);
// Shows its whole label (no "##" cut); Clicked reports a click this frame.
KitItem TextButton(std::string_view label);
