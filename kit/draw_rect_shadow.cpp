// A soft shadow around a rounded rectangle, for the kit's windows: one band
// of rings outside the outline whose alpha falls off to 0 at the outer edge;
// the rectangle's inside is left empty.
#include <cmath>

#include "kit/draw_helpers.h"

namespace {

constexpr int kRings = 4;

float Falloff(float t)
{
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

// Outward unit direction at outline point i (clockwise outline on screen).
ImVec2 OutwardAt(const ImVec2* pts, int count, int i)
{
    const ImVec2& prev = pts[i == 0 ? count - 1 : i - 1];
    const ImVec2& next = pts[i + 1 == count ? 0 : i + 1];
    const ImVec2 d = next - prev;
    const float len2 = ImLengthSqr(d);
    if (len2 <= 0.0f)
        return ImVec2(0, 0);
    const float inv = 1.0f / std::sqrt(len2);
    return ImVec2(d.y * inv, -d.x * inv);
}

}  // namespace

void DrawRectShadow(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float thickness,
                    const ImVec2& offset, float rounding)
{
    if ((col & IM_COL32_A_MASK) == 0 || thickness <= 0.0f)
        return;
    // Corners rounded by at least a pixel, so every outline point has a direction.
    const int start = dl->_Path.Size;
    KitPathRect(dl, p_min + offset, p_max + offset, ImMax(rounding, 1.0f), ImDrawFlags_None);
    const int count = dl->_Path.Size - start;
    if (count < 3) {
        dl->_Path.shrink(start);
        return;
    }
    const ImVec2* pts = dl->_Path.Data + start;

    ImU32 ring_col[kRings + 1];
    const float alpha = static_cast<float>((col & IM_COL32_A_MASK) >> IM_COL32_A_SHIFT);
    for (int q = 0; q <= kRings; q++) {
        const ImU32 a = static_cast<ImU32>(alpha * Falloff(static_cast<float>(q) / kRings) + 0.5f);
        ring_col[q] = (col & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
    }

    const int ring_vtx = kRings + 1;
    dl->PrimReserve(count * kRings * 6, count * ring_vtx);
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    const unsigned int base = dl->_VtxCurrentIdx;
    for (int i = 0; i < count; i++) {
        const ImVec2 out = OutwardAt(pts, count, i);
        for (int q = 0; q <= kRings; q++) {
            dl->_VtxWritePtr->pos = pts[i] + out * (thickness * static_cast<float>(q) / kRings);
            dl->_VtxWritePtr->uv = uv;
            dl->_VtxWritePtr->col = ring_col[q];
            dl->_VtxWritePtr++;
        }
        const unsigned int a = base + static_cast<unsigned int>(i * ring_vtx);
        const unsigned int b = base + static_cast<unsigned int>((i + 1 == count ? 0 : i + 1) * ring_vtx);
        for (unsigned int q = 0; q < kRings; q++) {
            const ImDrawIdx quad[6] = {static_cast<ImDrawIdx>(a + q),     static_cast<ImDrawIdx>(b + q),
                                       static_cast<ImDrawIdx>(b + q + 1), static_cast<ImDrawIdx>(a + q),
                                       static_cast<ImDrawIdx>(b + q + 1), static_cast<ImDrawIdx>(a + q + 1)};
            for (ImDrawIdx index : quad)
                *dl->_IdxWritePtr++ = index;
        }
    }
    dl->_VtxCurrentIdx += static_cast<unsigned int>(count * ring_vtx);
    dl->_Path.shrink(start);
}
