// The kit's push button: a full-width rounded bar with a centred label that
// lights up under the mouse and dips dark when pressed.
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "kit_item.h"

struct ButtonAnim {
    float Flash = 0;   // 1 from a press until the highlight has faded out
    float Hover = 0;   // highlight amount 0..1
    ImVec4 TextColor;  // current label colour, without the style alpha
    DrawMemo FillMemo;  // the fill, highlight and outline as last drawn
    DrawMemo HighlightMemo;
    DrawMemo OutlineMemo;
    DrawMemo LabelMemo;
};

// One row of the available width; Clicked is set in the frame of the press.
KitItem KitButton(std::string_view label);
