// Picking a text's glyphs out of a draw list: the vertices of one colour that
// do not sample the atlas's white pixel (fills and borders do).
#pragma once

#include <vector>

#include "imgui.h"

// Vertices of dl with the red, green and blue of `col`, any alpha, off the white pixel.
inline std::vector<ImDrawVert> TextVertices(const ImDrawList* dl, ImU32 col)
{
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    std::vector<ImDrawVert> text;
    for (const ImDrawVert& v : dl->VtxBuffer)
        if ((v.col & ~IM_COL32_A_MASK) == (col & ~IM_COL32_A_MASK) && (v.uv.x != white.x || v.uv.y != white.y))
            text.push_back(v);
    return text;
}
