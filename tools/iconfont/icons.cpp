#include "icons.h"

#include <cmath>

#include "shapes.h"

namespace iconfont {

namespace {

constexpr double kLine = 85;  // most lines are a twelfth of the em
constexpr double kSqrt2 = 1.41421356237309504880;

void Append(std::vector<Contour>& to, std::vector<Contour> more) {
    for (Contour& c : more) to.push_back(std::move(c));
}

// Reflects a vector in the line along the unit direction `axis`.
Vec2 Mirror(Vec2 p, Vec2 axis) { return axis * (2 * Dot(p, axis)) - p; }

Contour Mirrored(Contour c, bool inX, bool inY) {
    for (OutlinePoint& p : c.points) {
        if (inX) p.p.x = 1024 - p.p.x;
        if (inY) p.p.y = 1024 - p.p.y;
    }
    return c;
}

Contour Polygon(const std::vector<Vec2>& points, bool hole = false) {
    std::vector<Corner> corners;
    for (Vec2 p : points) corners.push_back({p, 0});
    return RoundedPolygon(corners, hole);
}

// A rounded square whose sides sag inwards. Each side leaves its corner
// straight and bends in through an S of two quadratic segments, so the
// outline meets the box only along its edges.
Contour Tile(double left, double bottom, double right, double top, double radius, const double sag[4]) {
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

// An almond whose lids are circular arcs through the top and bottom, rounded
// where they meet by small circles touching the left and right edges. Inset
// by `inset` it gives its own hole.
Contour Almond(double top, double bottom, double cornerRadius, double inset, bool hole) {
    constexpr double kPi = 3.14159265358979323846;
    const double halfWidth = 512 - cornerRadius;
    auto lid = [&](double height) {  // radius of a lid circle through the apex, tangent to the corner circles
        return (halfWidth * halfWidth + height * height - cornerRadius * cornerRadius) / (2 * (height - cornerRadius));
    };
    const double upper = lid(top - 512), lower = lid(512 - bottom);
    const Vec2 upperCentre{512, top - upper}, lowerCentre{512, bottom + lower};
    const Vec2 leftCorner{cornerRadius, 512}, rightCorner{1024 - cornerRadius, 512};
    auto angle = [&](Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi; };
    const double upperLeft = angle(upperCentre, leftCorner), upperRight = angle(upperCentre, rightCorner);
    const double lowerLeft = angle(lowerCentre, leftCorner), lowerRight = angle(lowerCentre, rightCorner);
    Contour c;
    c.hole = hole;
    ArcTo(c, upperCentre, upper - inset, upperLeft, upperRight);
    ArcTo(c, rightCorner, cornerRadius - inset, upperRight, lowerRight);
    ArcTo(c, lowerCentre, lower - inset, lowerRight, lowerLeft);
    ArcTo(c, leftCorner, cornerRadius - inset, lowerLeft, upperLeft - 360);
    return c;
}

// A solid gear: a body disc with square teeth whose outer corners are rounded.
Contour SolidGear(Vec2 centre, double body, double tipRadius, double toothWidth, double cornerRadius) {
    const double half = toothWidth / 2;
    const double baseReach = std::sqrt(body * body - half * half);
    const double baseAngle = std::asin(half / body) * 180 / 3.14159265358979323846;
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

// One edge of an outlined gear: gaps on a circle and six teeth, each rising
// from the gap circle at +-baseHalfAngle to a round top of radius `round` that
// reaches `tip`. Shifted inwards by `inset`, it gives the outline's other edge.
Contour GearEdge(Vec2 centre, double gap, double tip, double baseHalfAngle, double round, double inset, bool hole) {
    constexpr double kPi = 3.14159265358979323846;
    auto angleOf = [](Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi; };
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
        double touch = angleOf(cap, base0) + std::acos(round / away) * 180 / kPi;
        while (touch < axis - 180) touch += 360;  // keep the top's arc on the short way round
        while (touch > axis + 180) touch -= 360;
        const Vec2 side = Normalize(cap + Dir(touch) * round - base0);
        const Vec2 shifted = base0 + LeftNormal(side) * inset;
        const Vec2 rel = shifted - centre;  // the nearer crossing with the shifted gap circle
        const double b = Dot(rel, side), q = Dot(rel, rel) - innerGap * innerGap;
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
        const double from = angleOf(centre, t.gap1);
        double to = angleOf(centre, next.gap0);
        while (to < from) to += 360;
        ArcTo(c, centre, innerGap, from, to);
    }
    return c;
}

// Outline of a convex polygon grown outwards by `width`, its corners turned
// round about the polygon's own corners.
Contour GrownPolygon(const std::vector<Vec2>& anticlockwise, double width) {
    constexpr double kPi = 3.14159265358979323846;
    Contour c;
    const size_t n = anticlockwise.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 in = Normalize(anticlockwise[i] - anticlockwise[(i + n - 1) % n]);
        const Vec2 out = Normalize(anticlockwise[(i + 1) % n] - anticlockwise[i]);
        double a0 = std::atan2(-in.x, in.y) * 180 / kPi;  // outward normals
        double a1 = std::atan2(-out.x, out.y) * 180 / kPi;
        while (a1 < a0) a1 += 360;
        ArcTo(c, anticlockwise[i], width, a0, a1);
    }
    return c;
}

IconGlyph Tile() {
    const double sag[4] = {48, 34, 48, 48};  // left, top, right, bottom
    IconGlyph g{'A', {Tile(2, 0, 1023, 1024, 50, sag), Circle({512, 510}, 306, true)}, {-2, -3, 1026, 1027}};
    return g;
}

IconGlyph FrameCorners() {
    IconGlyph g{'B', {}, {0, 0, 1025, 1024}};
    const double arm = 299, inner = 128 - kLine;
    const Contour corner = RoundedPolygon(
        {{{0, 0}, 128}, {{0, arm}, 0}, {{kLine, arm}, 0}, {{kLine, kLine}, inner}, {{arm, kLine}, 0}, {{arm, 0}, 0}});
    g.contours = {corner, Mirrored(corner, false, true), Mirrored(corner, true, true), Mirrored(corner, true, false)};
    const double a = 470, b = a + kLine, lo = 299, hi = 1024 - lo + 1;
    g.contours.push_back(Polygon({{a, lo}, {a, a}, {lo, a}, {lo, b}, {a, b}, {a, hi},
                                  {b, hi}, {b, b}, {hi, b}, {hi, a}, {b, a}, {b, lo}}));
    return g;
}

IconGlyph Eye() {
    IconGlyph g{'C', {Almond(911, 114, 100, 0, false), Almond(911, 114, 100, kLine, true)}, {0, 0, 1024, 911}};
    Append(g.contours, Ring({512, 512}, 213, 128));
    return g;
}

IconGlyph Person() {
    IconGlyph g{'D', Ring({512, 768}, 256, 171), {0, 0, 897, 1027}};
    g.contours.push_back(ArcBand({512, 43}, 384, 384 - kLine, 180, 0, Cap::Round));
    return g;
}

IconGlyph MapPin() {
    constexpr double kPi = 3.14159265358979323846;
    const Vec2 head{512, 596}, point{512, 94};
    const double outer = 429, inner = 336, wall = outer - inner;
    // The sides touch the head where its normal is this far below the horizontal.
    const double touch = std::asin(inner / (head.y - point.y)) * 180 / kPi - 90;
    Contour pin;
    ArcTo(pin, head, outer, 180 - touch, touch);
    ArcTo(pin, point, wall, touch, -180 - touch);
    Contour hole;
    hole.hole = true;
    ArcTo(hole, head, inner, 180 - touch, touch);
    LineTo(hole, point);
    IconGlyph g{'E', {pin, hole}, {0, 0, 942, 1025}};
    Append(g.contours, Ring({512, 598}, 171, 85));
    return g;
}

IconGlyph TwoGears() {
    IconGlyph g{'F', {}, {0, 0, 996, 1024}};
    for (Vec2 centre : {Vec2{299, 725}, Vec2{726, 299}}) {
        g.contours.push_back(SolidGear(centre, 213, 299, 86, 39));
        g.contours.push_back(Circle(centre, 128, true));
    }
    return g;
}

IconGlyph Group() {
    IconGlyph g{'G', {}, {0, 0, 1025, 1031}};
    const double outer = 256, inner = outer - kLine;
    Append(g.contours, Ring({512, 512}, 170, 85));
    g.contours.push_back(ArcBand({512, 43}, outer, inner, 180, 0, Cap::Round));
    Append(g.contours, Ring({256, 853}, 170, 85));
    g.contours.push_back(ArcBand({256, 384}, outer, inner, 180, 90, Cap::Round));
    Append(g.contours, Ring({768, 853}, 170, 85));
    g.contours.push_back(ArcBand({768, 384}, outer, inner, 0, 90, Cap::Round));
    return g;
}

IconGlyph DocumentAndPencil() {
    const double r = kLine / 2;
    const Contour page = RoundedPolygon({{{1, 0}, 213},
                                         {{1, 1024}, 213},
                                         {{467, 1024}, 0},
                                         {{849, 630}, 0},
                                         {{849, 597}, 0},
                                         {{427, 597}, 0},
                                         {{427, 939}, 0},
                                         {{86, 939}, 128},
                                         {{86, 85}, 128},
                                         {{384, 85}, r},
                                         {{384, 0}, r}});
    const Contour fold = Polygon({{512, 683}, {740, 683}, {512, 911}}, true);

    // The pencil lies on the diagonal through its point; its end is a half circle.
    const Vec2 tip{470, 0}, end{896, 426};
    auto pencil = [&](double half, double wall, bool hole) {
        const double side = half * kSqrt2;  // where a side meets the point's horizontal and vertical edges
        Contour c;
        c.hole = hole;
        LineTo(c, tip + Vec2{wall, wall});
        LineTo(c, tip + Vec2{wall + side, wall});
        ArcTo(c, end, half, -45, 135);
        LineTo(c, tip + Vec2{wall, wall + side});
        return c;
    };
    return {'H', {page, fold, pencil(128, 0, false), pencil(128 - kLine, kLine, true)}, {0, 0, 1025, 1024}};
}

IconGlyph Prompt() {
    const double r = kLine / 2;
    // The chevron's centre line bends at x 371, which puts its mitred point at x 427.
    const Contour chevron = Stroke({{r, 86 + r}, {371, 512.5}, {r, 939 - r}}, kLine, Cap::Round);
    const Contour underscore = Stroke({{427 + r, 86 + r}, {1024 - r, 86 + r}}, kLine, Cap::Round);
    return {'I', {chevron, underscore}, {-1, 0, 1024, 939}};
}

IconGlyph DoubleChevron() {
    // Arm ends are cut square to the arm's outer edge.
    const double cut = 1024 - 89.0 * 490 / 512;
    const Contour left = Polygon({{0, 512}, {490, 1024}, {579, cut}, {178, 512}, {579, 1024 - cut}, {490, 0}});
    Contour right = left;
    Offset(right, {445, 0});
    return {'J', {left, right}, {0, 0, 1024, 1024}};
}

IconGlyph RingIcon() { return {'K', Ring({512, 512}, 512, 398), {0, 0, 1024, 1024}}; }

IconGlyph Diamond(char letter, const std::vector<Vec2>& innerCorners, double width, Box stored) {
    return {letter, {GrownPolygon(innerCorners, width), Polygon(innerCorners, true)}, stored};
}

IconGlyph ChevronDown() {
    return {'M', {Polygon({{512, 187}, {1024, 699}, {885, 838}, {512, 465}, {139, 838}, {0, 699}})}, {0, 0, 1024, 838}};
}

IconGlyph GearOutline() {
    const Vec2 centre{512, 512};
    IconGlyph g{'N',
                {GearEdge(centre, 384, 512, 22.5, 128, 0, false), GearEdge(centre, 384, 512, 22.5, 128, kLine, true)},
                {0, 0, 976, 1024}};
    Append(g.contours, Ring(centre, 170, 85));
    return g;
}

IconGlyph Eyedropper() {
    // Built along the diagonal from the point at (1, 1): u runs up the axis, v across it.
    const Vec2 origin{1, 1}, u = Normalize({1, 1}), v = Normalize({-1, 1});
    auto at = [&](double along, double side) { return origin + u * along + v * side; };
    const double tube = 191, collar0 = 965, collar1 = 1078, collarHalf = 305.5, bulb = 150.5, end = 1362.4;
    const double bulbCorner = 113, wall = 114, slot = 77;
    const Contour dropper = RoundedPolygon({{at(0, 0), 0},
                                            {at(tube, -tube), 0},
                                            {at(collar0, -tube), 0},
                                            {at(collar0, -collarHalf), 0},
                                            {at(collar1, -collarHalf), 0},
                                            {at(collar1, -bulb), 0},
                                            {at(end, -bulb), bulbCorner},
                                            {at(end, bulb), bulbCorner},
                                            {at(collar1, bulb), 0},
                                            {at(collar1, collarHalf), 0},
                                            {at(collar0, collarHalf), 0},
                                            {at(collar0, tube), 0},
                                            {at(tube, tube), 0}});
    // The slot's point keeps the wall's thickness along the dropper's point.
    const double slotPoint = wall * kSqrt2;
    const Contour hollow = Polygon({at(slotPoint, 0), at(slotPoint + slot, -slot), at(collar0, -slot),
                                    at(collar0, slot), at(slotPoint + slot, slot)},
                                   true);
    return {'O', {dropper, hollow}, {0, 0, 1025, 1025}};
}

}  // namespace

std::vector<IconGlyph> BuildIcons() {
    return {
        Tile(),
        FrameCorners(),
        Eye(),
        Person(),
        MapPin(),
        TwoGears(),
        Group(),
        DocumentAndPencil(),
        Prompt(),
        DoubleChevron(),
        RingIcon(),
        Diamond('L', {{512, 126}, {899, 512}, {512, 899}, {126, 512}}, 125, {-2, 0, 1025, 1025}),
        ChevronDown(),
        GearOutline(),
        Eyedropper(),
        Diamond('P', {{512, 73}, {952, 512}, {512, 952}, {72, 512}}, 72, {-2, 0, 1024, 1025}),
    };
}

}  // namespace iconfont
