// What every kit widget claims of its window: one item with an ID, a
// rectangle, visibility and hover state; and the kit's click and label rules.
#pragma once

#include <string_view>

#include "imgui.h"
#include "imgui_internal.h"

struct KitItem {
    ImGuiID Id = 0;
    bool Clicked = false;  // set by the widget through KitClicked
    ImRect Bb;
    ImVec2 Size;
    bool Visible = false;  // overlaps the window's clip rectangle
    bool Hovered = false;  // the mouse is in Bb, whatever window it is over (never
                           // while the window skips its items)
};

// Claims an item of `size` at the current window's cursor. The label is a
// view of a NUL-terminated text: its ID is the whole text up to the NUL, as
// the window hashes it; the view's length is not used.
KitItem BeginKitItem(std::string_view label, const ImVec2& size);

// The mouse lies in r: Min inclusive, Max exclusive.
bool MouseInRect(const ImRect& r);

// The click rule: a left click (no repeat) on a hovered rectangle of the
// current window, counted only while that window is the hovered one and lays
// its items out.
bool KitClicked(bool hovered);

// The end of a label's shown text: its first "##", or its NUL.
const char* KitLabelEnd(std::string_view label);
