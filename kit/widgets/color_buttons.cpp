/*
 * Draws the colour editor's two full-width buttons. Each button takes an item, finds or makes its
 * animation record under the item's ID, and moves that record's highlight amount and text colour
 * toward the button's state. It then draws the shared frame and a centred label over it. The
 * record keeps the highlight between frames, so each draw carries on from the last.
 */
#include "color_buttons.h"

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

static KitItem BeginColorButton(std::string_view label)
{
    // Takes all the remaining width and a fixed metric height.
    return BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_ColorButtonHeight)));
}

// Frame, outline, and the accent over them by `lit`.
static void DrawColorButtonFrame(ColorButtonMemos& memos, const ImRect& bb, float lit)
{
    const KitColorTable& colors = *gKitColorTable;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = KitMetric(KitMetric_SmallFrameRounding);
    MemoRectFilled(dl, memos.Fill, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding, 0);
    MemoRect(dl, memos.Outline, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding, 0,
             RoundHalfAway(gKitState->Scale));
    // Drawn after the fill and outline, so the accent covers both as `lit` nears 1.
    MemoRectFilled(dl, memos.Lit, bb.Min, bb.Max, ColorWithGlobalAlpha(colors[KitColor_Accent], lit), rounding, 0);
}

KitItem IconToggleButton(std::string_view label, bool selected)
{
    const KitColorTable& colors = *gKitColorTable;
    KitItem item = BeginColorButton(label);
    IconToggleAnim& anim =
        FindAnimRecordMade<IconToggleAnim>(item.Id, [&] { return IconToggleAnim{0, colors[KitColor_TextDim], {}}; });
    item.Clicked = KitClicked(item.Hovered);

    AnimateFloat(&anim.T, selected ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    // When selected, the icon takes the frame background colour so it stays visible on the accent.
    AnimateColor(&anim.IconColor, selected ? colors[KitColor_FrameBg] : colors[KitColor_Text], kSpeedEase);

    DrawColorButtonFrame(anim.Memos, item.Bb, anim.T);
    MemoTextClipped(ImGui::GetWindowDrawList(), anim.Memos.Label, GetInterfaceFont(InterfaceFont_SmallIcon),
                    item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(anim.IconColor, 1), "O", nullptr,
                    ImVec2(0.5f, 0.5f));
    return item;
}

KitItem TextButton(std::string_view label)
{
    const KitColorTable& colors = *gKitColorTable;
    KitItem item = BeginColorButton(label);
    TextButtonAnim& anim =
        FindAnimRecordMade<TextButtonAnim>(item.Id, [&] { return TextButtonAnim{0, 0, colors[KitColor_TextDim], {}}; });

    // A click lights the button; holding it down keeps it lit.
    item.Clicked = KitClicked(item.Hovered);
    if (item.Clicked || (item.Hovered && ImGui::IsMouseDown(ImGuiMouseButton_Left) && ImGui::IsWindowHovered()))
        anim.Pulse = 1;
    const bool lit = anim.Pulse != 0;
    AnimateFloat(&anim.T, lit ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    AnimateColor(&anim.TextColor, lit ? colors[KitColor_FrameBg] : colors[KitColor_Text], kSpeedEase);
    // A single click sets Pulse to 1. T then rises linearly until it passes 0.99, Pulse clears,
    // and T fades back, so even a brief click shows a full flash. A held press sets Pulse again
    // each frame.
    if (anim.T >= 0.99f)
        anim.Pulse = 0;

    DrawColorButtonFrame(anim.Memos, item.Bb, anim.T);
    MemoTextClipped(ImGui::GetWindowDrawList(), anim.Memos.Label, GetInterfaceFont(InterfaceFont_Text),
                    item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(anim.TextColor, 1), label.data(), nullptr,
                    ImVec2(0.5f, 0.5f));
    return item;
}
