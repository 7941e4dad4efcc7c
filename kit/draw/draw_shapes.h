// Lines, rectangles and fills on the library's draw lists, in the kit's
// colours: the kit's global alpha, and half-pixel offsets for odd line
// widths only.
#pragma once

#include "imgui.h"

// A table colour with its alpha times `alpha` and the kit style's alpha.
ImU32 ColorWithGlobalAlpha(const ImVec4& col, float alpha);
void DrawLine(ImDrawList* dl, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness);
void DrawRect(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding, ImDrawFlags flags,
              float thickness);
// The library's fill, named with the other helpers.
void DrawRectFilled(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
                    ImDrawFlags flags);
