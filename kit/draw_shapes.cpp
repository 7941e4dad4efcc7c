// Rectangles and arcs on the kit's own path functions.
#include "draw_helpers.h"

#include "kit_style.h"

// The colour's own alpha is multiplied by both the caller's factor and the kit style's global
// Alpha before packing, so w 0.8 with alpha 0.5 and a style Alpha of 1 packs as 0.4.
ImU32 ColorWithGlobalAlpha(const ImVec4& col, float alpha)
{
    const float a = alpha * GetKitStyle().Alpha;
    return ImGui::ColorConvertFloat4ToU32(ImVec4(col.x, col.y, col.z, col.w * a));
}

// Every draw function below returns on this before touching the list, so a fully transparent
// colour emits no vertices, indices or path points.
static bool IsTransparent(ImU32 col)
{
    return (col & IM_COL32_A_MASK) == 0;
}

// The integer part of an odd line width lands on pixel centres.
static bool IsOddWidth(float thickness)
{
    // Truncation toward zero decides: 1.5 becomes 1 (odd), 2.9 becomes 2 (even), and anything
    // under 1 becomes 0 (even), so thin lines get no half-pixel shift.
    return (static_cast<int>(thickness) & 1) != 0;
}

ImDrawFlags FixRectCornerFlags(ImDrawFlags flags)
{
    // With no corner bit set, all four corners are rounded; any flags that already name corners
    // pass through unchanged.
    return (flags & ImDrawFlags_RoundCornersMask_) == 0 ? (flags | ImDrawFlags_RoundCornersAll) : flags;
}

float ClampRectRounding(const ImVec2& a, const ImVec2& b, float rounding, ImDrawFlags flags)
{
    // A side whose two corners are both rounded gives each at most half its length, otherwise the
    // whole length, one pixel less in either case: a 20x10 box with all corners clamps to min(r,
    // 9) and then min(r, 4), so 4; with only the top-left corner it clamps to min(r, 19) and
    // min(r, 9).
    const bool both_top = (flags & ImDrawFlags_RoundCornersTop) == ImDrawFlags_RoundCornersTop;
    const bool both_bottom = (flags & ImDrawFlags_RoundCornersBottom) == ImDrawFlags_RoundCornersBottom;
    const bool both_left = (flags & ImDrawFlags_RoundCornersLeft) == ImDrawFlags_RoundCornersLeft;
    const bool both_right = (flags & ImDrawFlags_RoundCornersRight) == ImDrawFlags_RoundCornersRight;
    rounding = ImMin(rounding, ImFabs(b.x - a.x) * (both_top || both_bottom ? 0.5f : 1.0f) - 1.0f);
    return ImMin(rounding, ImFabs(b.y - a.y) * (both_left || both_right ? 0.5f : 1.0f) - 1.0f);
}

void KitPathArcToFastEx(ImDrawList* dl, const ImVec2& centre, float radius, int a_min_sample, int a_max_sample)
{
    // Under half a pixel the arc collapses to one path point at its centre.
    if (radius < 0.5f) {
        dl->_Path.push_back(centre);
        return;
    }
    const ImVec2* table = dl->_Data->ArcFastVtx;
    constexpr int kSamples = IM_DRAWLIST_ARCFAST_SAMPLE_MAX;
    int index = a_min_sample;
    // Wraps the start into the table's range; C++ % keeps a negative sign, hence the add, so with
    // S samples S+3 becomes 3 and -4 becomes S-4.
    if (index < 0 || index >= kSamples) {
        index %= kSamples;
        if (index < 0)
            index += kSamples;
    }
    // Both ends are inclusive and may run backward: samples 24 to 36 give 13 points, and 36 to 24
    // give the same 13 in reverse.
    const int count = (a_max_sample >= a_min_sample ? a_max_sample - a_min_sample : a_min_sample - a_max_sample) + 1;
    const int step = a_max_sample >= a_min_sample ? 1 : -1;
    dl->_Path.reserve(dl->_Path.Size + count);
    for (int i = 0; i < count; i++) {
        const ImVec2& s = table[index];
        dl->_Path.push_back(ImVec2(centre.x + s.x * radius, centre.y + s.y * radius));
        index += step;
        // Stepping past either end of the table wraps around, so an arc may cross the sample-0
        // direction.
        if (index == kSamples)
            index = 0;
        else if (index < 0)
            index = kSamples - 1;
    }
}

