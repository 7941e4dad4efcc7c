// The kit's dropdown: a labelled frame with the current choice and a chevron;
// a click on the frame opens a small list window below it that slides and
// fades in, a click on a row chooses it, and a click anywhere else closes
// the list. Labels are views of NUL-terminated texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "kit_item.h"

struct DropdownAnim {
    bool Open = false;
    bool PopupHovered = false;  // the list window was hovered when last drawn
    int32_t Count = -1;         // the item count of the first call, kept
    float OpenT = 0;            // fade and visibility of the list
    float Arrow = 0;            // the chevron's turn
    float Slide = 0;            // the list's drop below the frame, unscaled
    DrawMemo FrameMemo;         // the frame, its texts and the chevron as last drawn
    DrawMemo OutlineMemo;
    DrawMemo LabelMemo;
    DrawMemo PreviewMemo;
    DrawMemo ChevronMemo;
};

struct DropdownItemAnim {
    float T = 0;  // selected amount
    ImVec4 TextColor;
    DrawMemo TextMemo;  // the row's text as last drawn
};

// Draws the frame and, while the list is shown, begins its window and
// returns true: the caller then draws one DropdownItem per item and closes
// with EndDropdownList. *out receives the frame's item.
bool DropdownFrame(std::string_view label, const char* preview, int32_t count, KitItem* out);
// Clicked when the row is clicked this frame.
KitItem DropdownItem(std::string_view label, bool selected);
// Ends the list window and pops what DropdownFrame pushed.
void EndDropdownList();
