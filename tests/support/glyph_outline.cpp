/*
 * Reads a glyph's contours from TrueType bytes through stb_truetype and turns them into straight
 * edges in font units, then answers coverage questions by casting horizontal lines through those
 * edges. Each query starts from the sorted list of points where one horizontal line crosses the
 * edges, with a sign for each edge's direction. A point's winding, the covered spans of a row and
 * the whole covered box all build on that list. The box reuses the row scan for columns by
 * swapping x and y.
 */
#include "support/glyph_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "imstb_truetype.h"

std::vector<GlyphEdge> GlyphEdges(const std::vector<unsigned char>& ttf, int codepoint)
{
    stbtt_fontinfo font;
    std::vector<GlyphEdge> edges;
    // A font that fails to parse gives no edges, so every later query finds nothing covered.
    if (!stbtt_InitFont(&font, ttf.data(), 0))
        return edges;
    stbtt_vertex* v = nullptr;
    const int n = stbtt_GetGlyphShape(&font, stbtt_FindGlyphIndex(&font, codepoint), &v);
    // The pen starts at the origin, and each vertex's end point becomes the next edge's start, so
    // a move vertex only shifts the pen.
    double px = 0, py = 0;
    for (int i = 0; i < n; i++) {
        const double x = v[i].x, y = v[i].y;
        if (v[i].type == STBTT_vline) {
            edges.push_back({px, py, x, y});
        } else if (v[i].type == STBTT_vcurve) {
            constexpr int kPieces = 32;  // chords stay within a fifth of a unit of a 512-unit arc
            double lx = px, ly = py;
            for (int k = 1; k <= kPieces; k++) {
                // A point on the quadratic curve from the pen through (cx, cy) to (x, y). At k =
                // 32, t = 1 and s = 0, so the last chord ends exactly on the vertex.
                const double t = static_cast<double>(k) / kPieces, s = 1 - t;
                const double qx = s * s * px + 2 * s * t * v[i].cx + t * t * x;
                const double qy = s * s * py + 2 * s * t * v[i].cy + t * t * y;
                edges.push_back({lx, ly, qx, qy});
                lx = qx;
                ly = qy;
            }
        }
        px = x;
        py = y;
    }
    stbtt_FreeShape(&font, v);
    return edges;
}

namespace {

struct Crossing {
    double X;
    int Winding;
};

std::vector<Crossing> CrossingsAt(const std::vector<GlyphEdge>& edges, double y)
{
    std::vector<Crossing> crossings;
    for (const GlyphEdge& e : edges) {
        // Half-open test: an edge counts only when y is at or above its lower end and below its
        // upper end. A vertex shared by two edges is met once, and horizontal edges never count,
        // which also keeps the division below from dividing by zero.
        const bool up = e.Y0 <= y && e.Y1 > y, down = e.Y1 <= y && e.Y0 > y;
        if (!up && !down)
            continue;
        const double t = (y - e.Y0) / (e.Y1 - e.Y0);
        crossings.push_back({e.X0 + t * (e.X1 - e.X0), up ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.X < b.X; });
    return crossings;
}

bool Inside(int winding, FillRule rule)
{
    // For odd negative windings the low bit is still set, e.g. -1 & 1 = 1.
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

}  // namespace

int WindingAt(const std::vector<GlyphEdge>& edges, double x, double y)
{
    // Counts crossings to the right of x only. A square traced counter-clockwise (y up) is crossed
    // on its right side going up, so a point inside gets +1.
    int winding = 0;
    for (const Crossing& c : CrossingsAt(edges, y))
        if (c.X > x)
            winding += c.Winding;
    return winding;
}

bool Covers(const std::vector<GlyphEdge>& edges, double x, double y, FillRule rule)
{
    return Inside(WindingAt(edges, x, y), rule);
}

std::vector<std::pair<double, double>> CoveredSpans(const std::vector<GlyphEdge>& edges, double y, FillRule rule)
{
    std::vector<std::pair<double, double>> spans;
    int winding = 0;
    double start = 0;
    // Winding is 0 left of every crossing. A span opens where the rule turns inside and closes
    // where it turns outside, and the c.X > start check drops zero-width spans.
    for (const Crossing& c : CrossingsAt(edges, y)) {
        const bool was = Inside(winding, rule);
        winding += c.Winding;
        const bool is = Inside(winding, rule);
        if (!was && is)
            start = c.X;
        else if (was && !is && c.X > start)
            spans.emplace_back(start, c.X);
    }
    return spans;
}

CoveredBox CoveredExtent(const std::vector<GlyphEdge>& edges, double step)
{
    constexpr double kFar = std::numeric_limits<double>::max();
    // With no covered row, lo stays at kFar and hi at -kFar.
    auto along = [step](const std::vector<GlyphEdge>& e, double& lo, double& hi) {
        lo = kFar;
        hi = -kFar;
        // Off the whole-unit grid, so a scan line never runs through a point.
        for (double y = -64 + 0.0137; y < 1088; y += step) {
            const auto spans = CoveredSpans(e, y, FillRule::NonZero);
            if (spans.empty())
                continue;
            lo = std::min(lo, spans.front().first);
            hi = std::max(hi, spans.back().second);
        }
    };
    // Swapping x with y lets the row scan measure columns. The mirror flips each winding's sign,
    // which NonZero ignores.
    std::vector<GlyphEdge> turned;
    for (const GlyphEdge& e : edges)
        turned.push_back({e.Y0, e.X0, e.Y1, e.X1});
    CoveredBox box{};
    along(edges, box.XMin, box.XMax);
    along(turned, box.YMin, box.YMax);
    return box;
}
