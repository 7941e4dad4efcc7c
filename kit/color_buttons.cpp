/*
 * Two full-width kit buttons share one frame painter. One is an icon toggle lit while selected;
 * the other is a text button lit by a click or while held. Each keeps an animation record under
 * its item id that animates a lit factor T and its glyph's colour. DrawColorButtonFrame then lays
 * the accent over the frame with T as its alpha.
 */
#include "color_buttons.h"

#include <cmath>

#include "animate.h"
#include "draw_helpers.h"
#include "embedded_fonts.h"
#include "font_cache.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "widget_anim_map.h"

static KitItem BeginColorButton(std::string_view label)
{
    // The width is all of the remaining content region, so the button stretches across the row.
    return BeginKitItem(label, ImVec2(KitGetContentRegionAvail().x, KitMetric(KitMetric_ColorButtonHeight)));
}

// Frame, outline, and the accent over them by `lit`.
static void DrawColorButtonFrame(const ImRect& bb, float lit)
{
    const KitColorTable& colors = *gKitColorTable;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = KitMetric(KitMetric_SmallFrameRounding);
    DrawRectFilled(dl, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding, 0);
    DrawRect(dl, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding, 0,
             std::round(gKitState->Scale));
    // Drawn last with lit as its alpha. At 0 only the frame and outline show, at 1 the accent
    // covers them, and 0.5 blends halfway.
    DrawRectFilled(dl, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_Accent], lit), rounding, 0);
}

KitItem IconToggleButton(std::string_view label, bool selected)
{
    const KitColorTable& colors = *gKitColorTable;
    KitItem item = BeginColorButton(label);
    // A new record starts unlit with the dim text colour, so its icon fades from dim toward its
    // target colour.
    IconToggleAnim& anim = FindAnimRecord<IconToggleAnim>(item.Id, IconToggleAnim{0, colors[KitColor_TextDim]});
    item.Clicked = KitClicked(item.Hovered);

    AnimateFloat(&anim.T, selected ? 1.0f : 0.0f, 8, AnimateMode_Linear);
    AnimateColor(&anim.IconColor, selected ? colors[KitColor_FrameBg] : colors[KitColor_Text], 16);

    DrawColorButtonFrame(item.Bb, anim.T);
    DrawTextClipped(ImGui::GetWindowDrawList(), GetCachedFont(*gFontCache, gIconFontTtf, 10.0f), item.Bb.Min,
                    item.Bb.Max, ColorWithGlobalAlpha(anim.IconColor, 1), "O", nullptr, ImVec2(0.5f, 0.5f));
    return item;
}

KitItem TextButton(std::string_view label)
{
    const KitColorTable& colors = *gKitColorTable;
    KitItem item = BeginColorButton(label);
    TextButtonAnim& anim = FindAnimRecord<TextButtonAnim>(item.Id, TextButtonAnim{0, 0, colors[KitColor_TextDim]});

    // A click lights the button; holding it down keeps it lit.
    item.Clicked = KitClicked(item.Hovered);
    if (item.Clicked || (item.Hovered && ImGui::IsMouseDown(ImGuiMouseButton_Left) && ImGui::IsWindowHovered()))
        anim.Pulse = 1;
    const bool lit = anim.Pulse != 0;
    AnimateFloat(&anim.T, lit ? 1.0f : 0.0f, 8, AnimateMode_Linear);
    AnimateColor(&anim.TextColor, lit ? colors[KitColor_FrameBg] : colors[KitColor_Text], 16);
    // Pulse stays set until T nearly reaches 1, so even a one-frame click plays the whole rise
    // before fading back.
    if (anim.T >= 0.99f)
        anim.Pulse = 0;

    DrawColorButtonFrame(item.Bb, anim.T);
    DrawTextClipped(ImGui::GetWindowDrawList(), GetCachedFont(*gFontCache, gTextFontTtf, 14.0f), item.Bb.Min,
                    item.Bb.Max, ColorWithGlobalAlpha(anim.TextColor, 1), label.data(), nullptr, ImVec2(0.5f, 0.5f));
    return item;
}
