// The kit's framed one-line text box: a placeholder that fades and slides
// away as text appears, and the search glyph at its right end. It works with
// the search state: while the overlay shows, it draws above the overlay's
// dimming and keeps the overlay open when hovered, and the field named
// "Search" opens the overlay when clicked.
#pragma once

#include <string_view>

#include "kit_item.h"

// Edits buf (at most buf_size - 1 bytes of text) in a field `width` wide.
// The label is the field's identity and, whole, its placeholder.
KitItem TextField(std::string_view label, char* buf, int buf_size, float width);
