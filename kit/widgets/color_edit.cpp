#include "color_edit.h"

#include <cmath>

#include "animate.h"
#include "color_buttons.h"
#include "color_fields.h"
#include "derived_name.h"
#include "draw_shapes.h"
#include "interface_fonts.h"
#include "invisible_button.h"
#include "kit_colors.h"
#include "kit_item.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "kit_window.h"
#include "popup_names.h"
#include "popup_window.h"
#include "round_half_away.h"
#include "screen_pixel.h"
#include "widget_anim_map.h"

namespace {

constexpr ImDrawFlags kLeftCorners = ImDrawFlags_RoundCornersTopLeft | ImDrawFlags_RoundCornersBottomLeft;
constexpr ImDrawFlags kRightCorners = ImDrawFlags_RoundCornersTopRight | ImDrawFlags_RoundCornersBottomRight;
static_assert(ImDrawFlags_RoundCornersTop == 0x30 && kLeftCorners == 0x50 && kRightCorners == 0xA0 &&
              ImDrawFlags_RoundCornersNone == 0x100);

// Sizes at scale 1 that no metric holds.
constexpr float kHueBarRounding = 10;
constexpr float kBarsGapBelow = 14;      // from the hue bar to what follows it
constexpr float kMarkerShadow = 15;
constexpr float kChannelWidth = 43;      // three channels
constexpr float kChannelWidthAlpha = 32; // four channels
constexpr float kHexWidth = 131;         // as wide as either row of channels
constexpr float kDividerHalfHeight = 4;
constexpr float kFieldGap = 1;           // between channel fields

// The hue bar's colours, red round to red.
constexpr ImVec4 kHueStops[7] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1},
                                 {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}};

constexpr const char* kChannelLabels[4] = {"r_col", "g_col", "b_col", "a_col"};

ImU32 Opaque(const ImVec4& rgb)
{
    return ColorWithGlobalAlpha(ImVec4(rgb.x, rgb.y, rgb.z, 1), 1);
}

// Where the mouse lies along a span of `length` from `start`, 0..1; false
// (nothing changes) when the span has no length to drag along.
bool DragFraction(float mouse, float start, float length, float* out)
{
    if (!(length > 0))
        return false;
    *out = ImClamp((mouse - start) / length, 0.0f, 1.0f);
    return true;
}

// The last item is held by a press of the mouse. A key press holds the
// square or a bar as well, but has no point to take a colour from.
bool HeldByMouse()
{
    return ImGui::IsItemActive() && GImGui->ActiveIdSource == ImGuiInputSource_Mouse;
}

ImRect LastItemRect()
{
    return ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

void DrawHeader(ColorEditMemos& memos, ImGuiWindow* popup, std::string_view label)
{
    const KitColorTable& colors = *gKitColorTable;
    const float s = gKitState->Scale;
    KitDummy(ImVec2(ImGui::GetContentRegionAvail().x,
                    KitScaled(KitMetricBase(KitMetric_ColorPopupHeaderHeight) -
                           KitMetricBase(KitMetric_ColorPopupSpacingY))));
    ImDrawList* dl = popup->DrawList;
    const ImVec2 pos = popup->Pos;
    const float strip = KitMetric(KitMetric_ColorPopupHeaderHeight);
    const float right = pos.x + popup->Size.x;
    MemoRectFilled(dl, memos.HeaderFill, pos, ImVec2(right, pos.y + strip),
                   ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), KitMetric(KitMetric_ColorPopupRounding),
                   ImDrawFlags_RoundCornersTop);
    MemoLine(dl, memos.HeaderLine, ImVec2(pos.x, pos.y + KitScaled(KitMetricBase(KitMetric_ColorPopupHeaderHeight) - 1)),
             ImVec2(right, pos.y + strip - 1), ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), RoundHalfAway(s));
    MemoTextClipped(dl, memos.HeaderText, GetInterfaceFont(InterfaceFont_Text),
                    ImVec2(pos.x + KitMetric(KitMetric_ColorPopupPaddingX), pos.y), ImVec2(right, pos.y + strip),
                    ColorWithGlobalAlpha(colors[KitColor_Text], 1), label.data(), KitLabelEnd(label),
                    ImVec2(0, 0.5f));
}

