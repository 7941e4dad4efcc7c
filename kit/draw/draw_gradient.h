// Four-colour gradients that also fill rounded rectangles.
#pragma once

#include "imgui.h"

void DrawRectFilledMultiColorRounded(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col_upr_left,
                                     ImU32 col_upr_right, ImU32 col_bot_right, ImU32 col_bot_left, float rounding,
                                     ImDrawFlags flags);
