// A widget's shape kept from the frame it was last tessellated: when the next
// frame draws it with the same inputs (geometry, the draw list's flags and
// fringe, the atlas's white pixel and line texels, the circle tolerance), the
// library would emit the very same vertices and indices, so they are copied
// instead of computed again. Only the colour may differ; it is swapped in the
// copy (a gradient's colours are inputs like the geometry). Any other
// difference, or a path left open on the list, tessellates afresh and keeps
// the new result.
//
// Text is kept the same way, keyed also by its bytes, its font and size, the
// list's clip rectangle and the build of the font atlas it was laid out from:
// every build of an atlas whose text is kept goes through the kit's builder
// (the library's own, counted), so glyphs that moved in a rebuild are never
// copied from before it.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

// Everything the library reads to tessellate one of the shapes below, compared
// bit for bit (so -0 differs from 0, as it may in the vertices). Kept small:
// every frame compares it for every shape.
struct DrawMemoKey {
    int Shape = 0;
    int Flags = 0;          // the shape's ImDrawFlags
    int Segments = 0;       // circles only
    unsigned int List = 0;  // the list's flags and fringe, the circle tolerance and white pixel (a stamp)
    ImVec2 A{0, 0};         // the rectangle's corners, a circle's centre and (radius, 0), a line's ends
    ImVec2 B{0, 0};
    float Rounding = 0;
    float Thickness = 0;    // outlines and lines only
    // A gradient's corner colours; the atlas's line texels an outline is
    // drawn from; for text the font's, the global, the window's and its
    // parent's scales (as bits).
    ImU32 Words[4] = {0, 0, 0, 0};
};

// What text is laid out from beyond the key: the font and its size, the build
// of its atlas, the alignment and the list's clip rectangle (which culls
// glyphs).
struct DrawMemoTextKey {
    const ImFont* Font = nullptr;
    float FontSize = 0;
    unsigned int AtlasBuild = 0;
    ImVec2 Align{0, 0};
    ImVec4 Clip{0, 0, 0, 0};
};

// What a frame touches to copy a kept shape comes first; the kept vertices,
// indices and extra bytes lie in one block, read in one sweep.
struct DrawMemo {
    bool Valid = false;
    ImU32 Col = 0;          // the colour the kept vertices carry
    unsigned int Base = 0;  // the first vertex's index the kept indices count from
    int VtxCount = 0;
    int IdxCount = 0;
    int ExtraSize = 0;      // what the key holds beyond its fields: the text drawn, a shadow's points
    ImVector<char> Bytes;   // the vertices, then the indices, then the extra bytes
    DrawMemoKey Key;
    DrawMemoTextKey TextKey;  // text only
};

// What every shape reads of its list and the shared data: the list's flags
// and fringe, the circle tolerance and the white pixel.
struct DrawMemoListState {
    int Flags = 0;
    float FringeScale = 0;
    float CircleError = 0;
    ImVec2 WhiteUv{0, 0};
};

// The stamps keys carry instead of the states they stand for: the last few
// list states met, and the count of builds of the atlases whose text is kept.
struct DrawMemoStamps {
    static constexpr int kKept = 4;
    DrawMemoListState States[kKept];
    unsigned int Stamps[kKept] = {};  // 0: the slot is free
    unsigned int NextStamp = 1;
    int NextSlot = 0;
    unsigned int AtlasBuilds = 0;
};

extern DrawMemoStamps gDrawMemoStamps;

// Set, every call below draws as its plain counterpart does and leaves its
// memo alone: the reference a kept copy must equal, byte for byte.
extern bool gDrawMemosBypassed;

// DrawRectFilled, DrawRect and ImDrawList::AddCircleFilled through a memo.
void MemoRectFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col,
                    float rounding, ImDrawFlags flags);
void MemoRect(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max, ImU32 col, float rounding,
              ImDrawFlags flags, float thickness);
void MemoCircleFilled(ImDrawList* dl, DrawMemo& memo, const ImVec2& centre, float radius, ImU32 col, int segments);
// DrawLine, ImDrawList::AddCircle and DrawConvexPolyShadow through a memo.
void MemoLine(ImDrawList* dl, DrawMemo& memo, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness);
void MemoCircle(ImDrawList* dl, DrawMemo& memo, const ImVec2& centre, float radius, ImU32 col, int segments,
                float thickness);
void MemoConvexPolyShadow(ImDrawList* dl, DrawMemo& memo, const ImVec2* points, int count, ImU32 col,
                          float thickness, const ImVec2& offset);
// DrawRectFilledMultiColorRounded and DrawTextClipped through a memo.
void MemoRectFilledMultiColorRounded(ImDrawList* dl, DrawMemo& memo, const ImVec2& p_min, const ImVec2& p_max,
                                     ImU32 col_upr_left, ImU32 col_upr_right, ImU32 col_bot_right,
                                     ImU32 col_bot_left, float rounding, ImDrawFlags flags);
void MemoTextClipped(ImDrawList* dl, DrawMemo& memo, ImFont* font, const ImVec2& pos_min, const ImVec2& pos_max,
                     ImU32 col, const char* text, const char* text_end, const ImVec2& align);
