/*
 * Draws a full-width button from memoised shapes and reports a click through the returned item,
 * keeping each button's state in a ButtonAnim found by its item id.
 */
#include "kit_button.h"

#include <cmath>

#include "animate.h"
#include "draw_shapes.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

KitItem KitButton(std::string_view label)
{
    const KitColorTable& colors = *gKitColorTable;
    KitItem item = BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_ButtonHeight)));
    // A new button starts at the dim text colour, so its first frame does not fade in from the
    // default colour.
    ButtonAnim& anim = FindAnimRecordMade<ButtonAnim>(item.Id, [&] {
        ButtonAnim initial;
        initial.TextColor = colors[KitColor_TextDim];
        return initial;
    });

    // A press, or the button held down, starts the flash: the highlight's
    // target drops to 0 until it has faded out.
    item.Clicked = KitClicked(item.Hovered);
    // While the button is held, Flash is set again every frame, so the highlight stays off until
    // the button is released and Hover has faded below 0.01.
    if (item.Clicked || (item.Hovered && ImGui::IsMouseDown(ImGuiMouseButton_Left) && ImGui::IsWindowHovered()))
        anim.Flash = 1;
    const bool lit = item.Hovered && ImGui::IsWindowHovered() && anim.Flash == 0;
    AnimateFloat(&anim.Hover, lit ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    AnimateColor(&anim.TextColor, lit ? colors[KitColor_Text] : colors[KitColor_TextDim], kSpeedEase);
    // Flash is cleared only after the fade has run, which lets the highlight return on the next
    // frames if the pointer is still over the button.
    if (anim.Hover <= 0.01f)
        anim.Flash = 0;

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImRect& bb = item.Bb;
    const float rounding = KitMetric(KitMetric_ButtonRounding);
    MemoRectFilled(dl, anim.FillMemo, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding,
                   ImDrawFlags_RoundCornersAll);
    MemoRectFilled(dl, anim.HighlightMemo, bb.Min, bb.Max,
                   ColorWithGlobalAlpha(colors[KitColor_Outline], anim.Hover * 0.3f), rounding,
                   ImDrawFlags_RoundCornersAll);
    MemoRect(dl, anim.OutlineMemo, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding,
             ImDrawFlags_RoundCornersAll, RoundHalfAway(gKitState->Scale));
    MemoTextClipped(dl, anim.LabelMemo, GetInterfaceFont(InterfaceFont_Text), bb.Min, bb.Max,
                    ColorWithGlobalAlpha(anim.TextColor, 1), label.data(), KitLabelEnd(label), ImVec2(0.5f, 0.5f));
    return item;
}
