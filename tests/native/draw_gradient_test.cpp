#include <gtest/gtest.h>

#include "draw_gradient.h"
#include "support/kit_fixture.h"

namespace {

class DrawGradientTest : public KitTest {};

const ImU32 kUpperLeft = IM_COL32(255, 0, 0, 255);
const ImU32 kUpperRight = IM_COL32(0, 255, 0, 200);
const ImU32 kBottomRight = IM_COL32(0, 0, 255, 100);
const ImU32 kBottomLeft = IM_COL32(255, 255, 255, 50);

std::vector<ImDrawVert> Gradient(HeadlessUi& ui, ImVec2 a, ImVec2 b, float rounding, ImDrawFlags flags = 0)
{
    std::vector<ImDrawVert> vtx;
    ui.DrawFrame([&](ImDrawList* dl) {
        const int first = dl->VtxBuffer.Size;
        DrawRectFilledMultiColorRounded(dl, a, b, kUpperLeft, kUpperRight, kBottomRight, kBottomLeft, rounding, flags);
        vtx = VerticesFrom(dl, first);
    });
    return vtx;
}

// The bilinear mix of the corner colours at p, clamped into the rectangle.
ImVec4 Mix(ImVec2 p, ImVec2 a, ImVec2 b)
{
    const float tx = ImSaturate((p.x - a.x) / (b.x - a.x));
    const float ty = ImSaturate((p.y - a.y) / (b.y - a.y));
    const ImVec4 ul = ImGui::ColorConvertU32ToFloat4(kUpperLeft), ur = ImGui::ColorConvertU32ToFloat4(kUpperRight);
    const ImVec4 br = ImGui::ColorConvertU32ToFloat4(kBottomRight), bl = ImGui::ColorConvertU32ToFloat4(kBottomLeft);
    return ImLerp(ImLerp(ul, ur, tx), ImLerp(bl, br, tx), ty);
}

void ExpectColour(const ImDrawVert& v, ImVec4 want)
{
    const ImVec4 got = VertexColor(v);
    const float byte = 1.0f / 255.0f;
    EXPECT_NEAR(got.x, want.x, byte) << v.pos.x << "," << v.pos.y;
    EXPECT_NEAR(got.y, want.y, byte) << v.pos.x << "," << v.pos.y;
    EXPECT_NEAR(got.z, want.z, byte) << v.pos.x << "," << v.pos.y;
    EXPECT_NEAR(got.w, want.w, byte) << v.pos.x << "," << v.pos.y;
}

// Unrounded (no rounding asked, or too narrow to round): one quad carrying the
// four corner colours in order.
TEST_F(DrawGradientTest, UnroundedRectangleIsOneQuadWithTheCornerColours)
{
    struct Case {
        ImVec2 b;
        float rounding;
    };
    for (const Case c : {Case{{50, 30}, 0}, Case{{11, 30}, 4}}) {
        SCOPED_TRACE(c.rounding);
        const ImVec2 a(10, 10);
        const std::vector<ImDrawVert> vtx = Gradient(Ui, a, c.b, c.rounding);
        ASSERT_EQ(vtx.size(), 4u);
        const ImVec2 pos[4] = {a, {c.b.x, a.y}, c.b, {a.x, c.b.y}};
        const ImU32 col[4] = {kUpperLeft, kUpperRight, kBottomRight, kBottomLeft};
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(vtx[i].pos.x, pos[i].x);
            EXPECT_EQ(vtx[i].pos.y, pos[i].y);
            EXPECT_EQ(vtx[i].col, col[i]);
        }
    }
}

// Rounded: every vertex of the fill takes the mix at its own position; the
// anti-aliased fringe (outside the rectangle's rounded edge) keeps alpha 0.
TEST_F(DrawGradientTest, RoundedFillTakesTheMixAtEveryVertexAndKeepsItsFringe)
{
    struct Case {
        float rounding;
        ImDrawFlags flags;
        size_t vertices;
    };
    const Case cases[] = {
        {4, 0, 104},                              // 52 outline points, inner and fringe
        {4, ImDrawFlags_RoundCornersBottom, 56},  // two rounded corners, two sharp
        {4, ImDrawFlags_RoundCornersNone, 4},     // white quad, recoloured
    };
    const ImVec2 a(20, 30), b(60, 50);  // 40 x 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::vector<ImDrawVert> vtx = Gradient(Ui, a, b, c.rounding, c.flags);
        ASSERT_EQ(vtx.size(), c.vertices);
        int fringe = 0;
        for (size_t i = 0; i < vtx.size(); i++) {
            ImVec4 want = Mix(vtx[i].pos, a, b);
            const bool is_fringe = c.vertices > 4 && i % 2 == 1;  // the fill writes inner, outer pairs
            if (is_fringe) {
                want.w = 0;
                fringe++;
            }
            ExpectColour(vtx[i], want);
        }
        EXPECT_EQ(fringe, c.vertices > 4 ? static_cast<int>(c.vertices / 2) : 0);
    }
}

}  // namespace
