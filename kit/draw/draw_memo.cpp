#include "draw_memo.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "draw_gradient.h"
#include "draw_shadow.h"
#include "draw_shapes.h"
#include "draw_text.h"

// Reads the draw list's private fields (write pointers, current index, command
// header, path, fringe) and what PushFont changes: on an upgrade, re-check
// both against the library's draw list and PushFont.
static_assert(IMGUI_VERSION_NUM == 19010);

namespace {

enum MemoShape : int {
    MemoShape_RectFilled = 1,
    MemoShape_Rect = 2,
    MemoShape_CircleFilled = 3,
    MemoShape_Gradient = 4,
    MemoShape_Text = 5,
    MemoShape_Line = 6,
    MemoShape_Circle = 7,
    MemoShape_Shadow = 8,
};

// Bit equality field by field: the key was just written field by field, and
// reading it back in wider words would stall on every shape of every frame.
[[gnu::always_inline]] inline bool Same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

[[gnu::always_inline]] inline bool Same(const ImVec2& a, const ImVec2& b)
{
    return Same(a.x, b.x) && Same(a.y, b.y);
}

[[gnu::always_inline]] inline bool Same(const ImVec4& a, const ImVec4& b)
{
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

bool SameKey(const DrawMemoKey& a, const DrawMemoKey& b)
{
    return a.Shape == b.Shape && Same(a.A, b.A) && Same(a.B, b.B) && Same(a.Rounding, b.Rounding) &&
           a.Flags == b.Flags && Same(a.Thickness, b.Thickness) && a.Segments == b.Segments && a.List == b.List &&
           a.Words[0] == b.Words[0] && a.Words[1] == b.Words[1] && a.Words[2] == b.Words[2] &&
           a.Words[3] == b.Words[3];
}

bool SameTextKey(const DrawMemoTextKey& a, const DrawMemoTextKey& b)
{
    return a.Font == b.Font && Same(a.FontSize, b.FontSize) && a.AtlasBuild == b.AtlasBuild &&
           Same(a.Align, b.Align) && Same(a.Clip, b.Clip);
}

// Each list state met gets a stamp of its own, never given to another, so
// equal stamps mean equal states; the last few states met keep theirs.
unsigned int ListStamp(const ImDrawList* dl)
{
    DrawMemoStamps& kept = gDrawMemoStamps;
    const DrawMemoListState now{dl->Flags, dl->_FringeScale, dl->_Data->CircleSegmentMaxError,
                                dl->_Data->TexUvWhitePixel};
    for (int i = 0; i < DrawMemoStamps::kKept; i++) {
        const DrawMemoListState& s = kept.States[i];
        if (kept.Stamps[i] != 0 && s.Flags == now.Flags && Same(s.FringeScale, now.FringeScale) &&
            Same(s.CircleError, now.CircleError) && Same(s.WhiteUv, now.WhiteUv))
            return kept.Stamps[i];
    }
    const int slot = kept.NextSlot;
    kept.NextSlot = (kept.NextSlot + 1) % DrawMemoStamps::kKept;
    kept.States[slot] = now;
    kept.Stamps[slot] = kept.NextStamp++;
    return kept.Stamps[slot];
}

DrawMemoKey KeyFor(const ImDrawList* dl, MemoShape shape, const ImVec2& a, const ImVec2& b)
{
    DrawMemoKey key;
    key.Shape = shape;
    key.List = ListStamp(dl);
    key.A = a;
    key.B = b;
    return key;
}

void PutWords(DrawMemoKey& key, float x, float y, float z, float w)
{
    key.Words[0] = std::bit_cast<ImU32>(x);
    key.Words[1] = std::bit_cast<ImU32>(y);
    key.Words[2] = std::bit_cast<ImU32>(z);
    key.Words[3] = std::bit_cast<ImU32>(w);
}

ImU32 Transparent(ImU32 col)
{
    return col & ~IM_COL32_A_MASK;
}

ImDrawVert* KeptVertices(DrawMemo& memo)
{
    return reinterpret_cast<ImDrawVert*>(memo.Bytes.Data);
}

ImDrawIdx* KeptIndices(DrawMemo& memo)
{
    return reinterpret_cast<ImDrawIdx*>(memo.Bytes.Data + sizeof(ImDrawVert) * static_cast<size_t>(memo.VtxCount));
}

const char* KeptExtra(const DrawMemo& memo)
{
    return memo.Bytes.Data + sizeof(ImDrawVert) * static_cast<size_t>(memo.VtxCount) +
           sizeof(ImDrawIdx) * static_cast<size_t>(memo.IdxCount);
}

// Byte equality for the short runs keys hold beyond their fields (labels,
// a shadow's points), a word at a time.
bool SameBytes(const char* a, const char* b, size_t size)
{
    for (; size >= 8; size -= 8, a += 8, b += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; size > 0; size--, a++, b++)
        if (*a != *b)
            return false;
    return true;
}

// The bytes a key holds beyond its fields.
bool SameExtra(const DrawMemo& memo, const void* data, size_t size)
{
    return static_cast<size_t>(memo.ExtraSize) == size &&
           SameBytes(KeptExtra(memo), static_cast<const char*>(data), size);
}

// Every vertex of the kept shape carries the colour or its transparent twin
// (the anti-aliased fringe); a new colour replaces each by its counterpart.
void Recolour(DrawMemo& memo, ImU32 col)
{
    const ImU32 old_col = memo.Col;
    ImDrawVert* v = KeptVertices(memo);
    for (int i = 0; i < memo.VtxCount; i++)
        v[i].col = v[i].col == old_col ? col : Transparent(col);
    memo.Col = col;
}

// Appends the kept shape with the library's own reservation, so a list that
// runs out of 16-bit indices starts its new command exactly as it would have.
void Replay(ImDrawList* dl, DrawMemo& memo, ImU32 col)
{
    if (col != memo.Col)
        Recolour(memo, col);
    dl->PrimReserve(memo.IdxCount, memo.VtxCount);
    const unsigned int base = dl->_VtxCurrentIdx;
    ImDrawIdx* indices = KeptIndices(memo);
    if (base != memo.Base) {
        for (int i = 0; i < memo.IdxCount; i++)
            indices[i] = static_cast<ImDrawIdx>(indices[i] - memo.Base + base);
        memo.Base = base;
    }
    std::memcpy(dl->_VtxWritePtr, KeptVertices(memo), sizeof(ImDrawVert) * static_cast<size_t>(memo.VtxCount));
    std::memcpy(dl->_IdxWritePtr, indices, sizeof(ImDrawIdx) * static_cast<size_t>(memo.IdxCount));
    dl->_VtxWritePtr += memo.VtxCount;
    dl->_IdxWritePtr += memo.IdxCount;
    dl->_VtxCurrentIdx += static_cast<unsigned int>(memo.VtxCount);
}

// Keeps what the library just appended from (vtx_start, idx_start): one
// reservation whose indices all name its own vertices, in the colour and its
// transparent twin when it is to be recoloured; and the key's extra bytes.
// Anything else is not kept.
bool Keep(const ImDrawList* dl, DrawMemo& memo, int vtx_start, int idx_start, ImU32 col, bool recolour,
          const void* extra, size_t extra_size)
{
    const int vtx_count = dl->VtxBuffer.Size - vtx_start;
    const int idx_count = dl->IdxBuffer.Size - idx_start;
    if (vtx_count <= 0 || idx_count <= 0 || dl->_VtxCurrentIdx < static_cast<unsigned int>(vtx_count))
        return false;
    const unsigned int base = dl->_VtxCurrentIdx - static_cast<unsigned int>(vtx_count);
    for (int i = 0; recolour && i < vtx_count; i++) {
        const ImU32 c = dl->VtxBuffer.Data[vtx_start + i].col;
        if (c != col && c != Transparent(col))
            return false;
    }
    for (int i = 0; i < idx_count; i++)
        if (static_cast<ImDrawIdx>(dl->IdxBuffer.Data[idx_start + i] - base) >= static_cast<unsigned int>(vtx_count))
            return false;
    const size_t vtx_bytes = sizeof(ImDrawVert) * static_cast<size_t>(vtx_count);
    const size_t idx_bytes = sizeof(ImDrawIdx) * static_cast<size_t>(idx_count);
    memo.Bytes.resize(static_cast<int>(vtx_bytes + idx_bytes + extra_size));
    memo.VtxCount = vtx_count;
    memo.IdxCount = idx_count;
    memo.ExtraSize = static_cast<int>(extra_size);
    std::memcpy(memo.Bytes.Data, dl->VtxBuffer.Data + vtx_start, vtx_bytes);
    std::memcpy(memo.Bytes.Data + vtx_bytes, dl->IdxBuffer.Data + idx_start, idx_bytes);
    if (extra_size > 0)
        std::memcpy(memo.Bytes.Data + vtx_bytes + idx_bytes, extra, extra_size);
    memo.Col = col;
    memo.Base = base;
    return true;
}

// How a kept shape may be copied: in a new colour, or only as it was (its
// colours are part of its key).
enum Colouring : bool {
    Colouring_Recolour = true,
    Colouring_AsKept = false,
};

// The shape from the memo when its key, the rest of the caller's inputs
// (`same_rest`) and the extra bytes (what the key holds beyond its fields)
// all match; else drawn and kept. `keepable` is false when this draw's
// result cannot stand for the next one.
template <class Same, class Draw>
void DrawThrough(ImDrawList* dl, DrawMemo& memo, const DrawMemoKey& key, ImU32 col, Colouring colouring,
                 bool keepable, const void* extra, size_t extra_size, Same same_rest, Draw draw)
{
    if (keepable && memo.Valid && SameKey(memo.Key, key) && same_rest() && SameExtra(memo, extra, extra_size)) {
        Replay(dl, memo, colouring == Colouring_Recolour ? col : memo.Col);
        return;
    }
    const int vtx_start = dl->VtxBuffer.Size;
    const int idx_start = dl->IdxBuffer.Size;
    draw();
    memo.Valid = keepable && Keep(dl, memo, vtx_start, idx_start, col, colouring == Colouring_Recolour, extra,
                                  extra_size);
    if (memo.Valid)
        memo.Key = key;
}

// The shapes: nothing transparent draws, and an open path would be filled or
// stroked along with the shape.
template <class Draw>
void DrawShapeThrough(ImDrawList* dl, DrawMemo& memo, const DrawMemoKey& key, ImU32 col, Colouring colouring,
                      Draw draw)
{
    if ((col & IM_COL32_A_MASK) == 0)
        return;
    DrawThrough(dl, memo, key, col, colouring, dl->_Path.Size == 0, nullptr, 0, [] { return true; }, draw);
}

// Whole-pixel anti-aliased lines may be drawn from the atlas's line texels:
// their coordinates go into the key.
void PutLineUv(DrawMemoKey& key, const ImDrawList* dl, float thickness)
{
    const float width = ImMax(thickness, 1.0f);
    if ((dl->Flags & ImDrawListFlags_AntiAliasedLinesUseTex) && dl->_Data->TexUvLines != nullptr &&
        width < IM_DRAWLIST_TEX_LINES_WIDTH_MAX) {
        const ImVec4& uv = dl->_Data->TexUvLines[static_cast<int>(width)];
        PutWords(key, uv.x, uv.y, uv.z, uv.w);
    }
}

// Whether pushing the font and popping it again would change nothing: the
// current window's list draws with the font's texture into a command that
// holds elements already and is what the pop restores (neither call then
// adds, merges or retextures a command), and the font state the pop restores
// is the present one.
bool FontPushChangesNothing(const ImGuiContext& g, const ImFont* font)
{
    const ImGuiWindow* window = g.CurrentWindow;
    const ImDrawList* list = window->DrawList;
    const ImDrawCmd& cmd = list->CmdBuffer.back();
    const ImFont* top = g.FontStack.empty() ? ImGui::GetDefaultFont() : g.FontStack.back();
    const ImFontAtlas* atlas = top->ContainerAtlas;
    const ImDrawListSharedData& shared = g.DrawListSharedData;
    const ImTextureID restored = list->_TextureIdStack.Size != 0 ? list->_TextureIdStack.back() : ImTextureID{};
    return list->_CmdHeader.TextureId == font->ContainerAtlas->TexID && list->_CmdHeader.TextureId == restored &&
           cmd.TextureId == list->_CmdHeader.TextureId && cmd.ElemCount != 0 && cmd.UserCallback == nullptr &&
           g.Font == top && g.FontBaseSize == ImMax(1.0f, g.IO.FontGlobalScale * top->FontSize * top->Scale) &&
           g.FontSize == window->CalcFontSize() && shared.Font == top && shared.FontSize == g.FontSize &&
           shared.TexUvWhitePixel.x == atlas->TexUvWhitePixel.x &&
           shared.TexUvWhitePixel.y == atlas->TexUvWhitePixel.y && shared.TexUvLines == atlas->TexUvLines;
}

// Counts the builds of every atlas whose text is kept: the library's builder
// behind one of the kit's own.
bool CountedBuild(ImFontAtlas* atlas)
{
    gDrawMemoStamps.AtlasBuilds++;
    return ImFontAtlasGetBuilderForStbTruetype()->FontBuilder_Build(atlas);
}

const ImFontBuilderIO kCountedBuilder = {CountedBuild};

// The build the atlas's glyphs come from: taking it over counts as a build
// too (it may have been built anyhow before). 0 when the atlas has a builder
// of its own, whose builds are not counted: its text is then never kept.
unsigned int AtlasBuild(ImFontAtlas* atlas)
{
    if (atlas->FontBuilderIO == &kCountedBuilder)
        return gDrawMemoStamps.AtlasBuilds;
    if (atlas->FontBuilderIO != nullptr)
        return 0;
    atlas->FontBuilderIO = &kCountedBuilder;
    return ++gDrawMemoStamps.AtlasBuilds;
}

}  // namespace

bool gDrawMemosBypassed = false;
DrawMemoStamps gDrawMemoStamps;

void MemoRectFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col,
                    float rounding, ImDrawFlags flags)
{
    if (gDrawMemosBypassed)
        return DrawRectFilled(dl, p_min, p_max, col, rounding, flags);
    DrawMemoKey key = KeyFor(dl, MemoShape_RectFilled, p_min, p_max);
    key.Rounding = rounding;
    key.Flags = flags;
    DrawShapeThrough(dl, memo, key, col, Colouring_Recolour,
                     [&] { DrawRectFilled(dl, p_min, p_max, col, rounding, flags); });
}

