/*
 * Cursor and line bookkeeping that follows the library's SameLine, ItemSize, Dummy and text
 * measuring, but takes item spacing from the kit's style. KitItemSize moves the window's cursor
 * past an item and records that line, so a later KitSameLine can return to it; both write the DC
 * fields the library's own layout reads.
 */
#include "kit_layout.h"

#include "kit_style.h"

void KitSameLine(float offset_from_start_x, float spacing)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return;
    // With an explicit offset, x is measured from the window's scrolled left edge plus group and
    // column offsets, and a negative spacing counts as 0; without an offset, a negative spacing
    // means the kit's item spacing.
    if (offset_from_start_x != 0.0f) {
        if (spacing < 0.0f)
            spacing = 0.0f;
        window->DC.CursorPos.x = window->Pos.x - window->Scroll.x + offset_from_start_x + spacing + window->DC.GroupOffset.x +
                                 window->DC.ColumnsOffset.x;
    } else {
        if (spacing < 0.0f)
            spacing = GetKitStyle().ItemSpacing.x;
        window->DC.CursorPos.x = window->DC.CursorPosPrevLine.x + spacing;
    }
    // Returning to the previous line's top and restoring its height and baseline lets the next
    // KitItemSize grow that same line.
    window->DC.CursorPos.y = window->DC.CursorPosPrevLine.y;
    window->DC.CurrLineSize = window->DC.PrevLineSize;
    window->DC.CurrLineTextBaseOffset = window->DC.PrevLineTextBaseOffset;
    window->DC.IsSameLine = true;
}

void KitItemSize(const ImVec2& size, float text_baseline_y)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return;
    const float spacing_y = GetKitStyle().ItemSpacing.y;
    // When the line's baseline lies lower than the item's, the item is pushed down by the
    // difference: a line offset of 4 and an item offset of 1 add 3 to its height; a negative
    // baseline adds nothing.
    const float baseline_shift =
        text_baseline_y >= 0 ? ImMax(0.0f, window->DC.CurrLineTextBaseOffset - text_baseline_y) : 0.0f;
    const float line_top = window->DC.IsSameLine ? window->DC.CursorPosPrevLine.y : window->DC.CursorPos.y;
    // The cursor may sit below the line's top (a same-line item placed lower).
    const float line_height =
        ImMax(window->DC.CurrLineSize.y, window->DC.CursorPos.y - line_top + size.y + baseline_shift);

    // The next line starts at the indent, below the tallest item plus the spacing: a line top of
    // 100, height 20 and spacing 4 give y 124. CursorMaxPos leaves out that trailing spacing.
    window->DC.CursorPosPrevLine = ImVec2(window->DC.CursorPos.x + size.x, line_top);
    window->DC.CursorPos.x = IM_TRUNC(window->Pos.x + window->DC.Indent.x + window->DC.ColumnsOffset.x);
    window->DC.CursorPos.y = IM_TRUNC(line_top + line_height + spacing_y);
    window->DC.CursorMaxPos.x = ImMax(window->DC.CursorMaxPos.x, window->DC.CursorPosPrevLine.x);
    window->DC.CursorMaxPos.y = ImMax(window->DC.CursorMaxPos.y, window->DC.CursorPos.y - spacing_y);

    window->DC.PrevLineSize.y = line_height;
    window->DC.CurrLineSize.y = 0.0f;
    window->DC.PrevLineTextBaseOffset = ImMax(window->DC.CurrLineTextBaseOffset, text_baseline_y);
    window->DC.CurrLineTextBaseOffset = 0.0f;
    window->DC.IsSameLine = window->DC.IsSetPos = false;

    // In a horizontal layout, each item puts the next one on the same line.
    if (window->DC.LayoutType == ImGuiLayoutType_Horizontal)
        KitSameLine(0, -1);
}

void KitSetCursorPosY(float y)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // y is measured from the window's top in scrolled content coordinates.
    window->DC.CursorPos.y = window->Pos.y - window->Scroll.y + y;
    window->DC.IsSetPos = true;
}

void KitSetCursorScreenPos(const ImVec2& pos, int axes)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // axes 1 sets only x, 2 only y, and any other value both.
    if (axes != 2)
        window->DC.CursorPos.x = pos.x;
    if (axes != 1)
        window->DC.CursorPos.y = pos.y;
    window->DC.IsSetPos = true;
}

void KitDummy(const ImVec2& size)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return;
    const ImRect bb(window->DC.CursorPos, window->DC.CursorPos + size);
    KitItemSize(size, -1.0f);
    // With id 0 the box takes up space and can be clipped, but it cannot be hovered or focused by
    // id.
    ImGui::ItemAdd(bb, 0);
}

void KitEndGroup()
{
    // The library's group end lays the group out through its own item size,
    // which differs from ours only in the line gap: lend it ours for the call.
    ImGuiStyle& style = ImGui::GetStyle();
    // The library's own spacing is restored even though EndGroup used the kit's.
    const float backup = style.ItemSpacing.y;
    style.ItemSpacing.y = GetKitStyle().ItemSpacing.y;
    ImGui::EndGroup();
    style.ItemSpacing.y = backup;
}

ImVec2 KitGetContentRegionAvail()
{
    return ImGui::GetContentRegionAvail();
}

void KitSetNextWindowSize(const ImVec2& size)
{
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
}

ImVec2 KitCalcTextSize(ImFont* font, const char* text, float wrap_width)
{
    ImGui::PushFont(font);
    ImGuiContext& g = *GImGui;
    // Null text measures as zero width and one line of the pushed font's height.
    ImVec2 size(0.0f, g.FontSize);
    if (text != nullptr) {
        // The whole string: no "##" cut, unlike the library's CalcTextSize.
        size = g.Font->CalcTextSizeA(g.FontSize, FLT_MAX, wrap_width, text, nullptr);
        // The width is rounded up to whole pixels: 10.2 becomes 11, and 10.0 stays 10.
        size.x = IM_TRUNC(size.x + 0.99999f);
    }
    ImGui::PopFont();
    return size;
}