// The saturation/value square over the pure hue, with its marker.
void SvSquare(ColorEditAnim& anim, const ImVec4& hue, bool* edited)
{
    const float s = gKitState->Scale;
    const float w = ImGui::GetContentRegionAvail().x;
    KitInvisibleButton("sv_rect", ImVec2(w, w));
    const ImRect r = LastItemRect();
    const float d = KitMetric(KitMetric_ColorMarkerSize);
    const ImVec2 m = ImGui::GetIO().MousePos;
    if (HeldByMouse()) {
        float sat = anim.S, value = anim.V;
        if (DragFraction(m.x, r.Min.x + d * 0.5f, r.GetWidth() - d, &sat) &&
            DragFraction(m.y, r.Min.y + d * 0.5f, r.GetHeight() - d, &value)) {
            anim.S = sat;
            anim.V = 1 - value;
            *edited = true;
        }
    }
    AnimateFloat(&anim.SvX, (r.GetWidth() - d) * anim.S + d * 0.5f, kSpeedFollow, AnimateMode_Lerp);
    AnimateFloat(&anim.SvY, (r.GetHeight() - d) * (1 - anim.V) + d * 0.5f, kSpeedFollow, AnimateMode_Lerp);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImU32 white = Opaque(ImVec4(1, 1, 1, 1)), pure = Opaque(hue);
    const ImU32 clear = ColorWithGlobalAlpha(ImVec4(0, 0, 0, 0), 1), black = Opaque(ImVec4(0, 0, 0, 1));
    ColorEditMemos& memos = anim.Memos;
    MemoRectFilledMultiColorRounded(dl, memos.Square[0], r.Min, r.Max, white, pure, pure, white,
                                    KitMetric(KitMetric_SmallFrameRounding), 0);
    MemoRectFilledMultiColorRounded(dl, memos.Square[1], r.Min, r.Max, clear, clear, black, black,
                                    KitScaled(KitMetricBase(KitMetric_SmallFrameRounding) - 1), 0);

    // A soft dark band round the marker, its inside clear, then the ring.
    const ImVec2 c(r.Min.x + anim.SvX, r.Min.y + anim.SvY);
    const float q = KitScaled(KitMetricBase(KitMetric_ColorMarkerSize) * 0.5f);
    dl->PathArcToFast(c, q, 0, 11);
    MemoConvexPolyShadow(dl, memos.MarkerShadow, dl->_Path.Data, dl->_Path.Size, black, KitScaled(kMarkerShadow),
                         ImVec2(0, 0));
    dl->PathClear();
    MemoCircle(dl, memos.MarkerRing, c, q, ColorWithGlobalAlpha((*gKitColorTable)[KitColor_Text], 1), 30,
               RoundHalfAway(s));
}

// A bar's handle at `x` from its left end.
void DrawBarHandle(ImDrawList* dl, DrawMemo& memo, const ImRect& bar, float x)
{
    const float half = KitScaled(KitMetricBase(KitMetric_ColorBarHandleWidth) * 0.5f);
    MemoRectFilled(dl, memo, ImVec2(bar.Min.x + x - half, bar.Min.y), ImVec2(bar.Min.x + x + half, bar.Max.y),
                   ColorWithGlobalAlpha((*gKitColorTable)[KitColor_Text], 1), half, ImDrawFlags_RoundCornersAll);
}

// The hue bar and, for a colour with alpha, the alpha bar, stacked in a group.
void Bars(ColorEditAnim& anim, ImVec4* rgba, bool has_alpha, const ImVec4& hue, bool* edited)
{
    const ImVec2 size(KitMetric(KitMetric_ColorBarWidth), KitMetric(KitMetric_ColorBarHeight));
    const float h = KitMetric(KitMetric_ColorBarHandleWidth);
    const float inset = KitMetric(KitMetric_ColorBarInset);
    const float mouse_x = ImGui::GetIO().MousePos.x;
    ImDrawList* dl = ImGui::GetWindowDrawList();

    ImGui::BeginGroup();
    if (!has_alpha)  // the one bar beside the middle of the picker button
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() +
                         KitScaled(KitMetricBase(KitMetric_ColorButtonHeight) * 0.5f -
                                (KitMetricBase(KitMetric_ColorBarHeight) -
                                 2 * KitMetricBase(KitMetric_ColorBarInset)) *
                                    0.5f));

    KitInvisibleButton("hue_bar", size);
    const ImRect hue_bar = LastItemRect();
    if (HeldByMouse() && DragFraction(mouse_x, hue_bar.Min.x + h * 0.5f, hue_bar.GetWidth() - h, &anim.H))
        *edited = true;
    AnimateFloat(&anim.HueX, (hue_bar.GetWidth() - h) * anim.H + h * 0.5f, kSpeedFollow, AnimateMode_Lerp);
    const float sixth = hue_bar.GetWidth() / 6;
    const float rounding = KitScaled(kHueBarRounding);
    for (int i = 0; i < 6; i++) {
        const ImDrawFlags corners = i == 0 ? kLeftCorners : i == 5 ? kRightCorners : ImDrawFlags_RoundCornersNone;
        const ImU32 left = Opaque(kHueStops[i]), right = Opaque(kHueStops[i + 1]);
        MemoRectFilledMultiColorRounded(
            dl, anim.Memos.Hue[i],
            ImVec2(hue_bar.Min.x + RoundHalfAway(sixth * static_cast<float>(i)), hue_bar.Min.y + inset),
            ImVec2(hue_bar.Min.x + RoundHalfAway(sixth * static_cast<float>(i + 1)), hue_bar.Max.y - inset), left,
            right, right, left, rounding, corners);
    }
    DrawBarHandle(dl, anim.Memos.HueHandle, hue_bar, anim.HueX);
    SetCursorScreenY(hue_bar.Max.y + KitScaled(kBarsGapBelow));

    if (has_alpha) {
        KitInvisibleButton("alpha_bar", size);
        const ImRect bar = LastItemRect();
        if (HeldByMouse())
            DragFraction(mouse_x, bar.Min.x + h * 0.5f, bar.GetWidth() - h, &rgba->w);
        AnimateFloat(&anim.AlphaX, (bar.GetWidth() - h) * rgba->w + h * 0.5f, kSpeedFollow, AnimateMode_Lerp);
        const ImU32 black = Opaque(ImVec4(0, 0, 0, 1)), pure = Opaque(hue);
        MemoRectFilledMultiColorRounded(dl, anim.Memos.Alpha, ImVec2(bar.Min.x, bar.Min.y + inset),
                                        ImVec2(bar.Max.x, bar.Max.y - inset), black, pure, pure, black,
                                        KitMetric(KitMetric_ColorPopupRounding), 0);
        DrawBarHandle(dl, anim.Memos.AlphaHandle, bar, anim.AlphaX);
    }
    KitEndGroup();
}