void MemoRect(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
              ImDrawFlags flags, float thickness)
{
    if (gDrawMemosBypassed)
        return DrawRect(dl, p_min, p_max, col, rounding, flags, thickness);
    DrawMemoKey key = KeyFor(dl, MemoShape_Rect, p_min, p_max);
    key.Rounding = rounding;
    key.Flags = flags;
    key.Thickness = thickness;
    PutLineUv(key, dl, thickness);
    DrawShapeThrough(dl, memo, key, col, Colouring_Recolour,
                     [&] { DrawRect(dl, p_min, p_max, col, rounding, flags, thickness); });
}

void MemoCircleFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& centre, float radius, ImU32 col, int segments)
{
    if (gDrawMemosBypassed)
        return dl->AddCircleFilled(centre, radius, col, segments);
    DrawMemoKey key = KeyFor(dl, MemoShape_CircleFilled, centre, ImVec2(radius, 0));
    key.Segments = segments;
    DrawShapeThrough(dl, memo, key, col, Colouring_Recolour,
                     [&] { dl->AddCircleFilled(centre, radius, col, segments); });
}

void MemoRectFilledMultiColorRounded(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max,
                                     ImU32 col_upr_left, ImU32 col_upr_right, ImU32 col_bot_right,
                                     ImU32 col_bot_left, float rounding, ImDrawFlags flags)
{
    if (gDrawMemosBypassed)
        return DrawRectFilledMultiColorRounded(dl, p_min, p_max, col_upr_left, col_upr_right, col_bot_right,
                                               col_bot_left, rounding, flags);
    DrawMemoKey key = KeyFor(dl, MemoShape_Gradient, p_min, p_max);
    key.Rounding = rounding;
    key.Flags = flags;
    key.Words[0] = col_upr_left;
    key.Words[1] = col_upr_right;
    key.Words[2] = col_bot_right;
    key.Words[3] = col_bot_left;
    // Transparent only when all four corners are.
    const ImU32 alpha = (col_upr_left | col_upr_right | col_bot_right | col_bot_left) & IM_COL32_A_MASK;
    DrawShapeThrough(dl, memo, key, alpha, Colouring_AsKept, [&] {
        DrawRectFilledMultiColorRounded(dl, p_min, p_max, col_upr_left, col_upr_right, col_bot_right, col_bot_left,
                                        rounding, flags);
    });
}

