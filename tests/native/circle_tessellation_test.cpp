#include <cmath>

#include <gtest/gtest.h>

#include "support/kit_fixture.h"

namespace {

class CircleTessellationTest : public KitTest {};

// The library's segment rule for a radius, within this build's 100..1000.
int ExpectedSegments(float radius, float max_error)
{
    const int n = static_cast<int>(std::ceil(IM_PI / std::acos(1 - ImMin(max_error, radius) / radius)));
    return ImClamp((n + 1) / 2 * 2, 100, 1000);
}

TEST_F(CircleTessellationTest, EveryAutomaticSegmentCountLiesBetween100And1000)
{
    for (float max_error : {0.30f, 0.05f, 2.0f}) {
        SCOPED_TRACE(max_error);
        ImGui::GetStyle().CircleTessellationMaxError = max_error;
        Ui.DrawFrame([&](ImDrawList* dl) {
            const ImDrawListSharedData& data = *dl->_Data;
            EXPECT_EQ(data.CircleSegmentCounts[0], 48);
            for (int r = 1; r < 64; r++)
                EXPECT_EQ(data.CircleSegmentCounts[r], ExpectedSegments(static_cast<float>(r), max_error)) << r;
            int previous = 0;
            for (float r = 0.5f; r < 1e5f; r *= 1.01f) {
                const int n = dl->_CalcCircleAutoSegmentCount(r);
                ASSERT_GE(n, 100) << r;
                ASSERT_LE(n, 1000) << r;
                ASSERT_GE(n, previous) << r;
                if (r >= 64) {
                    ASSERT_EQ(n, ExpectedSegments(r, max_error)) << r;
                }
                previous = n;
            }
            EXPECT_EQ(dl->_CalcCircleAutoSegmentCount(200), ExpectedSegments(200, max_error));
            // Below this radius arcs take the 48-sample table.
            EXPECT_NEAR(data.ArcFastRadiusCutoff, max_error / (1 - std::cos(IM_PI / 48)), 0.01f);
        });
    }
    EXPECT_EQ(ExpectedSegments(63, 0.30f), 100);  // the default error gives the minimum below radius 64
}

// What the limits mean for drawn circles: every table sample up to the
// cut-off radius, at least 100 segments above it, at most 1000.
TEST_F(CircleTessellationTest, FullCirclesTakeEveryTableSampleOrAtLeast100Segments)
{
    struct Case {
        float radius;
        int points;  // a full turn's path repeats its first point
    };
    for (const Case c : {Case{3, 49}, Case{50, 49}, Case{140, 49}, Case{300, 101}, Case{1e6f, 1001}}) {
        SCOPED_TRACE(c.radius);
        Ui.DrawFrame([&](ImDrawList* dl) {
            dl->PathArcTo(ImVec2(0, 0), c.radius, 0, 2 * IM_PI);
            EXPECT_EQ(dl->_Path.Size, c.points);
            dl->PathClear();
        });
    }
}

}  // namespace
