/*
 * Tests the kit's convex polygon and rounded rectangle shadows by capturing only the vertices and
 * indices that one call appends to a draw list, with the indices rebased onto the captured
 * vertices. A strict point-in-triangle test over that mesh checks that the band outside the shape
 * is covered and the shape's inside is not. A distance to the square checks that vertex alpha runs
 * from the colour's alpha on the edge down to 0 at the band's outer edge.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "draw_shadow.h"
#include "support/kit_fixture.h"

namespace {

class DrawShadowTest : public KitTest {};

// One call's output: the vertices it appended and its indices rebased so that 0 is the first
// captured vertex.
struct Mesh {
    std::vector<ImDrawVert> Vtx;
    std::vector<int> Idx;  // relative to Vtx
};

// What one call added to a draw list.
template <class Draw>
Mesh Capture(HeadlessUi& ui, Draw draw)
{
    Mesh mesh;
    ui.DrawFrame([&](ImDrawList* dl) {
        // Sizes are taken before the call so that only what it appends is captured.
        const int vtx0 = dl->VtxBuffer.Size;
        const int idx0 = dl->IdxBuffer.Size;
        // Stored indices count from _VtxCurrentIdx, not from the buffer start, so subtracting it
        // maps them onto mesh.Vtx; with base 40, a stored index of 42 becomes 2.
        const unsigned int base = dl->_VtxCurrentIdx;
        draw(dl);
        mesh.Vtx = VerticesFrom(dl, vtx0);
        for (int i = idx0; i < dl->IdxBuffer.Size; i++)
            mesh.Idx.push_back(static_cast<int>(dl->IdxBuffer[i] - base));
        // If a call reserved more room than it wrote, the write pointers would stop short of the
        // buffer ends, and these checks would fail.
        EXPECT_EQ(dl->_VtxWritePtr, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
        EXPECT_EQ(dl->_IdxWritePtr, dl->IdxBuffer.Data + dl->IdxBuffer.Size);
    });
    return mesh;
}

// Twice the signed area of o, a, b; its sign says which side of the line o to a the point b lies
// on.
float Cross(ImVec2 o, ImVec2 a, ImVec2 b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether a triangle of non-zero area covers p strictly inside.
bool Covers(const Mesh& m, ImVec2 p)
{
    // Each full triple of indices is one triangle, and any leftover indices are ignored.
    for (size_t t = 0; t + 2 < m.Idx.size(); t += 3) {
        const ImVec2 a = m.Vtx[m.Idx[t]].pos, b = m.Vtx[m.Idx[t + 1]].pos, c = m.Vtx[m.Idx[t + 2]].pos;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        // All three signs must be strictly equal, so points on an edge and zero-area triangles
        // never count, and triangles of either winding are accepted.
        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0))
            return true;
    }
    return false;
}

// Distance from p to the square (lo, hi) outside it, 0 inside.
float DistanceOutside(ImVec2 p, ImVec2 lo, ImVec2 hi)
{
    // dx is positive only left of lo.x or right of hi.x; for p (90, 170), lo (100, 100) and hi
    // (160, 160), dx = dy = 10 and the distance is about 14.14.
    const float dx = ImMax(ImMax(lo.x - p.x, p.x - hi.x), 0.0f);
    const float dy = ImMax(ImMax(lo.y - p.y, p.y - hi.y), 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

TEST_F(DrawShadowTest, FewerThanThreePointsDrawNothing)
{
    const ImVec2 pts[2] = {{10, 10}, {50, 10}};
    for (int count = 0; count < 3; count++) {
        const Mesh m = Capture(Ui, [&](ImDrawList* dl) {
            // Count 0 passes nullptr and counts 1 and 2 pass the two-point array; none of them may
            // append anything.
            DrawConvexPolyShadow(dl, count ? pts : nullptr, count, IM_COL32_BLACK, 20, ImVec2(0, 0));
        });
        EXPECT_TRUE(m.Vtx.empty()) << count;
        EXPECT_TRUE(m.Idx.empty()) << count;
    }
}

// A square in either winding, moved or not: a band of the given width
// outside it, fading from the colour's alpha to 0, and nothing inside.
TEST_F(DrawShadowTest, SquareGetsAFadingBandOutsideAndNothingInside)
{
    struct Case {
        bool clockwise;
        ImVec2 offset;
        bool anti_aliased;
    };
    // Both windings, a moved square, and one case without anti-aliased fill, which the test
    // expects to have no half-pixel inset.
    const Case cases[] = {{true, {0, 0}, true}, {false, {0, 0}, true}, {true, {6, -4}, true}, {false, {0, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clockwise " << c.clockwise << " offset " << c.offset.x << "," << c.offset.y
                                        << " aa " << c.anti_aliased);
        const ImVec2 cw[4] = {{100, 100}, {160, 100}, {160, 160}, {100, 160}};
        const ImVec2 ccw[4] = {cw[3], cw[2], cw[1], cw[0]};
        const float thickness = 24;
        const Mesh m = Capture(Ui, [&](ImDrawList* dl) {
            if (!c.anti_aliased)
                dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
            DrawConvexPolyShadow(dl, c.clockwise ? cw : ccw, 4, IM_COL32(10, 20, 30, 200), thickness, c.offset);
        });
        ASSERT_FALSE(m.Vtx.empty());
        // The shadow is expected round the square moved by the offset, not round the points as
        // given.
        const ImVec2 lo = cw[0] + c.offset, hi = cw[2] + c.offset;
        const float inset = c.anti_aliased ? 0.5f : 0.0f;

        // The samples start at 0.75 and step by 4, so they stay off the integer grid the mesh's
        // edges lie on and strict coverage is never an edge case.
        for (float y = lo.y + 0.75f; y < hi.y; y += 4.0f)
            for (float x = lo.x + 0.75f; x < hi.x; x += 4.0f)
                ASSERT_FALSE(Covers(m, ImVec2(x, y))) << x << "," << y;
        // The band itself is covered, on the sides and round the corners
        // (points off the mesh's own edges).
        EXPECT_TRUE(Covers(m, ImVec2(lo.x + 31, lo.y - thickness * 0.45f)));
        EXPECT_TRUE(Covers(m, ImVec2(hi.x + thickness * 0.45f, lo.y + 29)));
        EXPECT_TRUE(Covers(m, hi + ImVec2(thickness * 0.3f, thickness * 0.55f)));
        EXPECT_FALSE(Covers(m, hi + ImVec2(thickness * 0.75f, thickness * 0.75f)));

        float max_distance = 0;
        for (const ImDrawVert& v : m.Vtx) {
            const float d = DistanceOutside(v.pos, lo, hi);
            max_distance = ImMax(max_distance, d);
            // Only alpha may vary: with the alpha bits masked off, every vertex keeps the colour's
            // RGB.
            EXPECT_EQ(v.col & 0x00FFFFFF, IM_COL32(10, 20, 30, 0));
            const unsigned int alpha = v.col >> IM_COL32_A_SHIFT;
            if (d < 0.01f) {
                EXPECT_EQ(alpha, 200u) << "on the edge";
            } else if (d > thickness - inset - 0.01f) {
                EXPECT_EQ(alpha, 0u) << "at the outer edge";
            }
        }
        // Corner rays start half a pixel in when anti-aliased.
        EXPECT_GE(max_distance, thickness - inset - 0.01f);
        EXPECT_LE(max_distance, thickness + 0.01f);
    }
}

// Alpha never rises going outward from a side.
TEST_F(DrawShadowTest, AlphaFallsOffMonotonically)
{
    const ImVec2 square[4] = {{100, 100}, {160, 100}, {160, 160}, {100, 160}};
    const Mesh m = Capture(Ui, [&](ImDrawList* dl) {
        // Without anti-aliasing the band's vertices lie exactly on the extended sides, so the y ==
        // 100 test finds the ray.
        dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
        DrawConvexPolyShadow(dl, square, 4, IM_COL32(0, 0, 0, 255), 30, ImVec2(0, 0));
    });
    // Vertices on y = 100 at or left of x = 100 lie on the top side extended leftwards; 100 - x is
    // their distance out.
    std::vector<std::pair<float, unsigned int>> left;  // (distance, alpha) on the left side's top ray
    for (const ImDrawVert& v : m.Vtx)
        if (v.pos.y == 100 && v.pos.x <= 100)
            left.push_back({100 - v.pos.x, v.col >> IM_COL32_A_SHIFT});
    // Sorted by distance, each alpha must be no greater than the one before it.
    std::sort(left.begin(), left.end());
    ASSERT_GE(left.size(), 3u);
    for (size_t i = 1; i < left.size(); i++)
        EXPECT_LE(left[i].second, left[i - 1].second);
    // The middle sample still has some alpha, so the fade is not a drop to 0 just past the edge.
    EXPECT_GT(left[left.size() / 2].second, 0u);
}

TEST_F(DrawShadowTest, RoundedRectangleShadowLeavesTheRectangleEmpty)
{
    const ImVec2 lo(50, 40), hi(250, 190);
    const Mesh m = Capture(Ui, [&](ImDrawList* dl) {
        dl->PathLineTo(ImVec2(1, 2));  // a path in progress survives
        DrawRectShadow(dl, lo, hi, IM_COL32(0, 0, 0, 128), 16, ImVec2(0, 0), 10);
        // The point added before the call is still the only one, so the shadow neither cleared nor
        // used the caller's path.
        EXPECT_EQ(dl->_Path.Size, 1);
        dl->PathClear();
    });
    const float r = 10;
    for (float y = lo.y + 0.5f; y < hi.y; y += 2.5f)
        for (float x = lo.x + 0.5f; x < hi.x; x += 2.5f) {
            // Only points inside the rounded corners.
            const ImVec2 corner(ImClamp(x, lo.x + r, hi.x - r), ImClamp(y, lo.y + r, hi.y - r));
            // corner is the point clamped to the rectangle shrunk by r, so this keeps only samples
            // more than half a pixel inside the rounded shape, whether on a side or at a corner.
            if (ImLengthSqr(ImVec2(x, y) - corner) < (r - 0.5f) * (r - 0.5f)) {
                ASSERT_FALSE(Covers(m, ImVec2(x, y))) << x << "," << y;
            }
        }
    EXPECT_TRUE(Covers(m, ImVec2(151, lo.y - 7)));
    EXPECT_TRUE(Covers(m, ImVec2(hi.x + 7, 101)));
    // (51, 41) is about 12.7 from the corner centre (60, 50), which is more than r = 10, so it
    // lies outside the rounding and the shadow must fill it.
    EXPECT_TRUE(Covers(m, lo + ImVec2(1, 1)));  // outside the rounded corner
}

}  // namespace
