// A widget's shape kept from the frame it was last tessellated: when the next
// frame draws it with the same inputs (geometry, the draw list's flags and
// fringe, the atlas's white pixel and line texels, the circle tolerance), the
// library would emit the very same vertices and indices, so they are copied
// instead of computed again. Only the colour may differ; it is swapped in the
// copy. Any other difference, or a path left open on the list, tessellates
// afresh and keeps the new result.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

// Everything the library reads to tessellate one of the shapes below, compared
// bit for bit (so -0 differs from 0, as it may in the vertices).
struct DrawMemoKey {
    int Shape = 0;
    ImVec2 A{0, 0};  // the rectangle's corners, or the circle's centre and (radius, 0)
    ImVec2 B{0, 0};
    float Rounding = 0;
    int Flags = 0;        // the shape's ImDrawFlags
    float Thickness = 0;  // outlines only
    int Segments = 0;     // circles only
    int ListFlags = 0;
    float FringeScale = 0;
    float CircleError = 0;
    ImVec2 WhiteUv{0, 0};
    ImVec4 LineUv{0, 0, 0, 0};  // outlines drawn from the atlas's line texels only
};

struct DrawMemo {
    DrawMemoKey Key;
    bool Valid = false;
    ImU32 Col = 0;          // the colour the kept vertices carry
    unsigned int Base = 0;  // the first vertex's index the kept indices count from
    ImVector<ImDrawVert> Vtx;
    ImVector<ImDrawIdx> Idx;
};

// DrawRectFilled, DrawRect and ImDrawList::AddCircleFilled through a memo.
void MemoRectFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col,
                    float rounding, ImDrawFlags flags);
void MemoRect(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
              ImDrawFlags flags, float thickness);
void MemoCircleFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& centre, float radius, ImU32 col, int segments);
