/*
 * Runs and draws the kit's on/off switch row. KitCheckbox reserves a full-width item, gets or
 * creates its animation record, splits the row with SwitchRowRects into the track and the gear
 * box, and flips the value on a click outside that box. It then moves the knob, overlay and label
 * colour toward the new state, draws them through DrawSwitch when the item is visible, and hands
 * the gear box to the key-binding controls and to the kit state's ControlSlot. The record's draw
 * memos hold each shape as last drawn.
 */
#include "kit_checkbox.h"

#include <cmath>

#include "animate.h"
#include "checkbox_anim.h"
#include "draw_shapes.h"
#include "interface_fonts.h"
#include "keybind_window.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

// The track is anchored at the row's right edge. The gear box is one slot wide and sits one slot
// left of the track. For example, with a row of 0..300, a track width of 40 and a slot of 20 at
// scale 1, the track is 260..300 and the gear box is 220..240.
SwitchRects SwitchRowRects(const ImRect& row)
{
    // A row narrower than the track and the box squeezes them, never past
    // the row's left edge.
    const float left = row.Min.x;
    // An inverted row collapses to its left edge, so the rectangles get zero width instead of
    // negative width.
    const float right = ImMax(row.Max.x, left);
    const float track_min = ImMax(right - KitMetric(KitMetric_SwitchTrackWidth), left);
    const float slot = KitMetric(KitMetric_SwitchSlotWidth);
    const float gear_min =
        ImMax(track_min - RoundHalfAway(2 * KitMetricBase(KitMetric_SwitchSlotWidth) * gKitState->Scale), left);
    const float gear_max = ImMax(track_min - slot, left);
    return SwitchRects{ImRect(track_min, row.Min.y, right, row.Max.y), ImRect(gear_min, row.Min.y, gear_max, row.Max.y)};
}

// The track is drawn as a plain fill with an accent tint of alpha T * 0.15 on top, so a fully on
// switch shows a 15% tint. The knob's alpha is KnobAlpha + 0.15: 0.15 when off and 1.0 when on.
static void DrawSwitch(const KitItem& item, const SwitchRects& rects, CheckboxAnim& anim, std::string_view label)
{
    const KitColorTable& colors = *gKitColorTable;
    const float s = gKitState->Scale;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImRect& track = rects.Track;
    // Half the height as rounding gives the track semicircular ends.
    const float rounding = track.GetHeight() * 0.5f;
    MemoRectFilled(dl, anim.TrackMemo, track.Min, track.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1),
                   rounding, ImDrawFlags_RoundCornersAll);
    MemoRectFilled(dl, anim.OverlayMemo, track.Min, track.Max,
                   ColorWithGlobalAlpha(colors[KitColor_Accent], anim.T * 0.15f), rounding,
                   ImDrawFlags_RoundCornersAll);

    // Puts the knob's centre one radius plus one margin in from the track's left edge. KnobX then
    // slides it right from there.
    const float knob_offset =
        RoundHalfAway((KitMetricBase(KitMetric_SwitchKnobRadius) + KitMetricBase(KitMetric_SwitchKnobMargin)) * s);
    const ImVec2 knob(track.Min.x + knob_offset + anim.KnobX, (item.Bb.Min.y + item.Bb.Max.y) / 2);
    MemoCircleFilled(dl, anim.KnobMemo, knob, KitMetric(KitMetric_SwitchKnobRadius),
                     ColorWithGlobalAlpha(colors[KitColor_Accent], anim.KnobAlpha + 0.15f), 30);

    // The label is clipped at the track; a row with no room left of it shows none.
    const ImVec2 label_max(track.Min.x, item.Bb.Max.y);
    if (label_max.x > item.Bb.Min.x)
        MemoTextClipped(dl, anim.LabelMemo, GetInterfaceFont(InterfaceFont_Text), item.Bb.Min, label_max,
                        ColorWithGlobalAlpha(anim.LabelColor, 1), label.data(), KitLabelEnd(label),
                        ImVec2(0.0f, 0.5f));
}

KitItem KitCheckbox(std::string_view label, bool* value, bool keybind_enabled, KeyBind* bind)
{
    const KitColorTable& colors = *gKitColorTable;
    const ImVec4& dim = colors[KitColor_TextDim];
    KitItem item = BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_SwitchRowHeight)));
    // The lambda sets the record's starting state. Both colours begin dim, matching the off look,
    // so a switch that starts off does not fade in from a default colour.
    CheckboxAnim& anim = FindAnimRecordMade<CheckboxAnim>(item.Id, [&] {
        CheckboxAnim initial;
        initial.LabelColor = dim;
        initial.GearColor = dim;
        return initial;
    });
    const SwitchRects rects = SwitchRowRects(item.Bb);

    // The gear box never flips the switch, whether or not it shows a gear.
    item.Clicked = KitClicked(item.Hovered && !MouseInRect(rects.GearBox));
    if (item.Clicked)
        *value = !*value;

    const bool on = *value;
    const float s = gKitState->Scale;
    // Travel is the track width less the knob's diameter and both margins. For example, width 40,
    // radius 6 and margin 2 at scale 1 give 40 - 16 = 24. The ImMax below stops a track too narrow
    // for the knob from pushing it left of its start.
    const float travel = rects.Track.GetWidth() - (2 * KitMetricBase(KitMetric_SwitchKnobRadius) +
                                                   2 * KitMetricBase(KitMetric_SwitchKnobMargin)) * s;
    AnimateFloat(&anim.KnobX, on ? ImMax(travel, 0.0f) : 0.0f, kSpeedEase, AnimateMode_Lerp);
    AnimateColor(&anim.LabelColor, on ? colors[KitColor_Text] : dim, kSpeedEase);
    // T and KnobAlpha change linearly at the switch-on speed, while the knob position and label
    // colour ease.
    AnimateFloat(&anim.T, on ? 1.0f : 0.0f, kSpeedSwitchOn, AnimateMode_Linear);
    AnimateFloat(&anim.KnobAlpha, on ? 0.85f : 0.0f, kSpeedSwitchOn, AnimateMode_Linear);

    if (item.Visible)
        DrawSwitch(item, rects, anim, label);
    if (keybind_enabled)
        KeybindControls(anim, item.Id, rects.GearBox, bind);
    // Set on every call, whether or not a key binding is enabled.
    gKitState->ControlSlot = rects.GearBox;

    // While a section or page fade stands at 0 the switches replay their
    // entrance: they start from the off look and animate to their value.
    if (gKitState->SectionAlpha == 0 || gKitState->PageAlpha == 0) {
        // This runs after drawing, so this frame still shows the animated state. The next frame
        // starts again from off.
        anim.KnobX = 0;
        anim.T = 0;
        anim.KnobAlpha = 0;
        anim.LabelColor = dim;
    }
    return item;
}
