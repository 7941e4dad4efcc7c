// Measuring what a draw list drew, shape by shape: a shape is the vertices its
// triangles join (a fill with its anti-aliased fringe, a stroke, a glyph's
// quad), and the corner radii of a rounded rectangle or a circle are read off
// the outer edge of the band it was drawn as.
#pragma once

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"
#include "support/drawn_shapes.h"

struct DrawnShape {
    std::vector<ImDrawVert> Vertices;
    ImRect Bounds;  // of every vertex, fringe included
    ImVec4 Clip;    // the clip rectangle of the command that draws it: what of it shows
};

// The shapes of a list in the order they were drawn: vertices that share a
// triangle, directly or through others, make one shape.
inline std::vector<DrawnShape> DrawnShapes(const ImDrawList* dl)
{
    const int count = dl->VtxBuffer.Size;
    std::vector<int> parent(static_cast<size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<ImVec4> clip(static_cast<size_t>(count), ImVec4(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));
    const auto root = [&parent](int v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const ImDrawCmd& cmd : dl->CmdBuffer) {
        if (cmd.UserCallback != nullptr)
            continue;
        for (unsigned int i = 0; i + 2 < cmd.ElemCount; i += 3) {
            int corner[3];
            for (int k = 0; k < 3; k++) {
                corner[k] = static_cast<int>(dl->IdxBuffer[cmd.IdxOffset + i + k] + cmd.VtxOffset);
                clip[static_cast<size_t>(corner[k])] = cmd.ClipRect;
            }
            const int a = root(corner[0]);
            for (int k = 1; k < 3; k++)
                parent[root(corner[k])] = a;
        }
    }
    std::vector<DrawnShape> shapes;
    std::vector<int> shape_of(static_cast<size_t>(count), -1);
    for (int v = 0; v < count; v++) {
        int& index = shape_of[root(v)];
        if (index < 0) {
            index = static_cast<int>(shapes.size());
            shapes.push_back(DrawnShape{{}, ImRect(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX)), clip[v]});
        }
        shapes[index].Vertices.push_back(dl->VtxBuffer[v]);
        shapes[index].Bounds.Add(dl->VtxBuffer[v].pos);
    }
    return shapes;
}

// The shapes for which `keep` holds.
inline std::vector<DrawnShape> ShapesWhere(const ImDrawList* dl, const std::function<bool(const DrawnShape&)>& keep)
{
    std::vector<DrawnShape> kept;
    if (dl == nullptr)
        return kept;
    for (DrawnShape& shape : DrawnShapes(dl))
        if (keep(shape))
            kept.push_back(std::move(shape));
    return kept;
}

// Whether every vertex of a shape has the red, green and blue of `col`
// (any alpha) and none samples a glyph.
inline bool OfColor(const DrawnShape& shape, ImU32 col)
{
    for (const ImDrawVert& v : shape.Vertices)
        if (!SameRgb(v.col, col) || IsGlyph(v))
            return false;
    return true;
}

// The shapes of one colour that lie wholly within `area`.
inline std::vector<DrawnShape> ShapesOf(const ImDrawList* dl, ImU32 col, const ImRect& area)
{
    return ShapesWhere(dl, [&](const DrawnShape& s) { return OfColor(s, col) && area.Contains(s.Bounds); });
}

enum ShapeCorner { Corner_TopLeft, Corner_TopRight, Corner_BottomRight, Corner_BottomLeft };

// A rounded rectangle (or a circle) as measured from its vertices.
struct MeasuredRect {
    ImRect Path;                  // the outline's centre line: a fill's edge, a stroke's middle
    float Band = 0;               // how far the drawn band reaches to either side of it
    std::array<float, 4> Radius;  // of the centre line at each ShapeCorner; 0 when square
};

