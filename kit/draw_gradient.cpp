// A four-colour gradient that also fills rounded rectangles: the shape is
// filled in white by the library's own fill, then every new vertex is
// recoloured in place, so the anti-aliased fringe keeps its zero alpha.
#include "draw_helpers.h"

static ImVec4 Unpack(ImU32 col)
{
    return ImGui::ColorConvertU32ToFloat4(col);
}

void DrawRectFilledMultiColorRounded(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col_upr_left,
                                     ImU32 col_upr_right, ImU32 col_bot_right, ImU32 col_bot_left, float rounding,
                                     ImDrawFlags flags)
{
    // The colours are OR-ed together, so the function returns early only when all four alphas are
    // zero.
    if (((col_upr_left | col_upr_right | col_bot_right | col_bot_left) & IM_COL32_A_MASK) == 0)
        return;
    flags = FixRectCornerFlags(flags);
    rounding = ClampRectRounding(p_min, p_max, rounding, flags);

    // Without rounding, the function writes one quad with a colour per corner, as triangles 0-1-2
    // and 0-2-3, and adds no fringe.
    if (rounding <= 0.0f) {
        const ImVec2 uv = dl->_Data->TexUvWhitePixel;
        const ImDrawIdx idx = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
        dl->PrimReserve(6, 4);
        dl->PrimWriteIdx(idx);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(idx + 1));
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(idx + 2));
        dl->PrimWriteIdx(idx);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(idx + 2));
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(idx + 3));
        dl->PrimWriteVtx(p_min, uv, col_upr_left);
        dl->PrimWriteVtx(ImVec2(p_max.x, p_min.y), uv, col_upr_right);
        dl->PrimWriteVtx(p_max, uv, col_bot_right);
        dl->PrimWriteVtx(ImVec2(p_min.x, p_max.y), uv, col_bot_left);
        return;
    }

    const int first = dl->VtxBuffer.Size;
    constexpr ImU32 kWhite = IM_COL32_WHITE;
    // Below half a pixel, or with no corner rounded, a plain white quad is enough and gets
    // recoloured below like any other fill.
    if (rounding < 0.5f || (flags & ImDrawFlags_RoundCornersMask_) == ImDrawFlags_RoundCornersNone) {
        dl->PrimReserve(6, 4);
        dl->PrimRect(p_min, p_max, kWhite);
    } else {
        // With anti-aliasing on, the convex fill adds fringe vertices just outside the outline;
        // they carry white with zero alpha.
        dl->PathRect(p_min, p_max, rounding, flags);
        dl->PathFillConvex(kWhite);
    }

    const ImVec4 ul = Unpack(col_upr_left), ur = Unpack(col_upr_right);
    const ImVec4 br = Unpack(col_bot_right), bl = Unpack(col_bot_left);
    const float inv_w = 1.0f / (p_max.x - p_min.x);
    const float inv_h = 1.0f / (p_max.y - p_min.y);
    // Each vertex's place in the box gives fractions tx and ty. Fringe vertices lie outside the
    // box, so these are clamped to 0..1. The four corner colours are then blended bilinearly: a
    // vertex midway along the top edge gets tx 0.5 and ty 0, which is half upper-left and half
    // upper-right.
    for (int i = first; i < dl->VtxBuffer.Size; i++) {
        ImDrawVert& v = dl->VtxBuffer.Data[i];
        const float tx = ImSaturate((v.pos.x - p_min.x) * inv_w);
        const float ty = ImSaturate((v.pos.y - p_min.y) * inv_h);
        const ImVec4 mix = ImLerp(ImLerp(ul, ur, tx), ImLerp(bl, br, tx), ty);
        const ImVec4 present = Unpack(v.col);
        // Multiplying by the vertex's present colour leaves the blend unchanged on the white
        // interior, which is 1 in every channel. The fringe's zero alpha stays zero.
        v.col = ImGui::ColorConvertFloat4ToU32(mix * present);
    }
}
