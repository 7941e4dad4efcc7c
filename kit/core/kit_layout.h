// The kit's layout functions: the library's own rules, reading KitStyle where
// the library reads its style.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

// Moves the cursor to the screen height y, keeping its x.
void SetCursorScreenY(float y);
void KitSameLine(float offset_from_start_x = 0.0f, float spacing = -1.0f);
void KitItemSize(const ImVec2& size, float text_baseline_y = -1.0f);
void KitDummy(const ImVec2& size);
// Lays out an item of `size` at the cursor and registers it under `id` (0:
// none); false when it is clipped away. `out_bb`, when given, receives its
// rectangle. The caller checks that the window takes items.
bool KitPlaceItem(const ImVec2& size, ImGuiID id, ImRect* out_bb);
void KitEndGroup();
ImVec2 KitCalcTextSize(ImFont* font, const char* text, float wrap_width = -1.0f);
