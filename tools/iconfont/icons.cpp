/*
 * Draws the sixteen icons as contour lists on the 1024-unit em, each function returning its
 * letter, its contours and a fixed stored box. Shapes come from the primitives in shapes.h plus
 * LineTo and ArcTo; Mirrored and Offset reuse one contour for several parts. ToGlyphPoints orients
 * a contour from its hole flag and signed area, so copies mirrored here need no reversal.
 * BuildIcons collects the icons in letter order.
 */
#include "icons.h"

#include <cmath>

#include "shapes.h"

namespace iconfont {

namespace {

constexpr double kLine = 85;  // most lines are a twelfth of the em
constexpr double kSqrt2 = 1.41421356237309504880;

void Append(std::vector<Contour>& to, std::vector<Contour> more) {
    // The vector is taken by value, so contours returned by Ring and similar calls are moved in
    // rather than copied.
    for (Contour& c : more) to.push_back(std::move(c));
}

// Mirrors a contour across the em's vertical and/or horizontal middle.
Contour Mirrored(Contour c, bool inX, bool inY) {
    // Reflecting in one axis flips the winding; it is left so because ToGlyphPoints reorients each
    // contour. Mirrored in x, a point at x 85 lands at 939.
    for (OutlinePoint& p : c.points) {
        if (inX) p.p.x = 1024 - p.p.x;
        if (inY) p.p.y = 1024 - p.p.y;
    }
    return c;
}

IconGlyph Tile() {
    const double sag[4] = {48, 34, 48, 48};  // left, top, right, bottom
    return {'A', {SaggingSquare(2, 0, 1023, 1024, 50, sag), Circle({512, 510}, 306, true)}, {-2, -3, 1026, 1027}};
}

IconGlyph FrameCorners() {
    IconGlyph g{'B', {}, {0, 0, 1025, 1024}};
    // The inner bend's radius is 128 - 85 = 43, so it shares its centre with the outer bend of
    // radius 128 and the band stays 85 thick around the corner.
    const double arm = 299, inner = 128 - kLine;
    const Contour corner = RoundedPolygon(
        {{{0, 0}, 128}, {{0, arm}, 0}, {{kLine, arm}, 0}, {{kLine, kLine}, inner}, {{arm, kLine}, 0}, {{arm, 0}, 0}});
    // The original sits bottom left; flipping y gives top left, both axes top right, and x alone
    // bottom right.
    g.contours = {corner, Mirrored(corner, false, true), Mirrored(corner, true, true), Mirrored(corner, true, false)};
    const double a = 470, b = a + kLine, lo = 299, hi = 726;  // the plus: bars 85 wide, 427 long
    // With a = 470 and b = 555 the bars share the square 470..555 at the centre, so the plus is
    // one contour of twelve corners.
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
    const Vec2 head{512, 596}, point{512, 94};
    const double outer = 429, inner = 336, wall = outer - inner;
    // The sides touch the head where its normal is this far below the horizontal.
    const double touch = Degrees(std::asin(inner / (head.y - point.y))) - 90;
    Contour pin;
    // The head's centre is 502 above the point and inner / 502 gives an asin of about 42 degrees,
    // so touch is about -48 and this arc runs clockwise from about 228 degrees over the top to
    // about -48.
    ArcTo(pin, head, outer, 180 - touch, touch);
    // The tip is a clockwise arc of radius wall = 93 around the point, from touch to about -132;
    // ArcTo's leading line joins it to the head arc.
    ArcTo(pin, point, wall, touch, -180 - touch);
    Contour hole;
    hole.hole = true;
    ArcTo(hole, head, inner, 180 - touch, touch);
    // The hole ends in a sharp corner at the tip's centre, which the outer curve surrounds at
    // distance wall.
    LineTo(hole, point);
    IconGlyph g{'E', {pin, hole}, {0, 0, 942, 1025}};
    Append(g.contours, Ring({512, 598}, 171, 85));
    return g;
}

IconGlyph TwoGears() {
    IconGlyph g{'F', {}, {0, 0, 996, 1024}};
    // The two gears sit on opposite diagonal corners, each given a circle of radius 128 at its
    // centre.
    for (Vec2 centre : {Vec2{299, 725}, Vec2{726, 299}}) {
        g.contours.push_back(SolidGear(centre, 213, 299, 86, 39));
        g.contours.push_back(Circle(centre, 128, true));
    }
    return g;
}

IconGlyph Group() {
    IconGlyph g{'G', {}, {0, 0, 1025, 1031}};
    // The bands are 256 and 171 in radius, 85 apart like the other strokes.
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
    // Half the stroke width, 42.5, used as the corner radius at the page's lower right.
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
    // The outer pencil and its hole share this lambda; the hole is set in by wall on both axes and
    // made narrower by the same amount.
    auto pencil = [&](double half, double wall, bool hole) {
        const double side = half * kSqrt2;  // where a side meets the point's horizontal and vertical edges
        Contour c;
        c.hole = hole;
        // Outer pencil: half 128, side about 181; hole: half 43, wall 85, side about 60.8.
        LineTo(c, tip + Vec2{wall, wall});
        LineTo(c, tip + Vec2{wall + side, wall});
        // The end lies 426 from the tip on both axes, so the axis is the 45-degree diagonal; the
        // half circle runs anticlockwise from -45 to 135 around the far side of the end.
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
    // The underscore's centre line starts at 427 + r, one half stroke right of the chevron's point
    // at x 427.
    const Contour underscore = Stroke({{427 + r, 86 + r}, {1024 - r, 86 + r}}, kLine, Cap::Round);
    return {'I', {chevron, underscore}, {-1, 0, 1024, 939}};
}

IconGlyph DoubleChevron() {
    // Arm ends are cut square to the arm's outer edge.
    const double cut = 1024 - 89.0 * 490 / 512;
    const Contour left = Polygon({{0, 512}, {490, 1024}, {579, cut}, {178, 512}, {579, 1024 - cut}, {490, 0}});
    Contour right = left;
    // The copy's point is at x 445 and its arm ends reach x 935 and 1024.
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
    // Maps dropper coordinates to the em: at(0, 0) is the point (1, 1), and u and v are unit
    // vectors along (1, 1) and (-1, 1).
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
    // slotPoint is 114 * sqrt(2), about 161.2, along the axis.
    const Contour hollow = Polygon({at(slotPoint, 0), at(slotPoint + slot, -slot), at(collar0, -slot),
                                    at(collar0, slot), at(slotPoint + slot, slot)},
                                   true);
    return {'O', {dropper, hollow}, {0, 0, 1025, 1025}};
}

}  // namespace

// The stored boxes are fixed, not measured: the atlas sizes each glyph's
// bitmap and quad from them, and M is turned about the centre of its box.
std::vector<IconGlyph> BuildIcons() {
    // Position in this list fixes the glyph number: entry n - 1 is glyph n on character 0x40 + n,
    // so the order must match the letters set inside each icon.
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
