// The kit's small floating windows (key binding, colour editor): tooltip-type
// windows hung centred under an anchor, faded with their opening and brought
// to the front on every frame they are drawn (FocusPopupWindow).
#pragma once

#include "imgui.h"
#include "imgui_internal.h"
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
// `top` and its centre at `centre_x` and focuses it (FocusPopupWindow).
// Returns whether the mouse is over it. Always close with EndPopupWindow.
bool BeginPopupWindow(const char* name, const PopupWindowMetrics& metrics, float alpha, float centre_x, float top);
void EndPopupWindow();

// Gives a kit popup the focus and brings it to the front, as every frame it
// shows. While an item of another window is active (a field being edited, a
// slider being dragged, say after the click that closed the popup), the
// popup only comes to the front: the item stays active and the keyboard
// stays with it.
void FocusPopupWindow(ImGuiWindow* popup);
