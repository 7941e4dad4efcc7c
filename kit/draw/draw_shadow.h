// Soft shadows around convex shapes.
#pragma once

#include "imgui.h"

// A soft band of width `thickness` outside a convex shape (either winding),
// moved by `offset`; the shape's inside stays empty.
void DrawConvexPolyShadow(ImDrawList* dl, const ImVec2* points, int count, ImU32 col, float thickness,
                          const ImVec2& offset);
// The same shadow around a rectangle with all corners rounded by `rounding`.
void DrawRectShadow(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float thickness,
                    const ImVec2& offset, float rounding);
