// Text aligned in a rectangle in a given font, clipped finely to the
// rectangle only when it does not fit (the library's clipped-text rule with
// the caller's colour).
#include "draw_text.h"

#include "imgui_internal.h"

void DrawTextClippedInCurrentFont(ImDrawList* dl, const ImVec2& pos_min, const ImVec2& pos_max, ImU32 col,
                                  const char* text, const char* text_end, const ImVec2& align)
{
    const ImVec2 size = ImGui::CalcTextSize(text, text_end, false);
    ImVec2 pos = pos_min;
    const bool need_clipping = pos.x + size.x >= pos_max.x || pos.y + size.y >= pos_max.y;
    if (align.x > 0.0f)
        pos.x = ImMax(pos.x, pos.x + (pos_max.x - pos.x - size.x) * align.x);
    if (align.y > 0.0f)
        pos.y = ImMax(pos.y, pos.y + (pos_max.y - pos.y - size.y) * align.y);

    const bool empty = text == text_end || *text == '\0';
    if ((col & IM_COL32_A_MASK) != 0 && !empty) {
        const ImVec4 fine_clip(pos_min.x, pos_min.y, pos_max.x, pos_max.y);
        dl->AddText(nullptr, 0.0f, pos, col, text, text_end, 0.0f, need_clipping ? &fine_clip : nullptr);
    }
}

void DrawTextClipped(ImDrawList* dl, ImFont* font, const ImVec2& pos_min, const ImVec2& pos_max, ImU32 col,
                     const char* text, const char* text_end, const ImVec2& align)
{
    ImGui::PushFont(font);
    DrawTextClippedInCurrentFont(dl, pos_min, pos_max, col, text, text_end, align);
    ImGui::PopFont();
}
