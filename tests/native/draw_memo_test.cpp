#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw_gradient.h"
#include "draw_memo.h"
#include "draw_shadow.h"
#include "draw_shapes.h"
#include "draw_text.h"
#include "embedded_fonts.h"
#include "font_cache.h"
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
        ImVec2 ClipMax{0, 0};      // the list's clip rectangle from (0, 0), when set
        float GlyphOffset = 0;     // the font's glyphs moved by this much in a rebuilt atlas
        float CircleError = 0.30f; // the style's circle tessellation tolerance
        float GlobalScale = 1;     // the library's global font scale
        float WindowScale = 1;     // the current window's font scale
        int Font = 0;              // the atlas's font the text is drawn in
    };

    // What a frame's settings change outside the lists, before its NewFrame
    // and inside it.
    static void ApplyBeforeFrame(const Frame& f)
    {
        ImGui::GetStyle().CircleTessellationMaxError = f.CircleError;
        ImGui::GetIO().FontGlobalScale = f.GlobalScale;
    }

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
        const auto gradient = [](ImVec2 a, ImVec2 b, float rounding) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                const ImU32 shade = IM_COL32(0, 40, 90, 255);
                constexpr ImDrawFlags kAll = ImDrawFlags_RoundCornersAll;
                if (memo != nullptr)
                    MemoRectFilledMultiColorRounded(dl, *memo, a + f.Offset, b + f.Offset, f.Col, shade, shade, f.Col,
                                                    rounding, kAll);
                else
                    DrawRectFilledMultiColorRounded(dl, a + f.Offset, b + f.Offset, f.Col, shade, shade, f.Col,
                                                    rounding, kAll);
            };
        };
        const auto text = [](ImVec2 a, ImVec2 b, const char* label, ImVec2 align) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                ImFont* font = ImGui::GetIO().Fonts->Fonts[f.Font];
                if (memo != nullptr)
                    MemoTextClipped(dl, *memo, font, a + f.Offset, b + f.Offset, f.Col, label, nullptr, align);
                else
                    DrawTextClipped(dl, font, a + f.Offset, b + f.Offset, f.Col, label, nullptr, align);
            };
        };
        const auto line = [](ImVec2 a, ImVec2 b, float thickness) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                if (memo != nullptr)
                    MemoLine(dl, *memo, a + f.Offset, b + f.Offset, f.Col, thickness);
                else
                    DrawLine(dl, a + f.Offset, b + f.Offset, f.Col, thickness);
            };
        };
        const auto ring = [](ImVec2 centre, float radius, int segments, float thickness) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                if (memo != nullptr)
                    MemoCircle(dl, *memo, centre + f.Offset, radius, f.Col, segments, thickness);
                else
                    dl->AddCircle(centre + f.Offset, radius, f.Col, segments, thickness);
            };
        };
        // A shadow round a rounded rectangle whose points lie on the path.
        const auto shadow = [](ImVec2 a, ImVec2 b, float thickness) -> Shape {
            return [=](ImDrawList* dl, DrawMemo* memo, const Frame& f) {
                const int start = dl->_Path.Size;
                dl->PathRect(a + f.Offset, b + f.Offset, 4);
                const ImVec2* points = dl->_Path.Data + start;
                const int count = dl->_Path.Size - start;
                const ImU32 col = f.Col & 0x80FFFFFF;
                if (memo != nullptr)
                    MemoConvexPolyShadow(dl, *memo, points, count, col, thickness, ImVec2(0, 2));
                else
                    DrawConvexPolyShadow(dl, points, count, col, thickness, ImVec2(0, 2));
                dl->_Path.shrink(start);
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
            gradient({10, 210}, {120, 220}, 5),
            gradient({10, 225}, {120, 235}, 0),  // the library's four-vertex gradient
            text({10, 240}, {200, 260}, "Label", {0, 0.5f}),
            text({10, 265}, {40, 280}, "A longer label, cut", {0, 0}),  // finely clipped
            text({10, 285}, {200, 300}, "1.0x", {1, 0}),
            text({10, 305}, {200, 340}, "two\nlines", {0, 0}),
            text({10, 345}, {200, 360}, "", {0, 0}),  // draws nothing
            line({220, 10}, {300, 10}, 1),
            line({220, 20}, {300, 40}, 2.5f),
            ring({250, 80}, 10, 30, 1),
            ring({250, 120}, 15, 0, 2),  // automatic segments
            shadow({220, 160}, {300, 200}, 6),  // drawn whatever the path and colour
            text({10, 365}, {200, 380}, nullptr, {0, 0}),  // an empty view with no pointer: nothing
        };
    }
    static constexpr size_t kShadow = 20;
    static constexpr size_t kNullText = 21;
    static constexpr size_t kSubPixelCircle = 8;  // draws nothing
    static constexpr size_t kFirstText = 11;
    static constexpr size_t kEmptyText = 15;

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
        if (f.ClipMax.x > 0)
            dl.PushClipRect(ImVec2(0, 0), f.ClipMax);
        else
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
    Frame clipped = shifted;
    clipped.ClipMax = ImVec2(150, 290);  // culls glyphs and lines of text
    Frame lines_cut = shifted;
    lines_cut.ClipMax = ImVec2(200, 315);  // culls the second line of "two\nlines" only
    Frame finer_circles = shifted;
    finer_circles.CircleError = 0.1f;
    Frame global_scale = shifted;
    global_scale.GlobalScale = 1.5f;
    Frame window_scale = shifted;
    window_scale.WindowScale = 1.25f;
    Frame rebuilt;
    rebuilt.GlyphOffset = 1;  // the same font object with its glyphs one pixel to the right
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
        {"clipped", clipped},
        {"clipped again", clipped},
        {"lines cut", lines_cut},
        {"lines cut again", lines_cut},
        {"lines whole", shifted},  // the clip alone changed
        {"finer circles", finer_circles},
        {"finer circles again", finer_circles},
        {"coarser circles", shifted},
        {"global font scale", global_scale},
        {"global font scale again", global_scale},
        {"window font scale", window_scale},
        {"window font scale again", window_scale},
        {"unscaled", shifted},
        {"first once more", Frame{}},
        {"atlas rebuilt", rebuilt},
        {"atlas rebuilt again", rebuilt},
    };

    const std::vector<Shape> shapes = Shapes();
    std::vector<DrawMemo> memos(shapes.size());
    std::vector<ImDrawVert> before_rebuild, after_rebuild;
    for (const auto& [name, frame] : frames) {
        ImFontAtlas* atlas = ImGui::GetIO().Fonts;
        if (atlas->ConfigData[0].GlyphOffset.x != frame.GlyphOffset) {
            atlas->ConfigData[0].GlyphOffset.x = frame.GlyphOffset;
            atlas->Build();
        }
        ApplyBeforeFrame(frame);
        Ui.Frame([&] {
            ImGui::SetWindowFontScale(frame.WindowScale);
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
            std::vector<ImDrawVert>* texts = std::strcmp(name, "first once more") == 0 ? &before_rebuild
                                             : std::strcmp(name, "atlas rebuilt") == 0  ? &after_rebuild
                                                                                         : nullptr;
            if (texts != nullptr)
                *texts = VerticesFrom(&library, 0);
        });
        // Each shape that draws is kept for the next frame, except one drawn
        // over an open path (which is not the shape alone; a shadow does not
        // use the path); a transparent one draws nothing and keeps what was
        // kept. Text that might run past 16-bit indices is not kept either.
        const bool overflow = frame.Padding > 60000 && frame.VtxOffset;
        for (size_t s = 0; s < shapes.size(); s++) {
            // The narrow clip culls every text from the third on.
            const bool below_clip = frame.ClipMax.x > 0 && frame.ClipMax.x < 200 && s >= kFirstText + 2;
            const bool text = (s >= kFirstText && s <= kEmptyText) || s == kNullText;
            const bool draws = s != kSubPixelCircle && s != kEmptyText && s != kNullText && !(text && below_clip);
            if (!text || !overflow) {
                EXPECT_EQ(memos[s].Valid, draws && (!frame.OpenPath || s == kShadow)) << name << ", shape " << s;
            }
        }
    }
    // The rebuild moved the glyphs while every other input stayed.
    ASSERT_EQ(before_rebuild.size(), after_rebuild.size());
    EXPECT_NE(std::memcmp(before_rebuild.data(), after_rebuild.data(), before_rebuild.size() * sizeof(ImDrawVert)), 0);
}

