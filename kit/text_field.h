// The kit's framed one-line text box: a placeholder that fades and slides
// away as text appears, and the search glyph at its right end. The field
// named "Search" is the search field: a click on it opens the search overlay.
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "kit_item.h"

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

// Edits buf (at most buf_size - 1 bytes of text) in a field `width` wide.
// The label is the field's identity and, whole, its placeholder.
KitItem TextField(std::string_view label, char* buf, int buf_size, float width);
