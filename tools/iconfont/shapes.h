// The geometric primitives the icons are drawn with, each turned into one or
// more closed contours.
#pragma once

#include <vector>

#include "outline.h"

namespace iconfont {

enum class Cap { Square, Round };

// A polygon vertex whose corner is rounded by a circular arc of the given
// radius (0 keeps it sharp).
struct Corner {
    Vec2 p;
    double radius = 0;
};

Contour Circle(Vec2 centre, double radius, bool hole = false);
// A disc with a concentric hole: two contours.
std::vector<Contour> Ring(Vec2 centre, double outer, double inner);
// The band between two concentric arcs from angle a0 to a1, closed at both
// ends by square cuts or by half circles.
Contour ArcBand(Vec2 centre, double outer, double inner, double a0, double a1, Cap cap, bool hole = false);
// A polygon with optionally rounded corners. Two neighbouring quarter turns
// with radius half the edge between them make a half-circle end.
Contour RoundedPolygon(const std::vector<Corner>& corners, bool hole = false);
// The outline of an open polyline stroked at the given width, with mitred
// joins and the chosen caps.
Contour Stroke(const std::vector<Vec2>& centreLine, double width, Cap cap, bool hole = false);
// Rounds the corner between the edges previous->corner and corner->next with
// an arc of the given radius (a plain point when 0).
void Fillet(Contour& c, Vec2 previous, Vec2 corner, Vec2 next, double radius);
Contour Polygon(const std::vector<Vec2>& points, bool hole = false);
// A polygon grown outwards by `width`, its corners turned round about the
// polygon's own corners (which must run anticlockwise, convex).
Contour GrownPolygon(const std::vector<Vec2>& anticlockwise, double width);

// A rounded square whose sides sag inwards by sag[] (left, top, right,
// bottom). Each side leaves its corner straight and bends in to its middle
// through an S of two quadratic segments, so the outline reaches the box's
// edges and never passes them.
Contour SaggingSquare(double left, double bottom, double right, double top, double radius, const double sag[4]);
// An almond across the em's width from `bottom` to `top`, its lids circular
// arcs, rounded where they meet by circles of `cornerRadius` touching the
// em's left and right edges. Inset by `inset` it gives its own hole.
Contour Almond(double top, double bottom, double cornerRadius, double inset, bool hole);
// A solid gear: a body disc with six square teeth (the first at 30 degrees)
// whose outer corners are rounded.
Contour SolidGear(Vec2 centre, double body, double tipRadius, double toothWidth, double cornerRadius);
// One edge of an outlined gear: gaps on a circle and six teeth (the first at
// 30 degrees), each rising from the gap circle at +-baseHalfAngle to a round
// top of radius `round` that reaches `tip`. Shifted inwards by `inset`, it
// gives the outline's other edge.
Contour GearEdge(Vec2 centre, double gap, double tip, double baseHalfAngle, double round, double inset, bool hole);

// Where the lines a0 + s*da and b0 + t*db meet.
Vec2 Intersect(Vec2 a0, Vec2 da, Vec2 b0, Vec2 db);

}  // namespace iconfont
