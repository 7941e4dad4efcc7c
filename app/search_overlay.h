// The search results: over a dimmed main window, a panel below the search
// field lists every registered setting whose name holds the search text,
// each drawn with the same kit control the pages use and bound to the same
// registry value. It fades in when the field asks for it and out after a
// left click outside the panel.
#pragma once

#include "search_state.h"

// Call as the main window's last child, while it is the current window.
void RenderSearchOverlay(SearchState& state);
