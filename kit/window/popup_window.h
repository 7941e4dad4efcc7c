// The kit's small floating windows (key binding, colour editor): tooltip-type
// windows hung centred under an anchor, faded with their opening and focused
// on every frame they are drawn.
#pragma once

#include "imgui.h"
#include "kit_metrics.h"

struct PopupWindowMetrics {
    KitMetricId Width;
    KitMetricId Rounding;
    KitMetricId PaddingX;
    KitMetricId PaddingY;
    KitMetricId SpacingX;
    KitMetricId SpacingY;
};

// Pushes the window's style at `alpha`, begins `name` with its top edge at
// `top` and its centre at `centre_x` and focuses it. Returns whether the
// mouse is over it. Always close with EndPopupWindow.
bool BeginPopupWindow(const char* name, const PopupWindowMetrics& metrics, float alpha, float centre_x, float top);
void EndPopupWindow();