namespace shape_measure_detail {

inline double Cross(const ImVec2& o, const ImVec2& a, const ImVec2& b)
{
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// The convex hull, counter-clockwise on screen, without collinear points.
inline std::vector<ImVec2> Hull(std::vector<ImVec2> points)
{
    std::sort(points.begin(), points.end(),
              [](const ImVec2& a, const ImVec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3)
        return points;
    std::vector<ImVec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); i++) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            k--;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            k--;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

inline float DistanceToSegment(const ImVec2& p, const ImVec2& a, const ImVec2& b)
{
    const ImVec2 ab = b - a;
    const float len2 = ImLengthSqr(ab);
    const float t = len2 > 0 ? ImSaturate(ImDot(p - a, ab) / len2) : 0.0f;
    return std::sqrt(ImLengthSqr(p - (a + ab * t)));
}

}  // namespace shape_measure_detail

// Reads a convex shape drawn as a band around a rounded rectangle's outline:
// a fill (its fringe reaches half a pixel out, its inner vertices half a
// pixel in) or a closed stroke (both sides a half thickness and a fringe
// out). The vertices on the convex hull are the band's outer side, the others
// its inner side; half the gap between the two sides' boxes is the band, and
// their middle the outline's box. At a corner rounded by r the outer side is
// an arc of radius r + band about a centre r inside both edges, whose point
// nearest the box's corner lies (r + band)(sqrt 2 - 1) in along the diagonal;
// at a square corner it is the box's corner itself. A circle reads as a
// square of its diameter with every corner rounded by its radius.
inline MeasuredRect MeasureRoundedRect(const DrawnShape& shape)
{
    namespace d = shape_measure_detail;
    std::vector<ImVec2> points;
    for (const ImDrawVert& v : shape.Vertices)
        points.push_back(v.pos);
    const std::vector<ImVec2> hull = d::Hull(points);

    constexpr float kOnHull = 0.02f;  // px: the outer side lies on the hull, the inner a band's width inside
    ImRect outer(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    ImRect inner = outer;
    for (const ImVec2& p : points) {
        float nearest = FLT_MAX;
        for (size_t i = 0; hull.size() >= 3 && i < hull.size(); i++)
            nearest = ImMin(nearest, d::DistanceToSegment(p, hull[i], hull[(i + 1) % hull.size()]));
        (hull.size() < 3 || nearest <= kOnHull ? outer : inner).Add(p);
    }

    MeasuredRect m;
    if (inner.Min.x <= inner.Max.x)
        m.Band = ((inner.Min.x - outer.Min.x) + (inner.Min.y - outer.Min.y) + (outer.Max.x - inner.Max.x) +
                  (outer.Max.y - inner.Max.y)) /
                 8.0f;
    m.Path = ImRect(outer.Min + ImVec2(m.Band, m.Band), outer.Max - ImVec2(m.Band, m.Band));

    const float diagonal_share = std::sqrt(2.0f) - 1.0f;
    const ImVec2 corners[4] = {outer.Min, ImVec2(outer.Max.x, outer.Min.y), outer.Max,
                               ImVec2(outer.Min.x, outer.Max.y)};
    const ImVec2 inward[4] = {ImVec2(1, 1), ImVec2(-1, 1), ImVec2(-1, -1), ImVec2(1, -1)};
    for (int c = 0; c < 4; c++) {
        float nearest = FLT_MAX;
        for (const ImVec2& p : points)
            nearest = ImMin(nearest, ImDot(p - corners[c], inward[c]) / std::sqrt(2.0f));
        const float outer_radius = nearest / diagonal_share;
        constexpr float kSquare = 0.05f;  // px: a square corner's outer vertex is the box's corner
        m.Radius[c] = outer_radius <= kSquare ? 0.0f : outer_radius - m.Band;
    }
    return m;
}

// The radius of each corner of the path a rounded rectangle is drawn with,
// for `rounding` asked on `flags` over the box `path`: corners not asked for
// stay square (no corner flag at all asks for all four); rounded corners that
// share a side leave at least a pixel of it straight (half its length less
// one, or its whole length less one when one corner of the side is rounded);
// below half a pixel every corner is square.
inline std::array<float, 4> PathCornerRadii(const ImRect& path, float rounding, ImDrawFlags flags)
{
    if ((flags & ImDrawFlags_RoundCornersMask_) == 0)
        flags |= ImDrawFlags_RoundCornersAll;
    const auto both = [flags](ImDrawFlags pair) { return (flags & pair) == pair; };
    const float across = both(ImDrawFlags_RoundCornersTop) || both(ImDrawFlags_RoundCornersBottom) ? 0.5f : 1.0f;
    const float down = both(ImDrawFlags_RoundCornersLeft) || both(ImDrawFlags_RoundCornersRight) ? 0.5f : 1.0f;
    float r = ImMin(rounding, std::fabs(path.GetWidth()) * across - 1.0f);
    r = ImMin(r, std::fabs(path.GetHeight()) * down - 1.0f);
    if (rounding < 0.5f || r < 0.5f || (flags & ImDrawFlags_RoundCornersMask_) == ImDrawFlags_RoundCornersNone)
        return {0, 0, 0, 0};
    return {flags & ImDrawFlags_RoundCornersTopLeft ? r : 0.0f, flags & ImDrawFlags_RoundCornersTopRight ? r : 0.0f,
            flags & ImDrawFlags_RoundCornersBottomRight ? r : 0.0f,
            flags & ImDrawFlags_RoundCornersBottomLeft ? r : 0.0f};
}
