/*
 * Builds icon outlines from geometric primitives, each a Contour flagged as outline or hole.
 * Circles, bands, almonds and gears are traced as circular arcs through ArcTo; Polygon and Stroke
 * work out corner points and pass them to RoundedPolygon, which rounds each corner with Fillet;
 * SaggingSquare writes quadratic segments directly. Stroke relies on Intersect for its mitred
 * joins and GearEdge on Mirror for symmetric teeth.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace iconfont {

Vec2 Intersect(Vec2 a0, Vec2 da, Vec2 b0, Vec2 db) {
    // Crossing both sides of a0 + s*da = b0 + t*db with db removes t. Example: a0 (0,0), da (1,0),
    // b0 (2,-1), db (0,1) give s = 2, the point (2,0).
    const double s = Cross(b0 - a0, db) / Cross(da, db);
    return a0 + da * s;
}

namespace {
// Reflects a vector in the line along the unit direction `axis`.
Vec2 Mirror(Vec2 p, Vec2 axis) { return axis * (2 * Dot(p, axis)) - p; }
}  // namespace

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
    // sign makes each cap sweep its 180 degrees in the band's own sense. A cap is centred midway
    // between the radii with radius half the band: outer 400, inner 300 give radius 50 at distance
    // 350.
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
    // The signed turn from incoming to outgoing edge; the arc starts r*tan(|turn|/2) before the
    // corner and sweeps exactly the turn, its centre on the side turned towards. Example: a
    // 90-degree corner, radius 10, starts 10 short of it.
    const double turn = std::atan2(Cross(in, out), Dot(in, out));  // signed, radians
    const Vec2 start = corner - in * (radius * std::tan(std::abs(turn) / 2));
    const Vec2 side = turn > 0 ? LeftNormal(in) : LeftNormal(in) * -1.0;
    const Vec2 centre = start + side * radius;
    const double a0 = AngleOf(start - centre);
    ArcTo(c, centre, radius, a0, a0 + Degrees(turn));
}

Contour RoundedPolygon(const std::vector<Corner>& corners, bool hole) {
    Contour c;
    c.hole = hole;
    const size_t n = corners.size();
    // Corners wrap round; (i + n - 1) % n keeps the unsigned index from going below zero.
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
    // Needs at least two points. Example: (0,0) to (100,0), width 20, round: the ends move to
    // (-10,0) and (110,0), and the end corners, 20 apart, get radius 10, meeting in a half circle
    // about the original end.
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
        // Mitre: the two centre edges moved h along their normals cross here.
        left[i] = Intersect(path[i - 1] + LeftNormal(in) * h, in, path[i] + LeftNormal(out) * h, out);
        right[i] = Intersect(path[i - 1] - LeftNormal(in) * h, in, path[i] - LeftNormal(out) * h, out);
    }
    std::vector<Corner> corners;
    for (size_t i = 0; i < n; ++i) corners.push_back({left[i], (i == 0 || i + 1 == n) ? endRadius : 0});
    for (size_t i = n; i-- > 0;) corners.push_back({right[i], (i == 0 || i + 1 == n) ? endRadius : 0});
    return RoundedPolygon(corners, hole);
}

Contour Polygon(const std::vector<Vec2>& points, bool hole) {
    std::vector<Corner> corners;
    for (Vec2 p : points) corners.push_back({p, 0});
    return RoundedPolygon(corners, hole);
}

Contour SaggingSquare(double left, double bottom, double right, double top, double radius, const double sag[4]) {
    // Sides 0 to 3 run left, top, right, bottom, the order of sag[]; hole is never set.
    const Vec2 corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    Contour c;
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        const double length = Length(to - from);
        const Vec2 along = Normalize(to - from);
        const Vec2 in = LeftNormal(along) * -1.0;  // clockwise run: the inside is on the right
        auto at = [&](double s, double depth) { return from + along * s + in * depth; };
        const double half = length / 2;
        // Example: length 1000, radius 100 give half 500, bend 200, quarter 300: on-curve points
        // at 100, 300, 500, 700, 900, controls at 150, 400, 600, 850.
        const double quarter = radius + (half - radius) / 2;
        const double bend = (half - radius) / 2;
        LineTo(c, at(radius, 0));
        QuadTo(c, at(radius + bend / 2, 0), at(quarter, sag[side] / 2));
        QuadTo(c, at(half - bend / 2, sag[side]), at(half, sag[side]));
        QuadTo(c, at(half + bend / 2, sag[side]), at(length - quarter, sag[side] / 2));
        QuadTo(c, at(length - radius - bend / 2, 0), at(length - radius, 0));
        c.points.push_back({to, false});  // the rounded corner's control point
    }
    return c;
}

Contour Almond(double top, double bottom, double cornerRadius, double inset, bool hole) {
    const double halfWidth = 512 - cornerRadius;
    auto lid = [&](double height) {  // radius of a lid circle through the apex, tangent to the corner circles
        // A lid circle centred on x = 512 through the apex and inside-tangent to a corner circle
        // solves halfWidth^2 + (R - height)^2 = (R - cornerRadius)^2. Example: cornerRadius 100,
        // height 300 give 249744 / 400 = 624.36.
        return (halfWidth * halfWidth + height * height - cornerRadius * cornerRadius) / (2 * (height - cornerRadius));
    };
    const double upper = lid(top - 512), lower = lid(512 - bottom);
    const Vec2 upperCentre{512, top - upper}, lowerCentre{512, bottom + lower};
    const Vec2 leftCorner{cornerRadius, 512}, rightCorner{1024 - cornerRadius, 512};
    // Tangent circles meet on the line through both centres, so these angles are the arcs' joins
    // on both circles; shrinking every radius by inset keeps them.
    const double upperLeft = AngleOf(leftCorner - upperCentre), upperRight = AngleOf(rightCorner - upperCentre);
    const double lowerLeft = AngleOf(leftCorner - lowerCentre), lowerRight = AngleOf(rightCorner - lowerCentre);
    Contour c;
    c.hole = hole;
    ArcTo(c, upperCentre, upper - inset, upperLeft, upperRight);
    ArcTo(c, rightCorner, cornerRadius - inset, upperRight, lowerRight);
    ArcTo(c, lowerCentre, lower - inset, lowerRight, lowerLeft);
    ArcTo(c, leftCorner, cornerRadius - inset, lowerLeft, upperLeft - 360);
    return c;
}

Contour SolidGear(Vec2 centre, double body, double tipRadius, double toothWidth, double cornerRadius) {
    const double half = toothWidth / 2;
    // Where a tooth side, half the width off its axis, crosses the body. Example: body 300,
    // toothWidth 120 give 11.54 degrees and 293.94.
    const double baseReach = std::sqrt(body * body - half * half);
    const double baseAngle = Degrees(std::asin(half / body));
    Contour c;
    for (int k = 0; k < 6; ++k) {
        const double axis = 30 + 60 * k;
        const Vec2 u = Dir(axis), v = LeftNormal(u);
        ArcTo(c, centre, body, axis - 60 + baseAngle, axis - baseAngle);
        const Vec2 base0 = centre + u * baseReach - v * half, base1 = centre + u * baseReach + v * half;
        const Vec2 tip0 = centre + u * tipRadius - v * half, tip1 = centre + u * tipRadius + v * half;
        Fillet(c, base0, tip0, tip1, cornerRadius);
        Fillet(c, tip0, tip1, base1, cornerRadius);
        LineTo(c, base1);
    }
    return c;
}

Contour GearEdge(Vec2 centre, double gap, double tip, double baseHalfAngle, double round, double inset, bool hole) {
    const double innerGap = gap - inset;
    struct Tooth {
        Vec2 gap0, cap;
        double cap0, cap1;
        Vec2 gap1;
    };
    auto tooth = [&](int k) {
        const double axis = 30 + 60 * k;
        const Vec2 cap = centre + Dir(axis) * (tip - round);
        const Vec2 base0 = centre + Dir(axis - baseHalfAngle) * gap;
        // The side leaves the base along the tangent to the round top.
        const double away = Length(base0 - cap);
        // The tangent from base0 touches the top circle at angle acos(round / away) from the
        // direction to base0.
        double touch = AngleOf(base0 - cap) + Degrees(std::acos(round / away));
        while (touch < axis - 180) touch += 360;  // keep the top's arc on the short way round
        while (touch > axis + 180) touch -= 360;
        const Vec2 side = Normalize(cap + Dir(touch) * round - base0);
        const Vec2 shifted = base0 + LeftNormal(side) * inset;
        const Vec2 rel = shifted - centre;  // the nearer crossing with the shifted gap circle
        const double b = Dot(rel, side), q = Dot(rel, rel) - innerGap * innerGap;
        // shifted + t*side lies on the inner gap circle where t^2 + 2bt + q = 0.
        const double t0 = -b - std::sqrt(b * b - q), t1 = -b + std::sqrt(b * b - q);
        const Vec2 gap0 = shifted + side * (std::abs(t0) < std::abs(t1) ? t0 : t1);
        const Vec2 gap1 = centre + Mirror(gap0 - centre, Dir(axis));
        return Tooth{gap0, cap, touch, 2 * axis - touch, gap1};
    };
    Contour c;
    c.hole = hole;
    for (int k = 0; k < 6; ++k) {
        const Tooth t = tooth(k), next = tooth(k + 1);
        LineTo(c, t.gap0);
        ArcTo(c, t.cap, round - inset, t.cap0, t.cap1);
        LineTo(c, t.gap1);
        const double from = AngleOf(t.gap1 - centre);
        double to = AngleOf(next.gap0 - centre);
        while (to < from) to += 360;
        ArcTo(c, centre, innerGap, from, to);
    }
    return c;
}

Contour GrownPolygon(const std::vector<Vec2>& anticlockwise, double width) {
    Contour c;
    const size_t n = anticlockwise.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 in = Normalize(anticlockwise[i] - anticlockwise[(i + n - 1) % n]);
        const Vec2 out = Normalize(anticlockwise[(i + 1) % n] - anticlockwise[i]);
        // Arcs about each vertex from one edge's outward normal to the next's; the offset edges
        // join them.
        const double a0 = AngleOf(LeftNormal(in) * -1.0);  // outward normals
        double a1 = AngleOf(LeftNormal(out) * -1.0);
        while (a1 < a0) a1 += 360;
        ArcTo(c, anticlockwise[i], width, a0, a1);
    }
    return c;
}

}  // namespace iconfont
