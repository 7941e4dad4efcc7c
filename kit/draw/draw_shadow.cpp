// Soft shadows around convex shapes. This library version has no shadow
// texture, so the shadow is one mesh of its own: rays leave every corner of the
// shape outward (fanned round the corner), each carrying rings whose alpha
// falls off smoothly to 0 at the band's outer edge; the shape's inside is
// never covered.
#include "draw_shadow.h"

#include "imgui_internal.h"

#include <cmath>

namespace {

constexpr int kRings = 4;             // bands between the shape's edge and the outer edge
constexpr int kMaxCornerSteps = 32;   // fan steps round one corner at most
constexpr float kMaxCornerError = 0.5f;  // pixels a fan's outer chord may fall short of the arc

// Alpha factor at fraction t of the band: 1 at the shape, 0 outside, with a
// flat start and end so neither edge of the band shows.
float Falloff(float t)
{
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

// Unit normal of the edge from point i to the next, pointing out of the shape;
// (0, 0) for an edge of no length.
ImVec2 EdgeNormal(const ImVec2* points, int count, int i, float winding)
{
    const ImVec2& a = points[i];
    const ImVec2& b = points[i + 1 == count ? 0 : i + 1];
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    if (len2 <= 0.0f)
        return ImVec2(0, 0);
    const float inv = winding / std::sqrt(len2);
    return ImVec2(dy * inv, -dx * inv);
}

bool IsZero(const ImVec2& v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

// The outward direction from one corner to the next: a corner turns from the
// last edge's normal to its own edge's normal (edges of no length keep the
// direction they were given).
struct Corner {
    ImVec2 From;   // direction of the first ray
    float Turn;    // signed angle from From to the last ray
    int Steps;     // rays after the first
    ImVec2 To;     // direction of the last ray
};

Corner MakeCorner(const ImVec2& from, const ImVec2& normal, float max_step)
{
    Corner c{from, 0.0f, 0, from};
    if (IsZero(normal))
        return c;
    c.To = normal;
    c.Turn = std::atan2(from.x * normal.y - from.y * normal.x, from.x * normal.x + from.y * normal.y);
    if (std::fabs(c.Turn) > 1e-4f)
        c.Steps = ImClamp(static_cast<int>(std::ceil(std::fabs(c.Turn) / max_step)), 1, kMaxCornerSteps);
    else
        c.From = normal;
    return c;
}

// Twice the signed area; positive for shapes wound clockwise on screen.
float SignedArea2(const ImVec2* points, int count)
{
    float area = 0.0f;
    for (int i = 0, j = count - 1; i < count; j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return area;
}

// The last edge with a length gives the first corner its starting direction.
ImVec2 LastNormal(const ImVec2* points, int count, float winding)
{
    for (int i = count - 1; i >= 0; i--) {
        const ImVec2 n = EdgeNormal(points, count, i, winding);
        if (!IsZero(n))
            return n;
    }
    return ImVec2(0, 0);
}

}  // namespace

void DrawConvexPolyShadow(ImDrawList* dl, const ImVec2* points, int count, ImU32 col, float thickness,
                          const ImVec2& offset)
{
    if (count < 3)
        return;
    const float winding = SignedArea2(points, count) < 0.0f ? -1.0f : 1.0f;
    const ImVec2 first_dir = LastNormal(points, count, winding);
    if (IsZero(first_dir))
        return;  // every point in one place: no shape to shadow

    // Fan steps short enough that the outer edge stays round.
    const float error = ImMin(kMaxCornerError, thickness);
    const float max_step = thickness > 0.0f ? 2.0f * std::acos(1.0f - error / thickness) : IM_PI;

    int rays = 0;
    ImVec2 dir = first_dir;
    for (int i = 0; i < count; i++) {
        const Corner c = MakeCorner(dir, EdgeNormal(points, count, i, winding), max_step);
        rays += c.Steps + 1;
        dir = c.To;
    }

    const int ring_vtx = kRings + 1;
    const int vtx_count = rays * ring_vtx;
    const int idx_count = rays * kRings * 6;
    dl->PrimReserve(idx_count, vtx_count);

    ImU32 ring_col[kRings + 1];
    const float alpha = static_cast<float>((col & IM_COL32_A_MASK) >> IM_COL32_A_SHIFT);
    for (int q = 0; q <= kRings; q++) {
        const ImU32 a = static_cast<ImU32>(alpha * Falloff(static_cast<float>(q) / kRings) + 0.5f);
        ring_col[q] = (col & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
    }

    // With an anti-aliased fill the shape's own fringe reaches half a pixel
    // in; the shadow starts under it so no seam shows.
    const bool aa = (dl->Flags & ImDrawListFlags_AntiAliasedFill) != 0;
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    ImDrawVert* vtx = dl->_VtxWritePtr;
    dir = first_dir;
    for (int i = 0; i < count; i++) {
        const Corner c = MakeCorner(dir, EdgeNormal(points, count, i, winding), max_step);
        ImVec2 origin = points[i] + offset;
        if (aa) {
            ImVec2 n = c.From + c.To;
            const float len2 = ImLengthSqr(n);
            n = n * (0.5f / std::sqrt(len2 > 0.0f ? len2 : 0.001f));
            origin = origin - n;
        }
        for (int j = 0; j <= c.Steps; j++) {
            ImVec2 ray = c.From;
            if (j == c.Steps)
                ray = c.To;
            else if (j > 0)
                ray = ImRotate(c.From, std::cos(c.Turn * j / c.Steps), std::sin(c.Turn * j / c.Steps));
            for (int q = 0; q <= kRings; q++) {
                vtx->pos = origin + ray * (thickness * static_cast<float>(q) / kRings);
                vtx->uv = uv;
                vtx->col = ring_col[q];
                vtx++;
            }
        }
        dir = c.To;
    }

    ImDrawIdx* idx = dl->_IdxWritePtr;
    const unsigned int base = dl->_VtxCurrentIdx;
    for (int r = 0; r < rays; r++) {
        const unsigned int a = base + static_cast<unsigned int>(r * ring_vtx);
        const unsigned int b = base + static_cast<unsigned int>((r + 1 == rays ? 0 : r + 1) * ring_vtx);
        for (unsigned int q = 0; q < kRings; q++) {
            idx[0] = static_cast<ImDrawIdx>(a + q);
            idx[1] = static_cast<ImDrawIdx>(b + q);
            idx[2] = static_cast<ImDrawIdx>(b + q + 1);
            idx[3] = static_cast<ImDrawIdx>(a + q);
            idx[4] = static_cast<ImDrawIdx>(b + q + 1);
            idx[5] = static_cast<ImDrawIdx>(a + q + 1);
            idx += 6;
        }
    }
    dl->_VtxWritePtr = vtx;
    dl->_IdxWritePtr = idx;
    dl->_VtxCurrentIdx += static_cast<unsigned int>(vtx_count);
}

void DrawRectShadow(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float thickness,
                    const ImVec2& offset, float rounding)
{
    // The outline goes on the path only for the call; the path is left as found.
    const int start = dl->_Path.Size;
    dl->PathRect(p_min, p_max, rounding, ImDrawFlags_None);
    DrawConvexPolyShadow(dl, dl->_Path.Data + start, dl->_Path.Size - start, col, thickness, offset);
    dl->_Path.shrink(start);
}
