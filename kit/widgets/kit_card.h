// Cards: the framed panels that group a page's rows. A card draws its
// background and outline at the cursor and opens a padded child window of its
// size for the rows; EndKitChild closes it. Two cards and one item spacing
// fill the row. The title names the card (its record and child window) and is
// not shown.
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "kit_child_window.h"

struct CardAnim {
    float Height = 0;  // the padding plus the child's content height, one frame late
    float Width = 0;   // half the row less the gap, recomputed every frame
    DrawMemo FillMemo;  // the background and outline as last drawn
    DrawMemo OutlineMemo;
};

void BeginCard(std::string_view title);
