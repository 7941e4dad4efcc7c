// What a text field keeps between frames: its fill and placeholder slide and
// the shapes it drew last. The search field and the colour editor's fields
// share it.
#pragma once

#include "draw_memo.h"
#include "imgui.h"

struct FieldAnim {
    bool Active = false;  // being edited this frame, as the text core reports it
    float Fill = 0;       // 0 empty .. 1 holding text: the placeholder fades by it
    float Offset = 0;     // the placeholder's slide to the right, in pixels
    DrawMemo FrameMemo;   // the frame, glyph and placeholder as last drawn
    DrawMemo OutlineMemo;
    DrawMemo GlyphMemo;
    DrawMemo PlaceholderMemo;
};

// The record of the field whose item has `item_id`: found under the ID, in
// the current ID scope, of the item ID in decimal followed by "adj_field".
FieldAnim& FindFieldAnim(ImGuiID item_id);
