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
// Where the lines a0 + s*da and b0 + t*db meet.
Vec2 Intersect(Vec2 a0, Vec2 da, Vec2 b0, Vec2 db);

}  // namespace iconfont