// The picker: the button arms it; the next left click outside the window
// takes the screen's colour under the mouse, alpha kept.
void Picker(ColorEditAnim& anim, ImVec4* rgba, ImGuiWindow* popup)
{
    if (IconToggleButton("##picker", anim.Eyedropper).Clicked)
        anim.Eyedropper = true;
    if (!anim.Eyedropper || !ImGui::IsMouseClicked(ImGuiMouseButton_Left, false))
        return;
    const ImVec2 m = ImGui::GetIO().MousePos;
    // No position to read at: stay armed for the next click.
    if (!ImGui::IsMousePosValid(&m))
        return;
    if (ImRect(popup->Pos, popup->Pos + popup->Size).Contains(m))
        return;
    const uint32_t pixel = ReadScreenPixel(static_cast<int>(ImClamp(m.x, -1e9f, 1e9f)),
                                           static_cast<int>(ImClamp(m.y, -1e9f, 1e9f)));
    // A failed read is no colour: keep the one there was.
    if (pixel != kScreenPixelUnreadable) {
        rgba->x = static_cast<float>(pixel & 0xFF) / 255.0f;
        rgba->y = static_cast<float>((pixel >> 8) & 0xFF) / 255.0f;
        rgba->z = static_cast<float>((pixel >> 16) & 0xFF) / 255.0f;
    }
    anim.Eyedropper = false;
}

// The channel fields or the hexadecimal field, in a box drawn from this
// row's own corner and size.
void Fields(ColorEditAnim& anim, ImVec4* rgba, bool has_alpha)
{
    const KitColorTable& colors = *gKitColorTable;
    const float gap = KitScaled(kFieldGap);
    const int count = has_alpha ? 4 : 3;
    const float width = KitScaled(has_alpha ? kChannelWidthAlpha : kChannelWidth);
    const bool rgb = anim.Mode == ColorEditMode_Rgb;
    const float row_width = rgb ? static_cast<float>(count) * width + static_cast<float>(count - 1) * gap
                                : KitScaled(kHexWidth);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const ImVec2 row_end = row + ImVec2(row_width, KitMetric(KitMetric_ColorButtonHeight));
    const float rounding = KitMetric(KitMetric_SmallFrameRounding);
    MemoRectFilled(dl, anim.Memos.FieldsFill, row, row_end, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding,
                   0);
    MemoRect(dl, anim.Memos.FieldsOutline, row, row_end, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1),
             rounding, 0, gap);

    if (!rgb) {
        HexColorField(rgba, has_alpha, KitScaled(kHexWidth));
        return;
    }
    float* channels[4] = {&rgba->x, &rgba->y, &rgba->z, &rgba->w};
    for (int i = 0; i < count; i++) {
        const float scale = i == 3 ? 100.0f : 255.0f;
        char text[kChannelTextSize];
        FormatChannel(*channels[i], scale, text);
        const KitItem field = ChannelField(kChannelLabels[i], text, width);
        // Read back every frame of an edit; a text that is no number yet keeps the channel.
        if (field.Clicked)
            ParseChannel(text, scale, channels[i]);
        if (i == count - 1) {
            anim.FieldsMax = field.Bb.Max;
            break;
        }
        KitSameLine(0, gap);
        const float cy = field.Bb.GetCenter().y;
        const float half = KitScaled(kDividerHalfHeight);
        DrawRectFilled(dl, ImVec2(field.Bb.Max.x, cy - half), ImVec2(field.Bb.Max.x + gap, cy + half),
                       ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), 0, 0);
    }
}