// In real windows, as widgets draw: on the window's own list, where text in
// a second font of the same atlas skips the font push, and on a second list
// of another state in turn with it, through one memo per list and through
// one memo shared by both lists. A plain window draws the same with the
// library's calls; both must hold the same bytes.
TEST_F(DrawMemoTest, InAWindowsOwnListAndASecondListInTurn)
{
    GetCachedFont(*gFontCache, gTextFontTtf, 15.0f);
    GetCachedFont(*gFontCache, gBoldFontTtf, 21.0f);
    Ui.Frame([] {});  // builds the atlas with both fonts
    ASSERT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 2);

    Frame second_font;
    second_font.Font = 1;
    Frame scaled = second_font;
    scaled.WindowScale = 1.5f;
    scaled.GlobalScale = 0.75f;
    Frame moved = second_font;
    moved.Offset = ImVec2(0.5f, 2);
    const std::vector<std::pair<const char*, Frame>> frames = {
        {"first", Frame{}},         {"again", Frame{}},          {"second font", second_font},
        {"second font again", second_font}, {"scaled", scaled}, {"scaled again", scaled},
        {"moved", moved},           {"moved again", moved},      {"first once more", Frame{}},
    };

    const std::vector<Shape> shapes = Shapes();
    std::vector<DrawMemo> own(shapes.size()), second(shapes.size()), shared(shapes.size());
    for (const auto& [name, frame] : frames) {
        ApplyBeforeFrame(frame);
        Ui.Frame([&] {
            Frame other = frame;
            other.AntiAliased = false;
            other.Padding = 5;
            ImDrawList library_second(ImGui::GetDrawListSharedData());
            ImDrawList memoised_second(ImGui::GetDrawListSharedData());
            Prepare(library_second, other);
            Prepare(memoised_second, other);
            for (const bool memoised : {false, true}) {
                BeginTestWindow(memoised ? "memoised" : "library", ImVec2(0, 0), ImVec2(400, 400));
                ImGui::SetWindowFontScale(frame.WindowScale);
                ImDrawList* window_list = ImGui::GetWindowDrawList();
                ImDrawList* second_list = memoised ? &memoised_second : &library_second;
                for (size_t s = 0; s < shapes.size(); s++) {
                    shapes[s](window_list, memoised ? &own[s] : nullptr, frame);
                    shapes[s](second_list, memoised ? &second[s] : nullptr, other);
                    shapes[s](window_list, memoised ? &shared[s] : nullptr, frame);
                    shapes[s](second_list, memoised ? &shared[s] : nullptr, other);
                }
                ImGui::End();
            }
            ExpectSameLists(*WindowDrawList("library"), *WindowDrawList("memoised"), std::string(name) + ", window");
            ExpectSameLists(library_second, memoised_second, std::string(name) + ", second list");
        });
    }
    // The memos of the window's list were copied from in the later frames.
    EXPECT_TRUE(own[kFirstText].Valid);
    EXPECT_TRUE(second[kFirstText].Valid);
}

}  // namespace
