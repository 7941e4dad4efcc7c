// The kit's drawing on top of the library's draw lists: the kit's global
// alpha, half-pixel offsets only for odd line widths, four-colour gradients on
// rounded shapes, clipped text in a given font, turning freshly drawn
// vertices, and soft shadows around convex shapes.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

// The vertex count a caller saves just before drawing what it will turn.
extern int gRotationStartVtx;

ImU32 ColorWithGlobalAlpha(const ImVec4& col, float alpha);
void DrawRectFilledMultiColorRounded(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col_upr_left,
                                     ImU32 col_upr_right, ImU32 col_bot_right, ImU32 col_bot_left, float rounding,
                                     ImDrawFlags flags);
void DrawTextClipped(ImDrawList* dl, ImFont* font, const ImVec2& pos_min, const ImVec2& pos_max, ImU32 col,
                     const char* text, const char* text_end, const ImVec2& align);
// The same in the font pushed on the library's font stack.
void DrawTextClippedInCurrentFont(ImDrawList* dl, const ImVec2& pos_min, const ImVec2& pos_max, ImU32 col,
                                  const char* text, const char* text_end, const ImVec2& align);
void DrawLine(ImDrawList* dl, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness);
void DrawRect(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding, ImDrawFlags flags,
              float thickness);
void DrawRectFilled(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
                    ImDrawFlags flags);
// A soft band of width `thickness` outside a convex shape (either winding),
// moved by `offset`; the shape's inside stays empty.
void DrawConvexPolyShadow(ImDrawList* dl, const ImVec2* points, int count, ImU32 col, float thickness,
                          const ImVec2& offset);
// The same shadow around a rectangle with all corners rounded by `rounding`.
void DrawRectShadow(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float thickness,
                    const ImVec2& offset, float rounding);
ImVec2 RotationCenter(ImDrawList* dl);
void RotateVertices(ImDrawList* dl, float degrees, ImVec2 centre);
