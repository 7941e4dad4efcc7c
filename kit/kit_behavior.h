// How kit items react to the mouse, and the colour conversion of the kit's
// gradients.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

bool KitButtonBehavior(const ImRect& bb, ImGuiID id, bool* out_hovered, bool* out_held, ImGuiButtonFlags flags);
bool KitItemHoverable(const ImRect& bb, ImGuiID id, ImGuiItemFlags item_flags);
void KitColorConvertHSVtoRGB(float h, float s, float v, float& out_r, float& out_g, float& out_b);
bool KitInvisibleButton(const char* str_id, const ImVec2& size);
