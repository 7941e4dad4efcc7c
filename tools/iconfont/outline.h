// Contours of quadratic TrueType outlines, built from lines, quadratic
// segments and circular arcs in font units (y up).
#pragma once

#include <cstdint>
#include <vector>

namespace iconfont {

struct Vec2 {
    double x = 0;
    double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec2 a, Vec2 b);
double Cross(Vec2 a, Vec2 b);
double Length(Vec2 a);
Vec2 Normalize(Vec2 a);
// Unit vector at an angle in degrees, anticlockwise from +x.
Vec2 Dir(double degrees);
double Degrees(double radians);
// Angle of a vector in degrees, anticlockwise from +x, in (-180, 180].
double AngleOf(Vec2 v);
// The left-hand normal of a direction (turned a quarter anticlockwise).
Vec2 LeftNormal(Vec2 a);

struct OutlinePoint {
    Vec2 p;
    bool onCurve = true;
};

// One closed contour; the last point connects back to the first.
struct Contour {
    std::vector<OutlinePoint> points;
    // Holes must run against the contour around them, so every contour says
    // whether it is one; the glyph builder sets the direction from this.
    bool hole = false;
};

// Appends an on-curve point, skipping it when it repeats the previous one.
void LineTo(Contour& c, Vec2 p);
void QuadTo(Contour& c, Vec2 control, Vec2 p);
// Circular arc from angle a0 to a1 (degrees; a1 < a0 runs clockwise). A line
// joins the current point to the arc's start. Segments span at most 45 degrees
// (the curve then strays at most 0.3% outside the circle) and end on every
// multiple of 90 degrees.
void ArcTo(Contour& c, Vec2 centre, double radius, double a0, double a1);

// Twice the signed area of the control polygon; positive when anticlockwise.
double SignedArea2(const Contour& c);
void Reverse(Contour& c);
// Translates every point.
void Offset(Contour& c, Vec2 by);

// An integer point as stored in the glyph.
struct GlyphPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool onCurve = true;
};

// Rounds to whole units (halves, after snapping to a fine grid, away from
// zero), drops repeats and a closing
// point equal to the first, and orients the result the TrueType way: outer
// contours clockwise, holes anticlockwise.
std::vector<GlyphPoint> ToGlyphPoints(const Contour& c);

// How near any coordinate rounded since the caller last set it to 0.5 came
// to a boundary of the snapping grid, in grid steps: far from 0, a last-bit
// difference in another machine's maths library cannot move a point.
extern double gSnapMargin;

}  // namespace iconfont
