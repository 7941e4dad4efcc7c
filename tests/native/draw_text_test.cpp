/*
 * Compares the kit's clipped text, vertex by vertex, with the library's RenderTextClippedEx in the
 * same font and colour. It checks this both with a font given and with nullptr, and on the
 * window's list and the foreground list. A second test checks that transparent or empty text
 * appends no vertices and leaves the context's font, its font stack and the list's texture stack
 * as they were. The fixture asks the font cache for the 20 px text font in one frame and uses the
 * pointer it returns in the next.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "draw_text.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "support/kit_fixture.h"

namespace {

class DrawTextTest : public KitTest {
protected:
    // The text font at 20 px, built into the atlas.
    ImFont* TextFont()
    {
        Ui.Frame([] { GetCachedFont(*gFontCache, gTextFontTtf, 20.0f); });
        ImFont* font = nullptr;
        // Only the second frame's pointer is returned; the first frame just makes the request.
        Ui.Frame([&] { font = GetCachedFont(*gFontCache, gTextFontTtf, 20.0f); });
        return font;
    }
};

// Positions, uv.x and colours must match exactly and in the same order, so the kit has to write
// the same glyph quads as the reference.
void ExpectSameVertices(const std::vector<ImDrawVert>& got, const std::vector<ImDrawVert>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++) {
        EXPECT_EQ(got[i].pos.x, want[i].pos.x) << i;
        EXPECT_EQ(got[i].pos.y, want[i].pos.y) << i;
        EXPECT_EQ(got[i].uv.x, want[i].uv.x) << i;
        EXPECT_EQ(got[i].col, want[i].col) << i;
    }
}

// The library's clipped text in the same font and colour is the reference:
// same alignment, same clipping only when the text does not fit.
TEST_F(DrawTextTest, DrawsAsTheLibrarysClippedTextInTheGivenFont)
{
    ImFont* text_font = TextFont();
    ASSERT_NE(text_font, nullptr);
    struct Case {
        ImVec2 max;
        ImVec2 align;
        const char* text;
        int length;  // -1: up to the NUL
    };
    const Case cases[] = {
        {{300, 80}, {0, 0}, "Run Selected", -1},
        {{300, 80}, {0.5f, 0.5f}, "Run Selected", -1},
        {{300, 80}, {1, 1}, "Run Selected", -1},
        {{130, 80}, {0.5f, 0.5f}, "Run Selected", -1},  // too wide: stays at the left edge, clipped
        {{300, 58}, {0, 0}, "Run Selected", -1},        // too tall: clipped
        {{300, 80}, {0, 0.5f}, "Label##id", -1},        // nothing cut at "##"
        {{300, 80}, {0, 0}, "Label##id", 5},
    };
    const ImU32 col = IM_COL32(200, 100, 50, 180);
    for (ImFont* font : {static_cast<ImFont*>(nullptr), text_font}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << " in " << c.max.x << "x" << c.max.y << " font " << font);
            const ImVec2 min(100, 40);
            // A null end means the text runs up to its NUL.
            const char* end = c.length < 0 ? nullptr : c.text + c.length;
            std::vector<ImDrawVert> reference, kit, foreground;
            Ui.DrawFrame([&](ImDrawList* dl) {
                ImGui::PushStyleColor(ImGuiCol_Text, col);
                ImGui::PushFont(font);
                int first = dl->VtxBuffer.Size;
                // The reference is drawn with the colour and font pushed, and both are popped
                // before the kit's call, so the kit has to apply them itself.
                ImGui::RenderTextClippedEx(dl, min, c.max, c.text, end, nullptr, c.align, nullptr);
                reference = VerticesFrom(dl, first);
                ImGui::PopFont();
                ImGui::PopStyleColor();

                first = dl->VtxBuffer.Size;
                DrawTextClipped(dl, font, min, c.max, col, c.text, end, c.align);
                kit = VerticesFrom(dl, first);

                // Any list: the font is the call's, not the list's window's.
                ImDrawList* fg = ImGui::GetForegroundDrawList();
                first = fg->VtxBuffer.Size;
                DrawTextClipped(fg, font, min, c.max, col, c.text, end, c.align);
                foreground = VerticesFrom(fg, first);
            });
            ASSERT_FALSE(reference.empty());
            ExpectSameVertices(kit, reference);
            ExpectSameVertices(foreground, reference);
            // Every vertex stays within min.x to max.x, so clipping also held in the too-wide
            // case.
            for (const ImDrawVert& v : kit) {
                EXPECT_GE(v.pos.x, min.x);
                EXPECT_LE(v.pos.x, c.max.x);
            }
        }
    }
}

TEST_F(DrawTextTest, TransparentOrEmptyTextDrawsNothingAndRestoresTheFont)
{
    ImFont* text_font = TextFont();
    ASSERT_NE(text_font, nullptr);
    struct Case {
        ImU32 col;
        const char* text;
        const char* end;
    };
    static const char kText[] = "Clean Now";
    // Alpha 0, an end equal to the start, and an empty string.
    const Case cases[] = {
        {IM_COL32(255, 255, 255, 0), kText, nullptr},
        {IM_COL32_WHITE, kText, kText},
        {IM_COL32_WHITE, "", nullptr},
    };
    for (const Case& c : cases) {
        Ui.DrawFrame([&](ImDrawList* dl) {
            ImGuiContext& g = *ImGui::GetCurrentContext();
            // Snapshots of the font, the font stack depth, the texture stack depth and the vertex
            // count, each compared after the call.
            ImFont* before = g.Font;
            const int fonts = g.FontStack.Size;
            const int textures = dl->_TextureIdStack.Size;
            const int vtx = dl->VtxBuffer.Size;
            DrawTextClipped(dl, text_font, {0, 0}, {200, 50}, c.col, c.text, c.end, {0.5f, 0.5f});
            EXPECT_EQ(dl->VtxBuffer.Size, vtx);
            EXPECT_EQ(g.Font, before);
            EXPECT_EQ(g.FontStack.Size, fonts);
            EXPECT_EQ(dl->_TextureIdStack.Size, textures);
        });
    }
}

}  // namespace
