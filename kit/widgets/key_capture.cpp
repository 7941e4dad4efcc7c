/*
 * Provides the two controls of the key-binding window, each keeping an animation record found by
 * its item id. KeySelectBox arms itself when the mouse is released over it. It then scans every
 * frame until a key is pressed and writes that code, or 0, through *key. KeyModeSwitch splits its
 * row into two halves and writes 0 or 1 through *mode for a click on either half.
 */
#include "key_capture.h"

#include <cmath>

#include "animate.h"
#include "draw_shapes.h"
#include "draw_text.h"
#include "interface_fonts.h"
#include "key_names.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

static ImFont* LabelFont()
{
    return GetInterfaceFont(InterfaceFont_Text);
}

// One frame's scan, in code order with Escape checked before each code: the
// highest code pressed wins, and Escape clears the binding unless the last
// code is pressed too. -1 when nothing was pressed.
static int ScanPressedKey()
{
    int result = -1;
    // Example: with only A (546) pressed, the result is 546; with only Escape pressed, the last
    // pass sets 0 and nothing overrides it. The repeat flag lets a held key count on its repeat
    // frames.
    for (int k = ImGuiKey_NamedKey_BEGIN; k < ImGuiKey_NamedKey_END; k++) {
        if (ImGui::IsKeyPressed(ImGuiKey_Escape, true))
            result = 0;
        if (ImGui::IsKeyPressed(static_cast<ImGuiKey>(k), true))
            result = k;
    }
    return result;
}

KitItem KeySelectBox(std::string_view label, int* key)
{
    const float s = gKitState->Scale;
    KitItem item = BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_KeyBoxHeight)));
    KeySelectAnim& anim = FindAnimRecord<KeySelectAnim>(item.Id);

    // A key set from outside the named range has no name: show it as unbound.
    const char* text = anim.Waiting ? nullptr : KeyDisplayName(*key);
    if (text == nullptr)
        text = "...";

    // Arming needs the release over the box while its window is hovered, so a release there while
    // another window is over it does not arm it.
    if (item.Hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Left) && ImGui::IsWindowHovered())
        anim.Waiting = true;
    if (anim.Waiting) {
        const int pressed = ScanPressedKey();
        if (pressed >= 0) {
            *key = pressed;
            anim.Waiting = false;
        }
    }
    AnimateFloat(&anim.T, anim.Waiting ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);

    const KitColorTable& colors = *gKitColorTable;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = KitMetric(KitMetric_KeyBoxRounding);
    DrawRectFilled(dl, item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding, 0);
    // The accent overlay reaches 0.2 alpha while waiting and fades with T.
    DrawRectFilled(dl, item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(colors[KitColor_Accent], anim.T * 0.2f),
                   rounding, 0);
    DrawRect(dl, item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding,
             ImDrawFlags_RoundCornersAll, RoundHalfAway(s));
    DrawTextClipped(dl, LabelFont(), item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(colors[KitColor_Text], 1), text,
                    nullptr, ImVec2(0.5f, 0.5f));
    return item;
}

static void DrawModeHalf(ImDrawList* dl, const ImRect& r, float t, const ImVec4& text_color, const char* text)
{
    const KitColorTable& colors = *gKitColorTable;
    const float rounding = KitMetric(KitMetric_KeyBoxRounding);
    DrawRectFilled(dl, r.Min, r.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding, 0);
    DrawRect(dl, r.Min, r.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding,
             ImDrawFlags_RoundCornersAll, RoundHalfAway(gKitState->Scale));
    DrawRectFilled(dl, r.Min, r.Max, ColorWithGlobalAlpha(colors[KitColor_Accent], t), rounding, 0);
    DrawTextClipped(dl, LabelFont(), r.Min, r.Max, ColorWithGlobalAlpha(text_color, 1), text, nullptr,
                    ImVec2(0.5f, 0.5f));
}

KitItem KeyModeSwitch(std::string_view label, int* mode)
{
    KitItem item = BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_KeyBoxHeight)));
    const KitColorTable& colors = *gKitColorTable;
    const ImVec4& frame = colors[KitColor_FrameBg];
    const ImVec4& text = colors[KitColor_Text];
    // Both text colours start at the text colour, which is the unchosen state.
    KeyModeAnim& anim = FindAnimRecord<KeyModeAnim>(item.Id, KeyModeAnim{0, 0, text, text});

    // The gap of one item spacing between the halves belongs to neither.
    const ImRect& bb = item.Bb;
    // Example: a box from x 100 to 300 with item spacing 8 gives c 200 and g 4, so the left half
    // is 100..196 and the right half is 204..300; a click in the gap sets neither.
    const float c = (bb.Min.x + bb.Max.x) / 2;
    const float g = GetKitStyle().ItemSpacing.x / 2;
    const ImRect left(bb.Min, ImVec2(c - g, bb.Max.y));
    const ImRect right(ImVec2(c + g, bb.Min.y), bb.Max);
    if (KitClicked(MouseInRect(left)))
        *mode = 0;
    if (KitClicked(MouseInRect(right)))
        *mode = 1;

    AnimateFloat(&anim.LeftT, *mode == 0 ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    AnimateFloat(&anim.RightT, *mode == 1 ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    // The chosen half's text fades to the frame colour over its accent fill, while the other half
    // keeps the text colour.
    AnimateColor(&anim.LeftColor, *mode == 0 ? frame : text, kSpeedGlide);
    AnimateColor(&anim.RightColor, *mode == 1 ? frame : text, kSpeedGlide);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    DrawModeHalf(dl, left, anim.LeftT, anim.LeftColor, "Toggle");
    DrawModeHalf(dl, right, anim.RightT, anim.RightColor, "Hold");
    return item;
}