void KitPathArcToFast(ImDrawList* dl, const ImVec2& centre, float radius, int a_min_of_12, int a_max_of_12)
{
    if (radius < 0.5f) {
        dl->_Path.push_back(centre);
        return;
    }
    // The twelfths are mapped onto the sample table four samples per twelfth, so 6..9 becomes
    // samples 24..36.
    KitPathArcToFastEx(dl, centre, radius, a_min_of_12 * 4, a_max_of_12 * 4);
}

void KitPathRect(ImDrawList* dl, const ImVec2& a, const ImVec2& b, float rounding, ImDrawFlags flags)
{
    // Only a rounding of half a pixel or more gets default corners and the clamp; the clamp can
    // push it back under 0.5 (a box 2 pixels wide clamps to 0), so the next test checks again.
    if (rounding >= 0.5f) {
        flags = FixRectCornerFlags(flags);
        rounding = ClampRectRounding(a, b, rounding, flags);
    }
    if (rounding < 0.5f || (flags & ImDrawFlags_RoundCornersMask_) == ImDrawFlags_RoundCornersNone) {
        // The square path has four corner points, clockwise on screen from the top-left; closing
        // it is left to the stroke or fill.
        dl->PathLineTo(a);
        dl->PathLineTo(ImVec2(b.x, a.y));
        dl->PathLineTo(b);
        dl->PathLineTo(ImVec2(a.x, b.y));
        return;
    }
    // An unflagged corner gets radius 0, which KitPathArcToFast turns into a single point at the
    // corner itself.
    const float r_tl = (flags & ImDrawFlags_RoundCornersTopLeft) ? rounding : 0.0f;
    const float r_tr = (flags & ImDrawFlags_RoundCornersTopRight) ? rounding : 0.0f;
    const float r_br = (flags & ImDrawFlags_RoundCornersBottomRight) ? rounding : 0.0f;
    const float r_bl = (flags & ImDrawFlags_RoundCornersBottomLeft) ? rounding : 0.0f;
    // Arcs are given in twelfths of a turn with y pointing down (0 right, 3 down, 6 left, 9 up),
    // so the four quarters run clockwise on screen, starting at the top-left corner's left end.
    KitPathArcToFast(dl, ImVec2(a.x + r_tl, a.y + r_tl), r_tl, 6, 9);
    KitPathArcToFast(dl, ImVec2(b.x - r_tr, a.y + r_tr), r_tr, 9, 12);
    KitPathArcToFast(dl, ImVec2(b.x - r_br, b.y - r_br), r_br, 0, 3);
    KitPathArcToFast(dl, ImVec2(a.x + r_bl, b.y - r_bl), r_bl, 3, 6);
}

void DrawLine(ImDrawList* dl, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness)
{
    if (IsTransparent(col))
        return;
    // Odd widths move both ends half a pixel, so the stroke's centre sits on pixel centres and
    // covers whole pixels.
    const ImVec2 half = IsOddWidth(thickness) ? ImVec2(0.5f, 0.5f) : ImVec2(0, 0);
    dl->PathLineTo(p1 + half);
    dl->PathLineTo(p2 + half);
    dl->PathStroke(col, ImDrawFlags_None, thickness);
}

void DrawRect(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding, ImDrawFlags flags,
              float thickness)
{
    if (IsTransparent(col))
        return;
    // For odd widths both corners move half a pixel inward, putting the closed outline on the
    // centres of the box's outermost pixels.
    const ImVec2 inset = IsOddWidth(thickness) ? ImVec2(0.5f, 0.5f) : ImVec2(0, 0);
    KitPathRect(dl, p_min + inset, p_max - inset, rounding, flags);
    dl->PathStroke(col, ImDrawFlags_Closed, thickness);
}

void DrawRectFilled(ImDrawList* dl, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
                    ImDrawFlags flags)
{
    if (IsTransparent(col))
        return;
    // Square corners take the direct route: PrimRect writes one quad of 4 vertices and 6 indices,
    // with no path and no antialiased fringe.
    if (rounding < 0.5f || (flags & ImDrawFlags_RoundCornersMask_) == ImDrawFlags_RoundCornersNone) {
        dl->PrimReserve(6, 4);
        dl->PrimRect(p_min, p_max, col);
        return;
    }
    // Rounded corners go through the path and a convex fill, which consumes the path.
    KitPathRect(dl, p_min, p_max, rounding, flags);
    dl->PathFillConvex(col);
}
