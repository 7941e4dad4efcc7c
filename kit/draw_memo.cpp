#include "draw_memo.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "draw_helpers.h"

namespace {

enum MemoShape : int {
    MemoShape_RectFilled = 1,
    MemoShape_Rect = 2,
    MemoShape_CircleFilled = 3,
};

// Bit equality field by field: the key was just written field by field, and
// reading it back in wider words would stall on every shape of every frame.
bool Same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(const ImVec2& a, const ImVec2& b)
{
    return Same(a.x, b.x) && Same(a.y, b.y);
}

bool SameKey(const DrawMemoKey& a, const DrawMemoKey& b)
{
    return a.Shape == b.Shape && Same(a.A, b.A) && Same(a.B, b.B) && Same(a.Rounding, b.Rounding) &&
           a.Flags == b.Flags && Same(a.Thickness, b.Thickness) && a.Segments == b.Segments &&
           a.ListFlags == b.ListFlags && Same(a.FringeScale, b.FringeScale) && Same(a.CircleError, b.CircleError) &&
           Same(a.WhiteUv, b.WhiteUv) && Same(a.LineUv.x, b.LineUv.x) && Same(a.LineUv.y, b.LineUv.y) &&
           Same(a.LineUv.z, b.LineUv.z) && Same(a.LineUv.w, b.LineUv.w);
}

DrawMemoKey KeyFor(const ImDrawList* dl, MemoShape shape)
{
    DrawMemoKey key;
    key.Shape = shape;
    key.ListFlags = dl->Flags;
    key.FringeScale = dl->_FringeScale;
    key.CircleError = dl->_Data->CircleSegmentMaxError;
    key.WhiteUv = dl->_Data->TexUvWhitePixel;
    return key;
}

ImU32 Transparent(ImU32 col)
{
    return col & ~IM_COL32_A_MASK;
}

// Every vertex of the kept shape carries the colour or its transparent twin
// (the anti-aliased fringe); a new colour replaces each by its counterpart.
void Recolour(DrawMemo& memo, ImU32 col)
{
    const ImU32 old_col = memo.Col;
    for (ImDrawVert& v : memo.Vtx)
        v.col = v.col == old_col ? col : Transparent(col);
    memo.Col = col;
}

// Appends the kept shape with the library's own reservation, so a list that
// runs out of 16-bit indices starts its new command exactly as it would have.
void Replay(ImDrawList* dl, DrawMemo& memo, ImU32 col)
{
    if (col != memo.Col)
        Recolour(memo, col);
    dl->PrimReserve(memo.Idx.Size, memo.Vtx.Size);
    const unsigned int base = dl->_VtxCurrentIdx;
    if (base != memo.Base) {
        for (ImDrawIdx& idx : memo.Idx)
            idx = static_cast<ImDrawIdx>(idx - memo.Base + base);
        memo.Base = base;
    }
    std::memcpy(dl->_VtxWritePtr, memo.Vtx.Data, memo.Vtx.size_in_bytes());
    std::memcpy(dl->_IdxWritePtr, memo.Idx.Data, memo.Idx.size_in_bytes());
    dl->_VtxWritePtr += memo.Vtx.Size;
    dl->_IdxWritePtr += memo.Idx.Size;
    dl->_VtxCurrentIdx += memo.Vtx.Size;
}

// Keeps what the library just appended from (vtx_start, idx_start): one
// reservation whose indices all name its own vertices, in the colour and its
// transparent twin. Anything else is not kept.
bool Keep(const ImDrawList* dl, DrawMemo& memo, int vtx_start, int idx_start, ImU32 col)
{
    const int vtx_count = dl->VtxBuffer.Size - vtx_start;
    const int idx_count = dl->IdxBuffer.Size - idx_start;
    if (vtx_count <= 0 || idx_count <= 0 || dl->_VtxCurrentIdx < static_cast<unsigned int>(vtx_count))
        return false;
    const unsigned int base = dl->_VtxCurrentIdx - static_cast<unsigned int>(vtx_count);
    for (int i = 0; i < vtx_count; i++) {
        const ImU32 c = dl->VtxBuffer.Data[vtx_start + i].col;
        if (c != col && c != Transparent(col))
            return false;
    }
    for (int i = 0; i < idx_count; i++)
        if (static_cast<ImDrawIdx>(dl->IdxBuffer.Data[idx_start + i] - base) >= static_cast<unsigned int>(vtx_count))
            return false;
    memo.Vtx.resize(vtx_count);
    std::memcpy(memo.Vtx.Data, dl->VtxBuffer.Data + vtx_start, memo.Vtx.size_in_bytes());
    memo.Idx.resize(idx_count);
    std::memcpy(memo.Idx.Data, dl->IdxBuffer.Data + idx_start, memo.Idx.size_in_bytes());
    memo.Col = col;
    memo.Base = base;
    return true;
}

template <class Draw>
void DrawThrough(ImDrawList* dl, DrawMemo& memo, const DrawMemoKey& key, ImU32 col, Draw draw)
{
    if ((col & IM_COL32_A_MASK) == 0)
        return;  // none of these shapes draws anything transparent
    // An open path would be filled or stroked along with the shape.
    const bool clean = dl->_Path.Size == 0;
    if (clean && memo.Valid && SameKey(memo.Key, key)) {
        Replay(dl, memo, col);
        return;
    }
    const int vtx_start = dl->VtxBuffer.Size;
    const int idx_start = dl->IdxBuffer.Size;
    draw();
    memo.Valid = clean && Keep(dl, memo, vtx_start, idx_start, col);
    if (memo.Valid)
        memo.Key = key;
}

}  // namespace

void MemoRectFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col,
                    float rounding, ImDrawFlags flags)
{
    DrawMemoKey key = KeyFor(dl, MemoShape_RectFilled);
    key.A = p_min;
    key.B = p_max;
    key.Rounding = rounding;
    key.Flags = flags;
    DrawThrough(dl, memo, key, col, [&] { DrawRectFilled(dl, p_min, p_max, col, rounding, flags); });
}

void MemoRect(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
              ImDrawFlags flags, float thickness)
{
    DrawMemoKey key = KeyFor(dl, MemoShape_Rect);
    key.A = p_min;
    key.B = p_max;
    key.Rounding = rounding;
    key.Flags = flags;
    key.Thickness = thickness;
    // Whole-pixel anti-aliased lines may be drawn from the atlas's line texels.
    const float width = ImMax(thickness, 1.0f);
    if ((dl->Flags & ImDrawListFlags_AntiAliasedLinesUseTex) && dl->_Data->TexUvLines != nullptr &&
        width < IM_DRAWLIST_TEX_LINES_WIDTH_MAX)
        key.LineUv = dl->_Data->TexUvLines[static_cast<int>(width)];
    DrawThrough(dl, memo, key, col, [&] { DrawRect(dl, p_min, p_max, col, rounding, flags, thickness); });
}

void MemoCircleFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& centre, float radius, ImU32 col, int segments)
{
    DrawMemoKey key = KeyFor(dl, MemoShape_CircleFilled);
    key.A = centre;
    key.B = ImVec2(radius, 0);
    key.Segments = segments;
    DrawThrough(dl, memo, key, col, [&] { dl->AddCircleFilled(centre, radius, col, segments); });
}
