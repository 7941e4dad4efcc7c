// Looking at what a frame drew: vertices picked out by colour from the
// frame's draw data.
#pragma once

#include <cfloat>

#include "imgui.h"
#include "imgui_internal.h"

// The bounding box of every vertex of the last rendered frame whose colour
// has the red, green and blue of `col` and an alpha above 0; an inverted
// rectangle (FLT_MAX .. -FLT_MAX) when there is none.
inline ImRect DrawnBounds(ImU32 col)
{
    ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr)
        return box;
    for (int n = 0; n < data->CmdListsCount; n++)
        for (const ImDrawVert& v : data->CmdLists[n]->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == (col & ~IM_COL32_A_MASK) && (v.col & IM_COL32_A_MASK) != 0)
                box.Add(v.pos);
    return box;
}

inline bool Drawn(const ImRect& bounds)
{
    return bounds.Min.x <= bounds.Max.x;
}

// Two rectangles equal up to rounding in the tessellation.
#define ExpectNear(actual, expected)                                  \
    do {                                                              \
        const ImRect actual_ = (actual);                              \
        const ImRect expected_ = (expected);                          \
        EXPECT_NEAR(actual_.Min.x, expected_.Min.x, 0.001) << #actual; \
        EXPECT_NEAR(actual_.Min.y, expected_.Min.y, 0.001) << #actual; \
        EXPECT_NEAR(actual_.Max.x, expected_.Max.x, 0.001) << #actual; \
        EXPECT_NEAR(actual_.Max.y, expected_.Max.y, 0.001) << #actual; \
    } while (0)

// A table colour packed the way the kit draws it (alpha aside).
inline ImU32 Packed(const ImVec4& col)
{
    return ImGui::ColorConvertFloat4ToU32(col);
}
