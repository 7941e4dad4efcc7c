/*
 * Draws the kit's text field as memoised shapes (frame, outline, glyph and placeholder), then
 * hands editing to KitInputTextEx inside the text area left of the glyph. Fill and Offset fade and
 * slide the placeholder, driven by whether the buffer held text at the frame's start. The search
 * state picks the draw list, records hovering and is opened by the field labelled Search.
 */
#include "text_field.h"

#include <cmath>
#include <cstring>

#include "animate.h"
#include "draw_shapes.h"
#include "field_anim.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "round_half_away.h"
#include "search_state.h"
#include "text_input.h"
#include "widget_anim_map.h"

KitItem TextField(std::string_view label, char* buf, int buf_size, float width)
{
    // Compared as a C string, so the label's terminator decides the match, not the view's length.
    const bool search = std::strcmp(label.data(), "Search") == 0;
    const float s = gKitState->Scale;
    KitItem item = BeginKitItem(label, ImVec2(width, KitMetric(KitMetric_TextFieldHeight)));
    FieldAnim& anim = FindFieldAnim(item.Id);
    const ImRect& bb = item.Bb;

    // The glyph's cell at the right end; the text lives in the rest.
    ImFont* icon_font = GetInterfaceFont(InterfaceFont_SearchIcon);
    ImFont* text_font = GetInterfaceFont(InterfaceFont_Text);
    const float inset = KitMetric(KitMetric_TextFieldInset);
    const float glyph_width = KitCalcTextSize(icon_font, "J").x;
    // Twice the base inset, scaled and then rounded half away from zero. A base of 5 at scale 1.25
    // gives 12.5, which becomes 13.
    const float glyph_pad = RoundHalfAway(2 * KitMetricBase(KitMetric_TextFieldInset) * s);
    const ImRect text_area(bb.Min, ImVec2(bb.Max.x - glyph_width - glyph_pad, bb.Max.y));
    const ImRect glyph_box(ImVec2(text_area.Max.x, bb.Min.y), bb.Max);

    // Targets from the buffer as it was before this frame's editing.
    const bool filled = buf[0] != '\0';
    AnimateFloat(&anim.Fill, filled ? 1.0f : 0.0f, kSpeedSwitchOn, AnimateMode_Linear);
    // With text present, the placeholder glides half the text area's width to the right as it
    // fades. A 360-wide area moves it 180.
    AnimateFloat(&anim.Offset, filled ? text_area.GetWidth() * 0.5f : 0.0f, kSpeedGlide, AnimateMode_Lerp);

    // Above the search overlay's dimming while the overlay shows.
    const bool on_foreground = gSearchState->Alpha > 0.01f;
    // At an alpha of 0.01 or below, the overlay counts as gone and the field draws into its own
    // window.
    ImDrawList* dl = on_foreground ? ImGui::GetForegroundDrawList() : ImGui::GetWindowDrawList();
    const KitColorTable& colors = *gKitColorTable;
    const float rounding = KitMetric(KitMetric_TextFieldRounding);
    MemoRectFilled(dl, anim.FrameMemo, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding,
                   ImDrawFlags_RoundCornersAll);
    MemoRect(dl, anim.OutlineMemo, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding,
             ImDrawFlags_RoundCornersAll, RoundHalfAway(s));
    MemoTextClipped(dl, anim.GlyphMemo, icon_font, glyph_box.Min, glyph_box.Max,
                    ColorWithGlobalAlpha(colors[KitColor_Text], 1), "J", nullptr, ImVec2(0.5f, 0.5f));
    // The placeholder's alpha is 1 - Fill, so it disappears once Fill reaches 1.
    MemoTextClipped(dl, anim.PlaceholderMemo, text_font, ImVec2(text_area.Min.x + inset + anim.Offset, bb.Min.y),
                    ImVec2(text_area.Max.x, bb.Max.y),
                    ColorWithGlobalAlpha(colors[KitColor_TextDim], 1 - anim.Fill), label.data(), nullptr,
                    ImVec2(0.0f, 0.5f));

    ImGui::PushFont(text_font);
    // Pushed before the edit and popped after it in reverse order, so the font and rounding reach
    // only KitInputTextEx.
    KitPushStyleVar(KitStyleVar_FrameRounding, KitMetric(KitMetric_TextEditRounding));
    // Keeps the overlay from closing on a click on the field, whatever its label.
    if (item.Hovered)
        gSearchState->PanelHovered = true;
    // A click opens the overlay in the frame of the press itself, before the edit below has begun.
    if (search && item.Hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left, false))
        gSearchState->Open = true;
    KitInputTextEx(label, {}, buf, buf_size, inset, KitMetric(KitMetric_TextFieldPadding),
                   ColorWithGlobalAlpha(colors[KitColor_Text], 1), false, &text_area, &anim.Active, 0, nullptr,
                   nullptr, on_foreground);
    // However the edit started (a click, the keyboard), the search shows its
    // results while it lasts.
    if (search && ImGui::GetActiveID() == item.Id)
        gSearchState->Open = true;
    KitPopStyleVar();
    ImGui::PopFont();
    return item;
}
