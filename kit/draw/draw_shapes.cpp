// Lines, rectangles and fills: the library's paths and fills, with the kit's
// global alpha and its half-pixel rule for outlines.
#include "draw_shapes.h"

#include "imgui_internal.h"
#include "kit_style.h"

// The library's packing of a float colour (each channel saturated, scaled
// and rounded), done here with its own macros: this runs for every shape of
// every frame.
ImU32 ColorWithGlobalAlpha(const ImVec4& col, float alpha)
{
    const float a = alpha * GetKitStyle().Alpha;
    return IM_COL32(IM_F32_TO_INT8_SAT(col.x), IM_F32_TO_INT8_SAT(col.y), IM_F32_TO_INT8_SAT(col.z),
                    IM_F32_TO_INT8_SAT(col.w * a));
}

static bool IsTransparent(ImU32 col)
{
    return (col & IM_COL32_A_MASK) == 0;
}

// The integer part of an odd line width lands on pixel centres.
static bool IsOddWidth(float thickness)
{
    return (static_cast<int>(thickness) & 1) != 0;
}

void DrawLine(ImDrawList* dl, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness)
{
    if (IsTransparent(col))
        return;
    const ImVec2 half = IsOddWidth(thickness) ? ImVec2(0.5f, 0.5f) : ImVec2(0, 0);
    dl->PathLineTo(p1 + half);
    dl->PathLineTo(p2 + half);
    dl->PathStroke(col, ImDrawFlags_None, thickness);
}

void DrawRect(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding, ImDrawFlags flags,
              float thickness)
{
    if (IsTransparent(col))
        return;
    const ImVec2 inset = IsOddWidth(thickness) ? ImVec2(0.5f, 0.5f) : ImVec2(0, 0);
    dl->PathRect(p_min + inset, p_max - inset, rounding, flags);
    dl->PathStroke(col, ImDrawFlags_Closed, thickness);
}

void DrawRectFilled(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
                    ImDrawFlags flags)
{
    dl->AddRectFilled(p_min, p_max, col, rounding, flags);
}
