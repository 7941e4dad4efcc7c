// The kit's single-line text editor: the library's text input without its
// frame, label or blinking caret. The calling widget lays out its item, draws
// its frame and pushes its font; the core edits the caller's buffer inside
// the given text rectangle with a glide-in caret and accent selection.
#pragma once

#include <string_view>

#include "imgui.h"
#include "imgui_internal.h"

struct InputTextAnim {
    float CaretX = 0;     // drawn caret, from the frame's left edge; eased while active
    float TextWidth = 0;  // displayed text at the last call, rounded up to a pixel
};

// The field's ID is the label's, as the caller's item has it. With `centred`
// the text is centred and never scrolls; `on_foreground` makes hover the bare
// mouse-in-frame test and draws on the foreground list. *active receives
// whether the field is being edited this frame. Returns true when the
// caller's buffer was rewritten.
//
// There is no hint, flag or callback path: no caller passes any, and they are
// ignored.
bool KitInputTextEx(std::string_view label, std::string_view hint, char* buf, int buf_size, float text_offset,
                    float inset, ImU32 text_color, bool centred, const ImRect* frame, bool* active,
                    ImGuiInputTextFlags flags, ImGuiInputTextCallback callback, void* callback_data,
                    bool on_foreground);
