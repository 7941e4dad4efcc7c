#include "sliders.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "animate.h"
#include "draw_shapes.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "round_half_away.h"
#include "slider_values.h"
#include "value_format.h"
#include "widget_anim_map.h"

ImVec4 AccentShade(const ImVec4& accent)
{
    float h = 0, s = 0, v = 0;
    ImGui::ColorConvertRGBtoHSV(accent.x, accent.y, accent.z, h, s, v);
    float r = 0, g = 0, b = 0;
    ImGui::ColorConvertHSVtoRGB(h, s, ImMax(v - 0.6f, 0.0f), r, g, b);
    return ImVec4(r, g, b, 1);
}

namespace {

// The row's bottom strip that takes the press, and the knob's travel on it.
struct SliderTrack {
    ImRect Rect;
    float Radius = 0;  // knob centre's distance from either end at min and max
    float Usable = 0;  // the centre's travel: the width less one knob
    bool Held = false;
};

SliderTrack HoldTrack(KitItem& item)
{
    const float d = KitMetric(KitMetric_SliderTrackHeight);
    SliderTrack track;
    track.Rect = ImRect(ImVec2(item.Bb.Min.x, item.Bb.Max.y - d), item.Bb.Max);
    track.Radius = d / 2;
    track.Usable = track.Rect.GetWidth() - d;
    bool hovered = false;
    ImGui::ButtonBehavior(track.Rect, item.Id, &hovered, &track.Held, 0);
    item.Clicked = track.Held;
    return track;
}

// The track fraction under the mouse while the press moves a value: only on
// a track with room to move and limits that leave a range, and never from a
// mouse that has left (its position is then no place on the track).
bool DragFraction(const SliderTrack& track, bool range_usable, double* t)
{
    if (!track.Held || !range_usable || !ImGui::IsMousePosValid())
        return false;
    return SliderMouseFraction(ImGui::GetIO().MousePos.x, track.Rect.Min.x, track.Radius, track.Usable, t);
}

void DrawTrack(ImDrawList* dl, SliderMemos& memos, const SliderTrack& track, float fill_from_x, float fill_to_x)
{
    const KitColorTable& colors = *gKitColorTable;
    const float inset = KitMetric(KitMetric_SliderTrackInset);
    const float rounding = track.Rect.GetHeight() / 2;
    const ImVec2 a(track.Rect.Min.x, track.Rect.Min.y + inset);
    const ImVec2 b(track.Rect.Max.x, track.Rect.Max.y - inset);
    MemoRectFilled(dl, memos.Track, a, b, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1), rounding,
                   ImDrawFlags_RoundCornersAll);
    MemoRect(dl, memos.Outline, a, b, ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding,
             ImDrawFlags_RoundCornersAll, RoundHalfAway(gKitState->Scale));
    const ImU32 accent = ColorWithGlobalAlpha(colors[KitColor_Accent], 1);
    const ImU32 shade = ColorWithGlobalAlpha(AccentShade(colors[KitColor_Accent]), 1);
    MemoRectFilledMultiColorRounded(dl, memos.Fill, ImVec2(fill_from_x, a.y), ImVec2(fill_to_x, b.y), accent, shade,
                                    shade, accent, rounding, ImDrawFlags_RoundCornersAll);
}

void DrawKnob(ImDrawList* dl, DrawMemo& memo, const SliderTrack& track, float x)
{
    const float radius = RoundHalfAway(KitMetricBase(KitMetric_SliderTrackHeight) * 0.5f * gKitState->Scale);
    const ImVec2 centre(track.Rect.Min.x + x, track.Rect.GetCenter().y);
    MemoCircleFilled(dl, memo, centre, radius, ColorWithGlobalAlpha((*gKitColorTable)[KitColor_Text], 1), 30);
}

