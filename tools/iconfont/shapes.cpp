#include "shapes.h"

#include <cmath>

namespace iconfont {

namespace {
constexpr double kPi = 3.14159265358979323846;
double AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0 / kPi; }
}  // namespace

Vec2 Intersect(Vec2 a0, Vec2 da, Vec2 b0, Vec2 db) {
    const double s = Cross(b0 - a0, db) / Cross(da, db);
    return a0 + da * s;
}

Contour Circle(Vec2 centre, double radius, bool hole) {
    Contour c;
    c.hole = hole;
    ArcTo(c, centre, radius, 90, -270);
    return c;
}

std::vector<Contour> Ring(Vec2 centre, double outer, double inner) {
    return {Circle(centre, outer), Circle(centre, inner, true)};
}

Contour ArcBand(Vec2 centre, double outer, double inner, double a0, double a1, Cap cap, bool hole) {
    Contour c;
    c.hole = hole;
    const double sign = a1 > a0 ? 1.0 : -1.0;
    const double mid = (outer + inner) / 2;
    const double half = (outer - inner) / 2;
    ArcTo(c, centre, outer, a0, a1);
    if (cap == Cap::Round) ArcTo(c, centre + Dir(a1) * mid, half, a1, a1 + 180 * sign);
    ArcTo(c, centre, inner, a1, a0);
    if (cap == Cap::Round) ArcTo(c, centre + Dir(a0) * mid, half, a0 + 180 * sign, a0 + 360 * sign);
    return c;
}

void Fillet(Contour& c, Vec2 previous, Vec2 corner, Vec2 next, double radius) {
    if (radius <= 0) {
        LineTo(c, corner);
        return;
    }
    const Vec2 in = Normalize(corner - previous);
    const Vec2 out = Normalize(next - corner);
    const double turn = std::atan2(Cross(in, out), Dot(in, out));  // signed, radians
    const Vec2 start = corner - in * (radius * std::tan(std::abs(turn) / 2));
    const Vec2 side = turn > 0 ? LeftNormal(in) : LeftNormal(in) * -1.0;
    const Vec2 centre = start + side * radius;
    const double a0 = AngleOf(start - centre);
    ArcTo(c, centre, radius, a0, a0 + turn * 180.0 / kPi);
}

Contour RoundedPolygon(const std::vector<Corner>& corners, bool hole) {
    Contour c;
    c.hole = hole;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        Fillet(c, corners[(i + n - 1) % n].p, corners[i].p, corners[(i + 1) % n].p, corners[i].radius);
    }
    return c;
}

Contour Stroke(const std::vector<Vec2>& centreLine, double width, Cap cap, bool hole) {
    const double h = width / 2;
    const size_t n = centreLine.size();
    // A round cap is a square end pushed out by half the width, its two
    // corners then rounded into one half circle.
    std::vector<Vec2> path = centreLine;
    const double endRadius = cap == Cap::Round ? h : 0;
    path.front() = path.front() + Normalize(centreLine[0] - centreLine[1]) * endRadius;
    path.back() = path.back() + Normalize(centreLine[n - 1] - centreLine[n - 2]) * endRadius;

    std::vector<Vec2> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 in = Normalize(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec2 out = Normalize(path[i + 1 < n ? i + 1 : i] - path[i]);
        if (i == 0 || i + 1 == n) {
            const Vec2 d = i == 0 ? out : in;
            left[i] = path[i] + LeftNormal(d) * h;
            right[i] = path[i] - LeftNormal(d) * h;
            continue;
        }
        left[i] = Intersect(path[i - 1] + LeftNormal(in) * h, in, path[i] + LeftNormal(out) * h, out);
        right[i] = Intersect(path[i - 1] - LeftNormal(in) * h, in, path[i] - LeftNormal(out) * h, out);
    }
    std::vector<Corner> corners;
    for (size_t i = 0; i < n; ++i) corners.push_back({left[i], (i == 0 || i + 1 == n) ? endRadius : 0});
    for (size_t i = n; i-- > 0;) corners.push_back({right[i], (i == 0 || i + 1 == n) ? endRadius : 0});
    return RoundedPolygon(corners, hole);
}

}  // namespace iconfont
