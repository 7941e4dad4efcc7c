// A four-colour gradient that also fills rounded rectangles: the shape is
// filled in white by the library's own fill, then every new vertex is
// recoloured in place, so the anti-aliased fringe keeps its zero alpha.
#include "draw_gradient.h"

#include "imgui_internal.h"

namespace {

// The corner radius the library's rectangle path ends up drawing: a side
// whose two ends are both rounded lends each corner half its length, a side
// with one rounded end all of it, a pixel less either way. Negative when the
// rectangle is too small to round at all.
float RoundingThatFits(const ImVec2& p_min, const ImVec2& p_max, float rounding, ImDrawFlags corners)
{
    const auto both = [corners](ImDrawFlags pair) { return (corners & pair) == pair; };
    const bool shared_x = both(ImDrawFlags_RoundCornersTop) || both(ImDrawFlags_RoundCornersBottom);
    const bool shared_y = both(ImDrawFlags_RoundCornersLeft) || both(ImDrawFlags_RoundCornersRight);
    const float room_x = ImFabs(p_max.x - p_min.x) * (shared_x ? 0.5f : 1.0f) - 1.0f;
    const float room_y = ImFabs(p_max.y - p_min.y) * (shared_y ? 0.5f : 1.0f) - 1.0f;
    return ImMin(ImMin(rounding, room_x), room_y);
}

// Each vertex drawn since `first` takes the bilinear mix of the corner
// colours at its place, scaled by the colour it was drawn with.
void ShadeBilinear(ImDrawList* dl, int first, const ImVec2& p_min, const ImVec2& p_max, const ImU32 corners[4])
{
    const ImVec4 upper_left = ImGui::ColorConvertU32ToFloat4(corners[0]);
    const ImVec4 upper_right = ImGui::ColorConvertU32ToFloat4(corners[1]);
    const ImVec4 lower_right = ImGui::ColorConvertU32ToFloat4(corners[2]);
    const ImVec4 lower_left = ImGui::ColorConvertU32ToFloat4(corners[3]);
    const ImVec2 scale(1.0f / (p_max.x - p_min.x), 1.0f / (p_max.y - p_min.y));
    for (ImDrawVert* v = dl->VtxBuffer.Data + first; v != dl->VtxBuffer.Data + dl->VtxBuffer.Size; ++v) {
        const float across = ImSaturate((v->pos.x - p_min.x) * scale.x);
        const float down = ImSaturate((v->pos.y - p_min.y) * scale.y);
        const ImVec4 top = ImLerp(upper_left, upper_right, across);
        const ImVec4 bottom = ImLerp(lower_left, lower_right, across);
        v->col = ImGui::ColorConvertFloat4ToU32(ImLerp(top, bottom, down) * ImGui::ColorConvertU32ToFloat4(v->col));
    }
}

}  // namespace

void DrawRectFilledMultiColorRounded(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col_upr_left,
                                     ImU32 col_upr_right, ImU32 col_bot_right, ImU32 col_bot_left, float rounding,
                                     ImDrawFlags flags)
{
    if (((col_upr_left | col_upr_right | col_bot_right | col_bot_left) & IM_COL32_A_MASK) == 0)
        return;
    if ((flags & ImDrawFlags_RoundCornersMask_) == 0)
        flags |= ImDrawFlags_RoundCornersAll;
    rounding = RoundingThatFits(p_min, p_max, rounding, flags);
    if (rounding <= 0.0f) {
        dl->AddRectFilledMultiColor(p_min, p_max, col_upr_left, col_upr_right, col_bot_right, col_bot_left);
        return;
    }
    const int first = dl->VtxBuffer.Size;
    dl->AddRectFilled(p_min, p_max, IM_COL32_WHITE, rounding, flags);
    const ImU32 corners[4] = {col_upr_left, col_upr_right, col_bot_right, col_bot_left};
    ShadeBilinear(dl, first, p_min, p_max, corners);
}
