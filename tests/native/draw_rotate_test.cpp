#include <cmath>

#include <gtest/gtest.h>

#include "draw_rotate.h"
#include "support/kit_fixture.h"

namespace {

class DrawRotateTest : public KitTest {};

struct Turn {
    std::vector<ImDrawVert> Before, After;
    ImVec2 Centre;
    size_t Start;
};

// Draws a glyph and an off-centre mark after some earlier drawing, then turns
// what was drawn since the start.
Turn DrawAndTurn(HeadlessUi& ui, float degrees, ImVec2 centre)
{
    Turn turn;
    ui.DrawFrame([&](ImDrawList* dl) {
        dl->AddRectFilled({0, 0}, {5, 5}, IM_COL32_WHITE);  // before the start: never moves
        gRotationStartVtx = dl->VtxBuffer.Size;
        turn.Start = static_cast<size_t>(gRotationStartVtx);
        dl->AddText({100, 50}, IM_COL32(1, 2, 3, 255), "M");
        dl->AddRectFilled({130, 60}, {140, 64}, IM_COL32(9, 8, 7, 255));
        turn.Centre = RotationCenter(dl);
        turn.Before = VerticesFrom(dl, 0);
        RotateVertices(dl, degrees, centre);
        turn.After = VerticesFrom(dl, 0);
    });
    return turn;
}

TEST_F(DrawRotateTest, CentreIsTheMiddleOfWhatWasDrawnSinceTheStart)
{
    Ui.DrawFrame([&](ImDrawList* dl) {
        dl->AddRectFilled({0, 0}, {500, 500}, IM_COL32_WHITE);
        gRotationStartVtx = dl->VtxBuffer.Size;
        EXPECT_EQ(RotationCenter(dl).x, 0);  // nothing since the start
        EXPECT_EQ(RotationCenter(dl).y, 0);
        dl->AddRectFilled({10, 20}, {30, 60}, IM_COL32_WHITE);
        dl->AddRectFilled({40, 30}, {50, 35}, IM_COL32_WHITE);
        EXPECT_EQ(RotationCenter(dl).x, 30);
        EXPECT_EQ(RotationCenter(dl).y, 40);
    });
}

// 90 leaves the drawing as it was (57.3 is not 180 / pi, so only nearly);
// -90 gives a half turn about the centre; 0 a quarter turn, clockwise on
// screen; 57.3 is exactly one radian short of a quarter turn. Only positions
// change, and only from the start index on.
TEST_F(DrawRotateTest, TurnsByNinetyDegreesLessThanTheAngle)
{
    struct Case {
        float degrees;
        ImVec2 (*expected)(ImVec2 offset);  // offset from the centre after the turn
        float tolerance_per_10px;
        float tolerance = 1e-3f;
    };
    const Case cases[] = {
        {90, [](ImVec2 d) { return d; }, 0.01f},
        {-90, [](ImVec2 d) { return ImVec2(-d.x, -d.y); }, 0.01f},
        {0, [](ImVec2 d) { return ImVec2(-d.y, d.x); }, 0.0f},
        {57.3f,
         [](ImVec2 d) {
             const float s = std::sin(1.0f), c = std::cos(1.0f);
             return ImVec2(d.x * s - d.y * c, d.x * c + d.y * s);
         },
         0.0f, 2e-4f},
    };
    for (const Case& c : cases) {
        for (bool automatic : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.degrees << (automatic ? " about the box centre" : " about (120, 70)"));
            const ImVec2 given(120, 70);
            const Turn t = DrawAndTurn(Ui, c.degrees, automatic ? ImVec2(0, 0) : given);
            const ImVec2 centre = automatic ? t.Centre : given;
            ASSERT_EQ(t.Before.size(), t.After.size());
            ASSERT_GT(t.Before.size(), t.Start + 4);
            for (size_t i = 0; i < t.Before.size(); i++) {
                const ImDrawVert& b = t.Before[i];
                const ImDrawVert& a = t.After[i];
                EXPECT_EQ(a.uv.x, b.uv.x);
                EXPECT_EQ(a.uv.y, b.uv.y);
                EXPECT_EQ(a.col, b.col);
                if (i < t.Start) {
                    EXPECT_EQ(a.pos.x, b.pos.x);
                    EXPECT_EQ(a.pos.y, b.pos.y);
                    continue;
                }
                const ImVec2 want = centre + c.expected(b.pos - centre);
                const float tolerance = c.tolerance_per_10px * (std::sqrt(ImLengthSqr(b.pos - centre)) / 10.0f) + c.tolerance;
                EXPECT_NEAR(a.pos.x, want.x, tolerance) << i;
                EXPECT_NEAR(a.pos.y, want.y, tolerance) << i;
            }
        }
    }
}

}  // namespace