// The label at the top left and the value at the top right of the strip above
// the track, both starting a little above the item.
void DrawTexts(ImDrawList* dl, SliderMemos& memos, const KitItem& item, const SliderTrack& track,
               std::string_view label, const char* value_text, const char* value_end)
{
    const KitColorTable& colors = *gKitColorTable;
    ImFont* font = GetInterfaceFont(InterfaceFont_Text);
    const ImVec2 a(item.Bb.Min.x, item.Bb.Min.y - RoundHalfAway(3 * gKitState->Scale));
    const ImVec2 b(track.Rect.Max.x, track.Rect.Min.y);
    MemoTextClipped(dl, memos.Label, font, a, b, ColorWithGlobalAlpha(colors[KitColor_TextDim], 1), label.data(),
                    KitLabelEnd(label), ImVec2(0, 0));
    MemoTextClipped(dl, memos.Value, font, a, b, ColorWithGlobalAlpha(colors[KitColor_Text], 1), value_text, value_end,
                    ImVec2(1, 0));
}

std::uint32_t ValueBits(float v)
{
    return std::bit_cast<std::uint32_t>(v);
}

std::uint32_t ValueBits(int32_t v)
{
    return static_cast<std::uint32_t>(v);
}

// The whole format, terminator included, against the kept one.
bool SameFormat(const char (&kept)[16], const char* format)
{
    for (size_t i = 0; i < sizeof(kept); i++) {
        if (kept[i] != format[i])
            return false;
        if (format[i] == '\0')
            return true;
    }
    return false;
}

// Whether the text in the cache is what printing `values` (one, or a range's
// two) with the format would give now: printf's output for these formats
// follows only the value, the format and the decimal point.
template <class V>
bool KeptValueText(const SliderValueText& kept, const char* format, const V* values, int count, char point)
{
    if (!kept.Valid || kept.Point != point || !SameFormat(kept.Format, format))
        return false;
    for (int i = 0; i < count; i++)
        if (kept.Values[i] != ValueBits(values[i]))
            return false;
    return true;
}

// Notes what the cache's text was made from; a format too long to keep
// leaves it unused.
template <class V>
void KeepValueText(SliderValueText& kept, const char* format, const V* values, int count, char point, int length)
{
    const size_t format_length = std::strlen(format);
    kept.Valid = format_length < sizeof(kept.Format);
    if (!kept.Valid)
        return;
    std::memcpy(kept.Format, format, format_length + 1);
    for (int i = 0; i < count; i++)
        kept.Values[i] = ValueBits(values[i]);
    kept.Point = point;
    kept.Length = length;
}

char DecimalPoint()
{
    return *std::localeconv()->decimal_point;
}

// One value printed with the format, into a buffer of a single value's size.
template <class V>
const char* SingleValueText(SliderValueText& kept, const char* format, V value, int* length)
{
    const char point = DecimalPoint();
    if (!KeptValueText(kept, format, &value, 1, point)) {
        const int written = FormatValue(kept.Text, kValueTextSize, format, value);
        KeepValueText(kept, format, &value, 1, point, written);
        *length = written;
        return kept.Text;
    }
    *length = kept.Length;
    return kept.Text;
}

// A range's two values, each printed with the format, joined by ", ".
template <class V>
const char* RangeValueText(SliderValueText& kept, const char* format, V lo, V hi, int* length)
{
    const char point = DecimalPoint();
    const V values[2] = {lo, hi};
    if (KeptValueText(kept, format, values, 2, point)) {
        *length = kept.Length;
        return kept.Text;
    }
    char lo_text[kValueTextSize];
    char hi_text[kValueTextSize];
    FormatValue(lo_text, sizeof(lo_text), format, lo);
    FormatValue(hi_text, sizeof(hi_text), format, hi);
    const int written = std::snprintf(kept.Text, sizeof(kept.Text), "%s, %s", lo_text, hi_text);
    *length = written > 0 ? written : 0;  // the buffer holds both halves whole
    KeepValueText(kept, format, values, 2, point, *length);
    return kept.Text;
}

// While the view fades in from nothing the knobs wait at the left end, so
// they slide into place again.
bool EntranceReplays()
{
    return gKitState->SectionAlpha == 0 || gKitState->PageAlpha == 0;
}

KitItem BeginSliderItem(std::string_view label)
{
    return BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, KitMetric(KitMetric_SliderHeight)));
}

