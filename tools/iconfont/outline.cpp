#include "outline.h"

#include <algorithm>
#include <cmath>

namespace iconfont {

namespace {
constexpr double kPi = 3.14159265358979323846;

bool Same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

// Points meant to lie on a half unit (a centre between two units, an arc's
// end) come out of the maths library a few last bits to either side of it,
// and those bits may differ on another machine. Snapped to a 1/1024 grid
// first, they land on the half exactly and round the same everywhere.
constexpr double kSnapGrid = 1024;

int32_t RoundUnit(double v) {
    const double onGrid = v * kSnapGrid;
    const double snapped = std::round(onGrid);
    gSnapMargin = std::min(gSnapMargin, 0.5 - std::abs(onGrid - snapped));
    return static_cast<int32_t>(std::lround(snapped / kSnapGrid));
}
}  // namespace

double gSnapMargin = 0.5;

double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
Vec2 Normalize(Vec2 a) { return a * (1.0 / Length(a)); }
Vec2 Dir(double degrees) {
    const double r = degrees * kPi / 180.0;
    return {std::cos(r), std::sin(r)};
}
double Degrees(double radians) { return radians * 180.0 / kPi; }
double AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
Vec2 LeftNormal(Vec2 a) { return {-a.y, a.x}; }

void LineTo(Contour& c, Vec2 p) {
    if (!c.points.empty() && c.points.back().onCurve && Same(c.points.back().p, p)) return;
    c.points.push_back({p, true});
}

void QuadTo(Contour& c, Vec2 control, Vec2 p) {
    c.points.push_back({control, false});
    c.points.push_back({p, true});
}

void ArcTo(Contour& c, Vec2 centre, double radius, double a0, double a1) {
    LineTo(c, centre + Dir(a0) * radius);
    // Break at every quarter turn so the arc's extreme points are on-curve
    // points: the outline then never pokes past its nominal radius there.
    std::vector<double> stops{a0};
    const double dir = a1 > a0 ? 1 : -1;
    for (double q = (dir > 0 ? std::floor(a0 / 90) + 1 : std::ceil(a0 / 90) - 1) * 90; (a1 - q) * dir > 1e-6; q += 90 * dir) {
        if ((q - a0) * dir > 1e-6) stops.push_back(q);
    }
    stops.push_back(a1);
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const double sweep = stops[i + 1] - stops[i];
        const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 45.0 - 1e-9)));
        const double step = sweep / segments;
        // The control point is where the tangents at both ends meet.
        const double reach = radius / std::cos(step / 2 * kPi / 180.0);
        for (int k = 0; k < segments; ++k) {
            QuadTo(c, centre + Dir(stops[i] + step * (k + 0.5)) * reach, centre + Dir(stops[i] + step * (k + 1)) * radius);
        }
    }
}

double SignedArea2(const Contour& c) {
    double a = 0;
    const size_t n = c.points.size();
    for (size_t i = 0; i < n; ++i) a += Cross(c.points[i].p, c.points[(i + 1) % n].p);
    return a;
}

void Reverse(Contour& c) { std::reverse(c.points.begin(), c.points.end()); }

void Offset(Contour& c, Vec2 by) {
    for (OutlinePoint& p : c.points) p.p = p.p + by;
}

std::vector<GlyphPoint> ToGlyphPoints(const Contour& c) {
    Contour oriented = c;
    const bool anticlockwise = SignedArea2(oriented) > 0;
    if (anticlockwise != c.hole) Reverse(oriented);

    std::vector<GlyphPoint> out;
    for (const OutlinePoint& p : oriented.points) {
        GlyphPoint g{RoundUnit(p.p.x), RoundUnit(p.p.y), p.onCurve};
        if (!out.empty() && out.back().onCurve && g.onCurve && out.back().x == g.x && out.back().y == g.y) continue;
        out.push_back(g);
    }
    while (out.size() > 1 && out.back().onCurve && out.front().onCurve && out.back().x == out.front().x &&
           out.back().y == out.front().y) {
        out.pop_back();
    }
    // Start on an on-curve point so readers never need an implied first point.
    const auto first = std::find_if(out.begin(), out.end(), [](const GlyphPoint& g) { return g.onCurve; });
    std::rotate(out.begin(), first, out.end());
    return out;
}

}  // namespace iconfont
