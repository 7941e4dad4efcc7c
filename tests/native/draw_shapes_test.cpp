/*
 * Tests the kit's line, rectangle and colour helpers, along with the library's arc, rectangle path
 * and clip behaviour that those helpers rely on. Strokes are drawn without anti-aliased lines so
 * each segment's start can be read back exactly from the quads the library writes, which checks
 * half-pixel snapping. The other tests inspect the list's path and command header directly, and
 * the alpha test sets the shared style alpha and puts it back to 1.
 */
#include <gtest/gtest.h>

#include "draw_gradient.h"
#include "draw_shapes.h"
#include "support/kit_fixture.h"
#include "ui_state.h"

namespace {

class DrawShapesTest : public KitTest {};

// The points a stroke ran through: without anti-aliasing the library writes
// one quad per segment whose first and last vertices straddle its start.
std::vector<ImVec2> StrokedPoints(const ImDrawList* dl, int first)
{
    std::vector<ImVec2> points;
    // The loop stops at the last full group of four, so a partial quad is ignored; the midpoint of
    // a quad's first and fourth vertices is the segment's start.
    for (int i = first; i + 3 < dl->VtxBuffer.Size; i += 4)
        points.push_back((dl->VtxBuffer[i].pos + dl->VtxBuffer[i + 3].pos) * 0.5f);
    return points;
}

// Runs draw on a list without anti-aliased lines and returns the stroke.
template <class Draw>
std::vector<ImVec2> Stroke(HeadlessUi& ui, Draw draw)
{
    std::vector<ImVec2> points;
    ui.DrawFrame([&](ImDrawList* dl) {
        // Without this the library writes anti-aliased strokes, which don't follow the four-vertex
        // layout StrokedPoints reads.
        dl->Flags &= ~ImDrawListFlags_AntiAliasedLines;
        const int first = dl->VtxBuffer.Size;
        draw(dl);
        points = StrokedPoints(dl, first);
    });
    return points;
}

void ExpectPoints(const std::vector<ImVec2>& got, const std::vector<ImVec2>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "point " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "point " << i;
    }
}

// Odd integer parts of the width land on pixel centres; even ones (0 too) on
// pixel edges.
TEST_F(DrawShapesTest, LinesAndOutlinesTakeTheHalfPixelOnlyForOddWidths)
{
    struct Case {
        float thickness;
        float half;
    };
    // The integer part decides the offset: 1.9 counts as 1 and takes the half pixel, while 0.6
    // counts as 0 and takes none.
    for (const Case c : {Case{1, 0.5f}, Case{1.9f, 0.5f}, Case{2, 0}, Case{3, 0.5f}, Case{0.6f, 0}}) {
        SCOPED_TRACE(c.thickness);
        const float h = c.half;
        // One segment gives one point: its start at (10, 10) moves to (10.5, 10.5) for odd widths.
        ExpectPoints(Stroke(Ui, [&](ImDrawList* dl) { DrawLine(dl, {10, 10}, {20, 10}, IM_COL32_WHITE, c.thickness); }),
                     {{10 + h, 10 + h}});
        // A closed outline of four segments, inset rather than moved.
        const std::vector<ImVec2> outline =
            Stroke(Ui, [&](ImDrawList* dl) { DrawRect(dl, {0, 0}, {10, 10}, IM_COL32_WHITE, 0, 0, c.thickness); });
        // With h = 0.5 the corners become (0.5, 0.5) to (9.5, 9.5): each one moves towards the
        // middle.
        ExpectPoints(outline, {{h, h}, {10 - h, h}, {10 - h, 10 - h}, {h, 10 - h}});
    }
}

TEST_F(DrawShapesTest, TransparentColoursDrawNothing)
{
    Ui.DrawFrame([&](ImDrawList* dl) {
        const int vtx = dl->VtxBuffer.Size;
        const ImU32 clear = IM_COL32(255, 255, 255, 0);
        DrawLine(dl, {0, 0}, {10, 10}, clear, 1);
        DrawRect(dl, {0, 0}, {10, 10}, clear, 4, 0, 1);
        DrawRectFilled(dl, {0, 0}, {10, 10}, clear, 4, 0);
        DrawRectFilledMultiColorRounded(dl, {0, 0}, {10, 10}, clear, clear, clear, clear, 4, 0);
        // Alpha 0 must leave both the vertex buffer and the path untouched, including for the
        // rounded and multi-colour shapes.
        EXPECT_EQ(dl->VtxBuffer.Size, vtx);
        EXPECT_EQ(dl->_Path.Size, 0);
    });
}

