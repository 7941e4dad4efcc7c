// Where the last frame drew its texts and frames, read from the vertices of
// every list it rendered: a text by its glyphs' places in the atlas, one
// after another as the library lays a line out; a frame as the box of the
// shape drawn for it.
#pragma once

#include <vector>

#include "imgui.h"
#include "imgui_internal.h"
#include "support/motion_measure.h"
#include "support/shape_measure.h"
#include "support/text_vertices.h"

// One drawing of a text.
struct DrawnText {
    ImVec2 Origin;  // the point the library laid the line out from: its first glyph less the glyph's offset
    ImVec2 Centre;  // of all its glyphs' corners, which a glyph turned about its own centre keeps
};

namespace drawn_places_detail {

// The glyphs of `text` that draw a quad, in order.
inline std::vector<const ImFontGlyph*> InkedGlyphs(const ImFont* font, const char* text)
{
    std::vector<const ImFontGlyph*> glyphs;
    for (const char* s = text; *s != 0;) {
        unsigned int c = 0;
        s += ImTextCharFromUtf8(&c, s, nullptr);
        const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(c));
        if (glyph != nullptr && glyph->Visible)
            glyphs.push_back(glyph);
    }
    return glyphs;
}

// Where the glyph's uncut quad would start, from its first corner: the
// atlas coordinates run along the quad in step with its corners, so a cut
// corner tells how far in it was moved.
inline ImVec2 UncutCorner(const ImDrawVert& first, const ImFontGlyph* glyph)
{
    return first.pos - ImVec2((first.uv.x - glyph->U0) / (glyph->U1 - glyph->U0) * (glyph->X1 - glyph->X0),
                              (first.uv.y - glyph->V0) / (glyph->V1 - glyph->V0) * (glyph->Y1 - glyph->Y0));
}

}  // namespace drawn_places_detail

// Every place a list draws `text` in `font` at the font's own size.
inline std::vector<DrawnText> DrawnTexts(const ImDrawList* dl, const ImFont* font, const char* text)
{
    namespace d = drawn_places_detail;
    std::vector<DrawnText> found;
    const std::vector<const ImFontGlyph*> glyphs = font != nullptr ? d::InkedGlyphs(font, text)
                                                                   : std::vector<const ImFontGlyph*>();
    const int n = static_cast<int>(glyphs.size());
    if (dl == nullptr || n == 0)
        return found;
    for (int start = 0; start + 4 * n <= dl->VtxBuffer.Size; start++) {
        const ImDrawVert* run = dl->VtxBuffer.Data + start;
        bool same = true;
        for (int k = 0; k < n && same; k++)
            same = QuadSamplesGlyph(run + 4 * k, glyphs[static_cast<size_t>(k)]);
        if (!same)
            continue;
        ImVec2 sum(0, 0);
        for (int j = 0; j < 4 * n; j++)
            sum += run[j].pos;
        const ImVec2 corner = d::UncutCorner(run[0], glyphs[0]);
        found.push_back(DrawnText{corner - ImVec2(glyphs[0]->X0, glyphs[0]->Y0), sum / static_cast<float>(4 * n)});
    }
    return found;
}

// Every place any list of the last frame draws `text`.
inline std::vector<DrawnText> DrawnTexts(const ImFont* font, const char* text)
{
    std::vector<DrawnText> found;
    for (const ImDrawList* dl : RenderedLists())
        for (const DrawnText& place : DrawnTexts(dl, font, text))
            found.push_back(place);
    return found;
}

// Where the library draws a line that the kit's clipped text puts in the box
// (min, max): it lays the line out from the whole pixel at or before the
// place the kit asks for.
inline ImVec2 ClippedTextOrigin(const ImFont* font, ImVec2 min, ImVec2 max, const char* text, ImVec2 align)
{
    const ImVec2 at = ClippedTextPlace(font, min, max, text, align);
    return ImVec2(IM_TRUNC(at.x), IM_TRUNC(at.y));
}

// A shape as drawn: the box of its outline, and its colour.
struct DrawnBox {
    ImRect Box;
    ImU32 Col;       // of its first vertex
    bool OneColour;  // false for a gradient
};

// Calls `visit` with every shape the last frame drew, list by list.
template <class Visit>
void ForEachDrawnShape(Visit visit)
{
    for (const ImDrawList* dl : RenderedLists())
        for (const DrawnShape& shape : DrawnShapes(dl))
            visit(shape);
}

// Every shape of the last frame that samples no glyph, as the box of its
// outline: a fill's edge, midway across its anti-aliased fringe.
inline std::vector<DrawnBox> DrawnBoxes()
{
    std::vector<DrawnBox> boxes;
    ForEachDrawnShape([&](const DrawnShape& shape) {
        const ImU32 col = shape.Vertices.front().col;
        bool glyph = false, one_colour = true;
        for (const ImDrawVert& v : shape.Vertices) {
            glyph = glyph || IsGlyph(v);
            one_colour = one_colour && SameRgb(v.col, col);
        }
        if (!glyph)
            boxes.push_back(DrawnBox{MeasureRoundedRect(shape).Path, col, one_colour});
    });
    return boxes;
}

// Whether a vertex samples the atlas's baked line texels: a whole-pixel
// anti-aliased line or outline is drawn from them, a fill from the white
// pixel and a glyph from its own box.
inline bool SamplesLineTexels(const ImDrawVert& v)
{
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    return !IsGlyph(v) && (v.uv.x != white.x || v.uv.y != white.y);
}

// A straight line as drawn: the ends of its centre line, left to right or
// top to bottom, and its thickness.
struct DrawnLine {
    ImVec2 From, To;
    float Thickness;
    ImU32 Col;
};

// Every line of the last frame drawn from the line texels: one quad that
// reaches half the line's thickness and a pixel of fringe to either side of
// its centre line and no further than its ends. Its thin side is across it.
inline std::vector<DrawnLine> DrawnLines()
{
    std::vector<DrawnLine> lines;
    ForEachDrawnShape([&](const DrawnShape& shape) {
        if (shape.Vertices.size() != 4 || !SamplesLineTexels(shape.Vertices.front()))
            return;
        const ImRect& b = shape.Bounds;
        const ImVec2 c = b.GetCenter();
        const ImU32 col = shape.Vertices.front().col;
        lines.push_back(b.GetWidth() >= b.GetHeight()
                            ? DrawnLine{ImVec2(b.Min.x, c.y), ImVec2(b.Max.x, c.y), b.GetHeight() - 2, col}
                            : DrawnLine{ImVec2(c.x, b.Min.y), ImVec2(c.x, b.Max.y), b.GetWidth() - 2, col});
    });
    return lines;
}

// An outline as drawn: the box of its centre line, its thickness, and the
// clip rectangle it is drawn in, which decides what of it shows.
struct DrawnOutline {
    ImRect Path;
    float Thickness;
    ImVec4 Clip;
    ImU32 Col;
};

// Every closed outline of the last frame drawn from the line texels: like a
// line, its band reaches half its thickness and a pixel of fringe to either
// side of its centre line.
inline std::vector<DrawnOutline> DrawnOutlines()
{
    std::vector<DrawnOutline> outlines;
    ForEachDrawnShape([&](const DrawnShape& shape) {
        if (shape.Vertices.size() <= 4 || !SamplesLineTexels(shape.Vertices.front()))
            return;
        const MeasuredRect m = MeasureRoundedRect(shape);
        outlines.push_back(DrawnOutline{m.Path, 2 * (m.Band - 1), shape.Clip, shape.Vertices.front().col});
    });
    return outlines;
}
