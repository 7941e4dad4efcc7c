// Draws the program's whole interface for one frame.
#pragma once

// The tab highlight as drawn (its offset from the top of the tabs column,
// eased toward UiState::TabHighlightY) and whether a tab was measured yet.
extern float gTabHighlightAnimY;
extern bool gTabHighlightMeasured;

void RenderMainWindow();