TEST_F(DrawShapesTest, ArcSamplesRunInOrderAndWrapRoundTheTable)
{
    struct Case {
        int from, to;
        std::vector<int> samples;
    };
    // The table wraps after 47: 40 to 52 runs through 47 and on to 4, 4 to -3 runs backwards
    // through 0 to 45, -8 to -5 becomes 40 to 43, and 100 to 100 gives one sample, 100 mod 48 = 4.
    const Case cases[] = {
        {40, 52, {40, 41, 42, 43, 44, 45, 46, 47, 0, 1, 2, 3, 4}},
        {4, -3, {4, 3, 2, 1, 0, 47, 46, 45}},
        {-8, -5, {40, 41, 42, 43}},
        {100, 100, {4}},
    };
    Ui.DrawFrame([&](ImDrawList* dl) {
        const ImVec2 centre(50, 60);
        const float radius = 20;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
            dl->PathClear();
            dl->_PathArcToFastEx(centre, radius, c.from, c.to, 1);
            ASSERT_EQ(dl->_Path.Size, static_cast<int>(c.samples.size()));
            for (size_t i = 0; i < c.samples.size(); i++) {
                // The expected point is the table's unit vector scaled by the radius about the
                // centre, compared exactly.
                const ImVec2 want = centre + dl->_Data->ArcFastVtx[c.samples[i]] * radius;
                EXPECT_EQ(dl->_Path[static_cast<int>(i)].x, want.x) << i;
                EXPECT_EQ(dl->_Path[static_cast<int>(i)].y, want.y) << i;
            }
        }
        // Too small to be an arc: the centre alone.
        dl->PathClear();
        dl->_PathArcToFastEx(centre, 0.4f, 0, 12, 1);
        ASSERT_EQ(dl->_Path.Size, 1);
        EXPECT_EQ(dl->_Path[0].x, centre.x);
        // The tiny radius again appends a single point, so the path now holds 2.
        dl->PathArcToFast(centre, 0.4f, 0, 3);
        EXPECT_EQ(dl->_Path.Size, 2);
        dl->PathClear();
        dl->PathArcToFast(centre, radius, 0, 3);
        // Three twelfths at four samples each is 12 steps, plus the end point, which gives 13.
        EXPECT_EQ(dl->_Path.Size, 13);  // twelfths count four samples each
        dl->PathClear();
    });
}

// The library's rectangle path, which the kit's rounded shapes are drawn
// with: 13 points a rounded quarter with this build's fine circles, corners
// chosen by the flags.
TEST_F(DrawShapesTest, RectanglePathsHaveThisBuildsFineCorners)
{
    struct Case {
        ImVec2 b;
        float rounding;
        ImDrawFlags flags;
        int points;
    };
    // 52 is four rounded corners of 13 points, 28 is two of them plus two square corners, and 4 is
    // a plain rectangle.
    const Case cases[] = {
        {{140, 60}, 8, 0, 52},
        {{140, 60}, 8, ImDrawFlags_RoundCornersTop, 28},
        {{140, 60}, 8, ImDrawFlags_RoundCornersNone, 4},
        {{140, 60}, 0.4f, 0, 4},
        {{43, 60}, 8, 0, 52},   // clamped to what fits
        {{41, 60}, 8, 0, 4},    // too narrow for any rounding
    };
    Ui.DrawFrame([&](ImDrawList* dl) {
        const ImVec2 a(40, 20);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.b.x << " rounding " << c.rounding << " flags " << c.flags);
            dl->PathRect(a, c.b, c.rounding, c.flags);
            EXPECT_EQ(dl->_Path.Size, c.points);
            // Cleared after each case so every count covers one rectangle alone.
            dl->PathClear();
        }
    });
}

TEST_F(DrawShapesTest, ClipRectanglesAlwaysIntersectTheCurrentOne)
{
    Ui.DrawFrame([&](ImDrawList* dl) {
        dl->PushClipRect({50, 50}, {100, 100}, true);
        // Intersected with (50, 50)-(100, 100), this gives (80, 50)-(100, 90), which the next
        // lines check.
        dl->PushClipRect({80, 20}, {300, 90}, true);
        const ImVec4 inner = dl->_CmdHeader.ClipRect;
        EXPECT_EQ(inner.x, 80);
        EXPECT_EQ(inner.y, 50);
        EXPECT_EQ(inner.z, 100);
        EXPECT_EQ(inner.w, 90);
        dl->PushClipRect({200, 200}, {300, 300}, true);  // wholly outside: empty
        const ImVec4 empty = dl->_CmdHeader.ClipRect;
        // With no overlap the result has zero size: its maximum equals its minimum.
        EXPECT_EQ(empty.z, empty.x);
        EXPECT_EQ(empty.w, empty.y);
        dl->PopClipRect();
        dl->PopClipRect();
        // Two pops bring back the first rectangle; the third pop balances the third push.
        EXPECT_EQ(dl->_CmdHeader.ClipRect.x, 50);
        dl->PopClipRect();
    });
}

TEST_F(DrawShapesTest, GlobalAlphaScalesTheColoursAlpha)
{
    gKitState->Style.Alpha = 0.5f;
    // The style alpha and the argument multiply: 1 × 0.5 × 0.5 = 0.25 gives 64. In the next case
    // 0.5 × 4 = 2 is clamped to 255, and green 0.5 becomes 128.
    EXPECT_EQ(ColorWithGlobalAlpha(ImVec4(1, 0, 0, 1), 0.5f), IM_COL32(255, 0, 0, 64));
    EXPECT_EQ(ColorWithGlobalAlpha(ImVec4(0, 0.5f, 1, 1), 4.0f), IM_COL32(0, 128, 255, 255));  // clamped
    // Put back to 1, so the last case scales 0.8 by the argument alone, which gives 204.
    gKitState->Style.Alpha = 1;
    EXPECT_EQ(ColorWithGlobalAlpha(ImVec4(0, 0, 0, 0.8f), 1), IM_COL32(0, 0, 0, 204));
}

}  // namespace
