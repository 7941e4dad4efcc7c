#include "keybind_window.h"

#include <cmath>

#include "animate.h"
#include "draw_shapes.h"
#include "draw_text.h"
#include "interface_fonts.h"
#include "key_capture.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "kit_window.h"
#include "popup_names.h"
#include "popup_window.h"
#include "round_half_away.h"

namespace {

// The window hangs centred under the gear box, its height fitted to the two
// controls, and slides down from the row's bottom edge as it fades in.
void DrawKeybindWindow(CheckboxAnim& anim, ImGuiID row_id, const ImRect& gear_box, KeyBind* bind)
{
    static constexpr PopupWindowMetrics kMetrics{KitMetric_KeyPopupWidth,    KitMetric_KeyBoxRounding,
                                                 KitMetric_KeyPopupPaddingX, KitMetric_KeyPopupPaddingY,
                                                 KitMetric_KeyPopupSpacingX, KitMetric_KeyPopupSpacingY};
    char name[32];
    ImFormatString(name, sizeof(name), "%s%u", kKeybindPopupName, row_id);
    anim.PopupHovered =
        BeginPopupWindow(name, kMetrics, anim.PopupT, gear_box.GetCenter().x, gear_box.Max.y + anim.PopupSlide);
    KeySelectBox("key_select", &bind->Key);
    KeyModeSwitch("mode_select", &bind->Mode);
    EndPopupWindow();
}

}  // namespace

void KeybindControls(CheckboxAnim& anim, ImGuiID row_id, const ImRect& gear_box, KeyBind* bind)
{
    const KitColorTable& colors = *gKitColorTable;
    const bool over_gear = MouseInRect(gear_box);
    AnimateColor(&anim.GearColor, over_gear || anim.PopupT > 0 ? colors[KitColor_Text] : colors[KitColor_TextDim],
                 kSpeedEase);
    AnimateFloat(&anim.PopupT, anim.PopupOpen ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    // The slide is in pixels at any scale.
    AnimateFloat(&anim.PopupSlide, anim.PopupOpen ? KitMetricBase(KitMetric_KeyPopupSlide) : 0.0f, kSpeedEase,
                 AnimateMode_Lerp);

    if (gear_box.GetWidth() > 0)  // a row too narrow for the box leaves it empty
        DrawTextClipped(ImGui::GetWindowDrawList(), GetInterfaceFont(InterfaceFont_Icon), gear_box.Min,
                        gear_box.Max, ColorWithGlobalAlpha(anim.GearColor, 1), "N", nullptr, ImVec2(0.5f, 0.5f));

    // The window's hover state is the one it had when last drawn, so a click
    // on the open window never closes it and any other left click does.
    if (KitClicked(over_gear))
        anim.PopupOpen = !anim.PopupOpen;
    else if (anim.PopupOpen && ImGui::IsMouseClicked(ImGuiMouseButton_Left, false) && !anim.PopupHovered)
        anim.PopupOpen = false;

    if (anim.PopupT >= 0.01f)
        DrawKeybindWindow(anim, row_id, gear_box, bind);
}