void MemoTextClipped(ImDrawList* dl, DrawMemo& memo, ImFont* font, const ImVec2& pos_min, const ImVec2& pos_max,
                     ImU32 col, const char* text, const char* text_end, const ImVec2& align)
{
    if (gDrawMemosBypassed)
        return DrawTextClipped(dl, font, pos_min, pos_max, col, text, text_end, align);
    // The plain call pushes the font (its texture onto the current window's
    // list) and pops it again; where that changes nothing it is left out.
    const ImGuiContext& g = *GImGui;
    ImFont* used = font != nullptr ? font : ImGui::GetDefaultFont();
    const bool push = !FontPushChangesNothing(g, used);
    if (push)
        ImGui::PushFont(font);
    // Nothing to draw (an empty view may hold no pointer at all), and the
    // kept text stays.
    if ((col & IM_COL32_A_MASK) == 0 || text == text_end || *text == '\0') {
        if (push)
            ImGui::PopFont();
        return;
    }
    if (text_end == nullptr)
        text_end = text + std::strlen(text);
    // The drawn size: the font's size and scale, the global scale, and the
    // window's and its parent's scales.
    const ImGuiWindow* window = g.CurrentWindow;
    DrawMemoKey key = KeyFor(dl, MemoShape_Text, pos_min, pos_max);
    PutWords(key, used->Scale, g.IO.FontGlobalScale, window->FontWindowScale,
             window->ParentWindow != nullptr ? window->ParentWindow->FontWindowScale : 1.0f);
    DrawMemoTextKey text_key;
    text_key.Font = used;
    text_key.FontSize = used->FontSize;
    text_key.AtlasBuild = AtlasBuild(used->ContainerAtlas);
    text_key.Align = align;
    text_key.Clip = dl->_CmdHeader.ClipRect;
    // The library reserves four vertices a byte and gives back what it did
    // not use; a copy reserves only what is used, which starts a new command
    // at the same place only while the whole reservation cannot either.
    const size_t length = static_cast<size_t>(text_end - text);
    const bool may_split = sizeof(ImDrawIdx) == 2 && (dl->Flags & ImDrawListFlags_AllowVtxOffset) &&
                           dl->_VtxCurrentIdx + length * 4 >= (1u << 16);
    const bool keepable = text_key.AtlasBuild != 0 && !may_split && dl->_Path.Size == 0;
    DrawThrough(dl, memo, key, col, Colouring_Recolour, keepable, text, length,
                [&] { return SameTextKey(memo.TextKey, text_key); },
                [&] {
                    if (!push)
                        ImGui::PushFont(font);  // laying text out reads the current font
                    DrawTextClippedInCurrentFont(dl, pos_min, pos_max, col, text, text_end, align);
                    if (!push)
                        ImGui::PopFont();
                });
    if (memo.Valid)
        memo.TextKey = text_key;
    if (push)
        ImGui::PopFont();
}