void DrawWindow(ColorEditAnim& anim, std::string_view label, ImVec4* rgba, bool has_alpha, const ImRect& swatch_rect,
                bool* edited)
{
    static constexpr PopupWindowMetrics kMetrics{KitMetric_ColorPopupWidth,    KitMetric_ColorPopupRounding,
                                                 KitMetric_ColorPopupPaddingX, KitMetric_ColorPopupPaddingY,
                                                 KitMetric_ColorPopupSpacingX, KitMetric_ColorPopupSpacingY};
    const DerivedName name(kColorEditPopupName, label.data());
    anim.PopupHovered = BeginPopupWindow(name.c_str(), kMetrics, anim.OpenT, swatch_rect.GetCenter().x,
                                         swatch_rect.Max.y + KitScaled(anim.Slide));
    ImGuiWindow* popup = ImGui::GetCurrentWindow();

    DrawHeader(anim.Memos, popup, label);
    // The pure hue as it was before this frame's drags.
    ImVec4 hue(0, 0, 0, 1);
    ImGui::ColorConvertHSVtoRGB(anim.H, 1, 1, hue.x, hue.y, hue.z);
    SvSquare(anim, hue, edited);
    Bars(anim, rgba, has_alpha, hue, edited);
    KitSameLine(0, -1);
    Picker(anim, rgba, popup);
    Fields(anim, rgba, has_alpha);
    KitSameLine(0, -1);
    // The button names the mode shown.
    if (TextButton(anim.Mode == ColorEditMode_Rgb ? "RGB" : "HEX").Clicked)
        anim.Mode = anim.Mode == ColorEditMode_Rgb ? ColorEditMode_Hex : ColorEditMode_Rgb;
    EndPopupWindow();
}

}  // namespace

void ColorEditPopup(std::string_view label, ImVec4* rgba, bool has_alpha, const ImRect& swatch_rect,
                    const ImRect& click_rect, bool* edited)
{
    ColorEditAnim& anim = FindAnimRecord<ColorEditAnim>(ImGui::GetID(label.data()));
    // A host that stopped drawing the swatch (the search panel closed under
    // an armed picker, the results changed) took the editor with it: it
    // comes back closed and disarmed, not open again when the host next
    // draws it.
    const int frame = ImGui::GetFrameCount();
    if (anim.CalledFrame != frame && anim.CalledFrame != frame - 1) {
        anim.Open = anim.PopupHovered = anim.Eyedropper = false;
        anim.OpenT = anim.Slide = 0;
    }
    anim.CalledFrame = frame;

    // A click on the swatch toggles; another click closes, unless it fell on
    // the window as last drawn or the picker waits for it.
    const bool any_click =
        ImGui::IsMouseClicked(ImGuiMouseButton_Left, false) || ImGui::IsMouseClicked(ImGuiMouseButton_Right, false);
    if (KitClicked(MouseInRect(click_rect)))
        anim.Open = !anim.Open;
    else if (anim.Open && any_click && !anim.PopupHovered && !anim.Eyedropper)
        anim.Open = false;
    AnimateFloat(&anim.OpenT, anim.Open ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    // The slide is in pixels at any scale.
    AnimateFloat(&anim.Slide, anim.Open ? KitMetricBase(KitMetric_ColorPopupSlide) : 0.0f, kSpeedEase,
                 AnimateMode_Lerp);

    MemoTextClipped(ImGui::GetWindowDrawList(), anim.Memos.Swatch, GetInterfaceFont(InterfaceFont_Icon),
                    swatch_rect.Min, swatch_rect.Max, ColorWithGlobalAlpha(*rgba, 1), "P", nullptr,
                    ImVec2(0.5f, 0.5f));

    ImGui::ColorConvertRGBtoHSV(rgba->x, rgba->y, rgba->z, anim.H, anim.S, anim.V);
    if (anim.OpenT >= 0.01f)
        DrawWindow(anim, label, rgba, has_alpha, swatch_rect, edited);

    // Never quite 0 or 1, so a grey reached by dragging keeps its hue.
    anim.H = ImClamp(anim.H, 0.001f, 0.999f);
    anim.S = ImClamp(anim.S, 0.001f, 0.999f);
    anim.V = ImClamp(anim.V, 0.001f, 0.999f);
    if (*edited) {
        ImGui::ColorConvertHSVtoRGB(anim.H, anim.S, anim.V, rgba->x, rgba->y, rgba->z);
        *edited = false;
    }
}
