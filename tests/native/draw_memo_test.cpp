#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw_helpers.h"
#include "draw_memo.h"
#include "support/kit_fixture.h"

namespace {

// Two lists built alike: one drawn by the library's calls, one through memos
// kept from frame to frame. Every frame both must hold the same bytes.
class DrawMemoTest : public KitTest {
protected:
    struct Frame {
        int Padding = 0;           // vertices already on the list before the shapes
        bool VtxOffset = true;     // the list may start a new command past 16-bit indices
        bool AntiAliased = true;   // fills and lines anti-aliased
        bool OpenPath = false;     // a path point left on the list before each shape
        float FringeScale = 1;     // the width of the anti-aliased fringe
        ImVec2 Offset{0, 0};       // moves every shape
        ImU32 Col = IM_COL32(10, 200, 30, 255);
    };

    // One shape of each kind the memos serve, drawn either way.
    using Shape = std::function<void(ImDrawList*, DrawMemo*, const Frame&)>;
    static std::vector<Shape> Shapes()
    {
        const auto fill = [](ImVec2 a, ImVec2 b, float rounding, ImDrawFlags flags) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                if (memo != nullptr)
                    MemoRectFilled(dl, *memo, a + f.Offset, b + f.Offset, f.Col, rounding, flags);
                else
                    DrawRectFilled(dl, a + f.Offset, b + f.Offset, f.Col, rounding, flags);
            };
        };
        const auto outline = [](ImVec2 a, ImVec2 b, float rounding, float thickness) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                constexpr ImDrawFlags kAll = ImDrawFlags_RoundCornersAll;
                if (memo != nullptr)
                    MemoRect(dl, *memo, a + f.Offset, b + f.Offset, f.Col, rounding, kAll, thickness);
                else
                    DrawRect(dl, a + f.Offset, b + f.Offset, f.Col, rounding, kAll, thickness);
            };
        };
        const auto circle = [](ImVec2 centre, float radius, int segments) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                if (memo != nullptr)
                    MemoCircleFilled(dl, *memo, centre + f.Offset, radius, f.Col, segments);
                else
                    dl->AddCircleFilled(centre + f.Offset, radius, f.Col, segments);
            };
        };
        return {
            fill({10, 10}, {60, 25}, 7.5f, ImDrawFlags_RoundCornersAll),
            fill({10.5f, 30}, {90, 61.25f}, 4, ImDrawFlags_RoundCornersTop),
            fill({10, 70}, {30, 80}, 0, ImDrawFlags_None),
            outline({5, 5}, {200, 120}, 4, 1),    // from the atlas's line texels
            outline({5, 130}, {200, 160}, 6, 1.5f),
            outline({5, 170}, {100, 200}, 0, 3),
            circle({150, 40}, 4.5f, 30),
            circle({150, 60}, 20, 0),  // automatic segments
            circle({150, 90}, 0.25f, 12),
        };
    }

    static void Prepare(ImDrawList& dl, const Frame& f)
    {
        dl._ResetForNewFrame();
        dl.Flags = ImGui::GetDrawListSharedData()->InitialFlags;
        if (f.VtxOffset)
            dl.Flags |= ImDrawListFlags_AllowVtxOffset;
        else
            dl.Flags &= ~ImDrawListFlags_AllowVtxOffset;
        if (!f.AntiAliased)
            dl.Flags &= ~(ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines);
        dl._FringeScale = f.FringeScale;
        dl.PushClipRectFullScreen();
        dl.PushTextureID(ImGui::GetIO().Fonts->TexID);
        if (f.Padding > 0) {
            dl.PrimReserve(0, f.Padding);
            std::memset(static_cast<void*>(dl._VtxWritePtr), 0, sizeof(ImDrawVert) * f.Padding);
            dl._VtxWritePtr += f.Padding;
            dl._VtxCurrentIdx += f.Padding;
        }
    }

    static void ExpectSameLists(const ImDrawList& a, const ImDrawList& b, const std::string& where)
    {
        ASSERT_EQ(a.VtxBuffer.Size, b.VtxBuffer.Size) << where;
        ASSERT_EQ(a.IdxBuffer.Size, b.IdxBuffer.Size) << where;
        ASSERT_EQ(a.CmdBuffer.Size, b.CmdBuffer.Size) << where;
        if (a.VtxBuffer.Size > 0) {
            EXPECT_EQ(std::memcmp(a.VtxBuffer.Data, b.VtxBuffer.Data, a.VtxBuffer.size_in_bytes()), 0) << where;
        }
        if (a.IdxBuffer.Size > 0) {
            EXPECT_EQ(std::memcmp(a.IdxBuffer.Data, b.IdxBuffer.Data, a.IdxBuffer.size_in_bytes()), 0) << where;
        }
        for (int i = 0; i < a.CmdBuffer.Size; i++) {
            EXPECT_EQ(a.CmdBuffer[i].VtxOffset, b.CmdBuffer[i].VtxOffset) << where << " command " << i;
            EXPECT_EQ(a.CmdBuffer[i].IdxOffset, b.CmdBuffer[i].IdxOffset) << where << " command " << i;
            EXPECT_EQ(a.CmdBuffer[i].ElemCount, b.CmdBuffer[i].ElemCount) << where << " command " << i;
        }
        EXPECT_EQ(a._VtxCurrentIdx, b._VtxCurrentIdx) << where;
    }
};

