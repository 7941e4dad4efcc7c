// Looking at one widget's shapes and text in a draw list: the vertices of a
// colour split into shapes and glyphs, and where the library would put a
// text drawn at a given point.
#pragma once

#include <cfloat>
#include <initializer_list>
#include <string>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"

inline bool SameRgb(ImU32 a, ImU32 b)
{
    return (a & ~IM_COL32_A_MASK) == (b & ~IM_COL32_A_MASK);
}

// Whether a vertex samples a glyph: not the atlas's white pixel (fills) nor
// its baked lines (anti-aliased outlines and lines).
inline bool IsGlyph(const ImDrawVert& v)
{
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (v.uv.x == atlas->TexUvWhitePixel.x && v.uv.y == atlas->TexUvWhitePixel.y)
        return false;
    const ImFontAtlasCustomRect* lines = atlas->GetCustomRectByIndex(atlas->PackIdLines);
    const ImVec2 a(lines->X * atlas->TexUvScale.x, lines->Y * atlas->TexUvScale.y);
    const ImVec2 b((lines->X + lines->Width) * atlas->TexUvScale.x, (lines->Y + lines->Height) * atlas->TexUvScale.y);
    return !(v.uv.x >= a.x && v.uv.x <= b.x && v.uv.y >= a.y && v.uv.y <= b.y);
}

// Fill and outline vertices with the red, green and blue of `col`, any alpha.
inline std::vector<ImDrawVert> ShapeVertices(const ImDrawList* dl, ImU32 col)
{
    std::vector<ImDrawVert> shape;
    for (const ImDrawVert& v : dl->VtxBuffer)
        if (SameRgb(v.col, col) && !IsGlyph(v))
            shape.push_back(v);
    return shape;
}

// Glyph vertices with the red, green and blue of `col`, any alpha.
inline std::vector<ImDrawVert> GlyphVertices(const ImDrawList* dl, ImU32 col)
{
    std::vector<ImDrawVert> glyphs;
    for (const ImDrawVert& v : dl->VtxBuffer)
        if (SameRgb(v.col, col) && IsGlyph(v))
            glyphs.push_back(v);
    return glyphs;
}

// Every glyph vertex of a list, whatever its colour.
inline std::vector<ImDrawVert> AllGlyphVertices(const ImDrawList* dl)
{
    std::vector<ImDrawVert> glyphs;
    for (const ImDrawVert& v : dl->VtxBuffer)
        if (IsGlyph(v))
            glyphs.push_back(v);
    return glyphs;
}

inline int AlphaOf(ImU32 col)
{
    return static_cast<int>((col >> IM_COL32_A_SHIFT) & 0xFF);
}

// The box of the vertices with an alpha above 0: a filled shape's opaque
// vertices lie half a pixel inside its edge, its anti-aliased fringe (alpha
// 0) half a pixel outside. Inverted (FLT_MAX .. -FLT_MAX) when there is none.
inline ImRect OpaqueBounds(const std::vector<ImDrawVert>& vertices)
{
    ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const ImDrawVert& v : vertices)
        if (AlphaOf(v.col) != 0)
            box.Add(v.pos);
    return box;
}

// The box of all the vertices, fringe included.
inline ImRect AllBounds(const std::vector<ImDrawVert>& vertices)
{
    ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const ImDrawVert& v : vertices)
        box.Add(v.pos);
    return box;
}

// The alphas of the vertices above 0: -1 when there is none, -2 when they differ.
inline int OpaqueAlpha(const std::vector<ImDrawVert>& vertices)
{
    int alpha = -1;
    for (const ImDrawVert& v : vertices) {
        const int a = AlphaOf(v.col);
        if (a == 0)
            continue;
        if (alpha >= 0 && a != alpha)
            return -2;
        alpha = a;
    }
    return alpha;
}

// One layer of a widget: the shapes or the glyphs of one colour.
struct DrawnLayer {
    char Name;
    ImU32 Col;
    bool Glyphs = false;
};

// The order in which a list drew the layers within `area`: each layer's name
// once per run of its vertices ("FBA" for a fill, then a border, then an
// accent). Vertices of no layer are passed over.
inline std::string LayerOrder(const ImDrawList* dl, const ImRect& area, std::initializer_list<DrawnLayer> layers)
{
    std::string order;
    for (const ImDrawVert& v : dl->VtxBuffer) {
        if (!area.Contains(v.pos))
            continue;
        for (const DrawnLayer& layer : layers)
            if (SameRgb(v.col, layer.Col) && IsGlyph(v) == layer.Glyphs) {
                if (order.empty() || order.back() != layer.Name)
                    order.push_back(layer.Name);
                break;
            }
    }
    return order;
}

// The glyph box of `text` drawn by the library at `pos` in `font` at its own
// size, unclipped; laid out on a scratch list within the current frame.
inline ImRect TextBoundsAt(ImFont* font, ImVec2 pos, const char* text)
{
    ImDrawList scratch(ImGui::GetDrawListSharedData());
    scratch._ResetForNewFrame();
    scratch.PushClipRect(ImVec2(-FLT_MAX, -FLT_MAX), ImVec2(FLT_MAX, FLT_MAX));
    scratch.PushTextureID(font->ContainerAtlas->TexID);
    scratch.AddText(font, font->FontSize, pos, IM_COL32_WHITE, text);
    return AllBounds(std::vector<ImDrawVert>(scratch.VtxBuffer.begin(), scratch.VtxBuffer.end()));
}

// A text's width as the kit aligns it: rounded up to a whole pixel.
inline float AlignedTextWidth(ImFont* font, const char* text)
{
    return IM_TRUNC(font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text).x + 0.99999f);
}

// Two rectangles equal within `tolerance` pixels.
#define ExpectRectNear(actual, expected, tolerance)                        \
    do {                                                                   \
        const ImRect actual_ = (actual);                                   \
        const ImRect expected_ = (expected);                               \
        EXPECT_NEAR(actual_.Min.x, expected_.Min.x, tolerance) << #actual; \
        EXPECT_NEAR(actual_.Min.y, expected_.Min.y, tolerance) << #actual; \
        EXPECT_NEAR(actual_.Max.x, expected_.Max.x, tolerance) << #actual; \
        EXPECT_NEAR(actual_.Max.y, expected_.Max.y, tolerance) << #actual; \
    } while (0)