template <class V>
KitItem SingleSlider(std::string_view label, V* value, V min, V max, std::string_view format)
{
    KitItem item = BeginSliderItem(label);
    SliderAnim<V>& anim = FindAnimRecord<SliderAnim<V>>(item.Id);
    const SliderTrack track = HoldTrack(item);

    const float target = SliderKnobOffset(*value, min, max, track.Usable, track.Radius);
    double t = 0;
    if (DragFraction(track, SliderRangeUsable(min, max), &t))
        *value = SliderValueAt(t, min, max);
    AnimateFloat(&anim.KnobX, target, kSpeedFollow, AnimateMode_Lerp);
    anim.Shown = SliderCountToward(anim.Shown, *value, AnimStep(kSpeedCount));

    int length = 0;
    const char* text = SingleValueText(anim.Memos.ValueText, format.data(), anim.Shown, &length);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    DrawTrack(dl, anim.Memos, track, track.Rect.Min.x, track.Rect.Min.x + anim.KnobX);
    DrawKnob(dl, anim.Memos.Knobs[0], track, anim.KnobX);
    DrawTexts(dl, anim.Memos, item, track, label, text, text + length);

    if (EntranceReplays())
        anim.KnobX = 0;
    return item;
}

template <class V>
KitItem RangeSlider(std::string_view label, V* lo, V* hi, V min, V max, V min_gap, std::string_view format)
{
    KitItem item = BeginSliderItem(label);
    RangeSliderAnim<V>& anim = FindAnimRecord<RangeSliderAnim<V>>(item.Id);
    const SliderTrack track = HoldTrack(item);

    const float lo_target = SliderKnobOffset(*lo, min, max, track.Usable, track.Radius);
    const float hi_target = SliderKnobOffset(*hi, min, max, track.Usable, track.Radius);
    if (!track.Held) {
        anim.DragLo = false;
        anim.DragHi = false;
    } else if (ImGui::IsMousePosValid()) {
        ChooseRangeHandle(ImGui::GetIO().MousePos.x, track.Rect.Min.x + anim.LoX, track.Rect.Min.x + anim.HiX,
                          &anim.DragLo, &anim.DragHi);
    }
    double t = 0;
    if (DragFraction(track, SliderRangeUsable(min, max), &t)) {
        const V v = SliderValueAt(t, min, max);
        if (anim.DragLo)
            *lo = RangeDragLo(v, *hi, min, max, min_gap);
        if (anim.DragHi)
            *hi = RangeDragHi(v, *lo, min, max, min_gap);
    }
    AnimateFloat(&anim.LoX, lo_target, kSpeedFollow, AnimateMode_Lerp);
    AnimateFloat(&anim.HiX, hi_target, kSpeedFollow, AnimateMode_Lerp);
    const float k = AnimStep(kSpeedCount);
    anim.ShownLo = SliderCountToward(anim.ShownLo, *lo, k);
    anim.ShownHi = SliderCountToward(anim.ShownHi, *hi, k);

    int length = 0;
    const char* text = RangeValueText(anim.Memos.ValueText, format.data(), anim.ShownLo, anim.ShownHi, &length);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float left = track.Rect.Min.x;
    DrawTrack(dl, anim.Memos, track, left + anim.LoX, left + anim.HiX);
    DrawKnob(dl, anim.Memos.Knobs[0], track, anim.LoX);
    DrawKnob(dl, anim.Memos.Knobs[1], track, anim.HiX);
    DrawTexts(dl, anim.Memos, item, track, label, text, text + length);

    if (EntranceReplays()) {
        anim.LoX = 0;
        anim.HiX = 0;
    }
    return item;
}

}  // namespace

KitItem KitSliderInt(std::string_view label, int32_t* value, int32_t min, int32_t max, std::string_view format)
{
    return SingleSlider(label, value, min, max, format);
}

KitItem KitSliderFloat(std::string_view label, float* value, float min, float max, std::string_view format)
{
    return SingleSlider(label, value, min, max, format);
}

KitItem RangeSliderInt(std::string_view label, int32_t* lo, int32_t* hi, int32_t min, int32_t max, int32_t min_gap,
                       std::string_view format)
{
    return RangeSlider(label, lo, hi, min, max, min_gap, format);
}

KitItem RangeSliderFloat(std::string_view label, float* lo, float* hi, float min, float max, float min_gap,
                         std::string_view format)
{
    return RangeSlider(label, lo, hi, min, max, min_gap, format);
}