TEST_F(DrawMemoTest, ShapesThroughMemosAreTheLibrarysShapesByteForByte)
{
    Frame moved;
    moved.Offset = ImVec2(0.5f, 3);
    Frame recoloured = moved;
    recoloured.Col = IM_COL32(255, 255, 255, 40);
    Frame transparent = recoloured;
    transparent.Col = IM_COL32(255, 255, 255, 0);
    Frame shifted = recoloured;
    shifted.Padding = 37;
    Frame plain = shifted;
    plain.AntiAliased = false;
    Frame wide_fringe = shifted;
    wide_fringe.FringeScale = 2;
    Frame open_path = shifted;
    open_path.OpenPath = true;
    Frame overflow = shifted;
    overflow.Padding = 65536 - 150;  // the larger shapes run past 16-bit indices
    Frame wrapped = overflow;
    wrapped.VtxOffset = false;  // the library cuts its indices to 16 bits
    Frame negative_zero = shifted;
    negative_zero.Offset = ImVec2(-0.0f, 0);  // -0 moves nothing but is another input
    const std::vector<std::pair<const char*, Frame>> frames = {
        {"first", Frame{}},
        {"again", Frame{}},
        {"moved", moved},
        {"moved again", moved},
        {"recoloured", recoloured},
        {"transparent", transparent},
        {"after transparent", recoloured},
        {"shifted", shifted},
        {"shifted again", shifted},
        {"not anti-aliased", plain},
        {"anti-aliased again", shifted},
        {"wide fringe", wide_fringe},
        {"narrow fringe", shifted},
        {"open path", open_path},
        {"after open path", shifted},
        {"overflow", overflow},
        {"overflow again", overflow},
        {"wrapped", wrapped},
        {"wrapped again", wrapped},
        {"negative zero", negative_zero},
        {"first once more", Frame{}},
    };

    const std::vector<Shape> shapes = Shapes();
    constexpr size_t kSubPixelCircle = 8;  // draws nothing
    std::vector<DrawMemo> memos(shapes.size());
    for (const auto& [name, frame] : frames) {
        Ui.Frame([&] {
            ImDrawList library(ImGui::GetDrawListSharedData());
            ImDrawList memoised(ImGui::GetDrawListSharedData());
            Prepare(library, frame);
            Prepare(memoised, frame);
            for (size_t s = 0; s < shapes.size(); s++) {
                for (ImDrawList* dl : {&library, &memoised}) {
                    if (frame.OpenPath)
                        dl->PathLineTo(ImVec2(1, 1));
                    shapes[s](dl, dl == &memoised ? &memos[s] : nullptr, frame);
                    dl->PathClear();
                }
                ExpectSameLists(library, memoised, std::string(name) + ", shape " + std::to_string(s));
            }
        });
        // Each shape that draws is kept for the next frame, except one drawn
        // over an open path (which is not the shape alone); a transparent one
        // draws nothing and keeps what was kept.
        for (size_t s = 0; s < shapes.size(); s++)
            EXPECT_EQ(memos[s].Valid, s != kSubPixelCircle && !frame.OpenPath) << name << ", shape " << s;
    }
}

}  // namespace