void MemoLine(ImDrawList* dl, DrawMemo& memo, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness)
{
    if (gDrawMemosBypassed)
        return DrawLine(dl, p1, p2, col, thickness);
    DrawMemoKey key = KeyFor(dl, MemoShape_Line, p1, p2);
    key.Thickness = thickness;
    PutLineUv(key, dl, thickness);
    DrawShapeThrough(dl, memo, key, col, Colouring_Recolour, [&] { DrawLine(dl, p1, p2, col, thickness); });
}

void MemoCircle(ImDrawList* dl, DrawMemo& memo, const ImVec2& centre, float radius, ImU32 col, int segments,
                float thickness)
{
    if (gDrawMemosBypassed)
        return dl->AddCircle(centre, radius, col, segments, thickness);
    DrawMemoKey key = KeyFor(dl, MemoShape_Circle, centre, ImVec2(radius, 0));
    key.Segments = segments;
    key.Thickness = thickness;
    PutLineUv(key, dl, thickness);
    DrawShapeThrough(dl, memo, key, col, Colouring_Recolour,
                     [&] { dl->AddCircle(centre, radius, col, segments, thickness); });
}

// The shadow reads its points from the caller (often the list's own path,
// which it leaves alone) and draws even in a transparent colour.
void MemoConvexPolyShadow(ImDrawList* dl, DrawMemo& memo, const ImVec2* points, int count, ImU32 col,
                          float thickness, const ImVec2& offset)
{
    if (gDrawMemosBypassed)
        return DrawConvexPolyShadow(dl, points, count, col, thickness, offset);
    DrawMemoKey key = KeyFor(dl, MemoShape_Shadow, offset, ImVec2(0, 0));
    key.Thickness = thickness;
    key.Words[0] = col;
    const size_t size = count > 0 ? static_cast<size_t>(count) * sizeof(ImVec2) : 0;
    DrawThrough(dl, memo, key, col, Colouring_AsKept, true, points, size, [] { return true; },
                [&] { DrawConvexPolyShadow(dl, points, count, col, thickness, offset); });
}
