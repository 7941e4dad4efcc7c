// Picking a text's glyphs out of a draw list: the vertices of one colour that
// do not sample the atlas's white pixel (fills and borders do).
#pragma once

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"

// Vertices of dl with the red, green and blue of `col`, any alpha, off the white pixel.
inline std::vector<ImDrawVert> TextVertices(const ImDrawList* dl, ImU32 col)
{
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    std::vector<ImDrawVert> text;
    for (const ImDrawVert& v : dl->VtxBuffer)
        if ((v.col & ~IM_COL32_A_MASK) == (col & ~IM_COL32_A_MASK) && (v.uv.x != white.x || v.uv.y != white.y))
            text.push_back(v);
    return text;
}

// A text's width as the library measures it for layout: rounded up to a
// whole pixel.
inline float WholeTextWidth(const ImFont* font, const char* text)
{
    return std::floor(font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text).x + 0.99999f);
}

// Where the kit's clipped text puts `text` in `font` at its own size in the
// box (min, max): aligned by `align` with the whole-pixel width and the
// font's size as its height, never left of or above the box.
inline ImVec2 ClippedTextPlace(const ImFont* font, ImVec2 min, ImVec2 max, const char* text, ImVec2 align)
{
    const ImVec2 size(WholeTextWidth(font, text), font->FontSize);
    ImVec2 at = min;
    if (align.x > 0)
        at.x = ImMax(min.x, min.x + (max.x - min.x - size.x) * align.x);
    if (align.y > 0)
        at.y = ImMax(min.y, min.y + (max.y - min.y - size.y) * align.y);
    return at;
}

// The vertices of `text` placed in the box (min, max) as the kit's clipped
// text places it (above), and cut at the box only when it reaches the box's
// right or bottom edge. Drawn on a list of its own, for comparison.
inline std::vector<ImDrawVert> ClippedTextVertices(ImFont* font, ImVec2 min, ImVec2 max, ImU32 col, const char* text,
                                                   ImVec2 align)
{
    const bool cut = min.x + WholeTextWidth(font, text) >= max.x || min.y + font->FontSize >= max.y;
    const ImVec2 at = ClippedTextPlace(font, min, max, text, align);
    ImDrawList dl(ImGui::GetDrawListSharedData());
    dl._ResetForNewFrame();
    dl.PushClipRectFullScreen();
    dl.PushTextureID(font->ContainerAtlas->TexID);
    const ImVec4 box(min.x, min.y, max.x, max.y);
    dl.AddText(font, font->FontSize, at, col, text, nullptr, 0, cut ? &box : nullptr);
    return std::vector<ImDrawVert>(dl.VtxBuffer.begin(), dl.VtxBuffer.end());
}

// A place where a list holds the same glyphs as a reference text, drawn
// `Offset` away from it in colour `Col`.
struct TextPlace {
    ImVec2 Offset;
    ImU32 Col;
};

// Every run of dl's vertices with the reference's glyphs (same uvs) and
// shape (same positions up to one offset) in one colour.
inline std::vector<TextPlace> FindText(const ImDrawList* dl, const std::vector<ImDrawVert>& text)
{
    std::vector<TextPlace> places;
    const int n = static_cast<int>(text.size());
    if (n == 0)
        return places;
    for (int start = 0; start + n <= dl->VtxBuffer.Size; start++) {
        const ImDrawVert* run = dl->VtxBuffer.Data + start;
        const ImVec2 offset = run[0].pos - text[0].pos;
        bool same = true;
        for (int j = 0; j < n && same; j++) {
            const ImVec2 d = run[j].pos - text[j].pos - offset;
            same = run[j].uv.x == text[j].uv.x && run[j].uv.y == text[j].uv.y && run[j].col == run[0].col &&
                   std::fabs(d.x) < 1e-3f && std::fabs(d.y) < 1e-3f;
        }
        if (same)
            places.push_back(TextPlace{offset, run[0].col});
    }
    return places;
}

// True when one of the places is the reference's own place in colour col.
inline bool HasPlace(const std::vector<TextPlace>& places, ImU32 col)
{
    for (const TextPlace& place : places)
        if (std::fabs(place.Offset.x) < 1e-3f && std::fabs(place.Offset.y) < 1e-3f && place.Col == col)
            return true;
    return false;
}

// The places, readable in a failure message.
inline std::string DescribePlaces(const std::vector<TextPlace>& places)
{
    std::string out = places.empty() ? "drawn nowhere" : "drawn at offsets";
    char buf[96];
    for (const TextPlace& place : places) {
        ImFormatString(buf, sizeof(buf), " (%g, %g) colour %08X", place.Offset.x, place.Offset.y, place.Col);
        out += buf;
    }
    return out;
}
