#include "color_fields.h"

#include <cmath>

#include "draw_shapes.h"
#include "field_anim.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "kit_style.h"
#include "round_half_away.h"
#include "text_input.h"

// A channel field sits in the row's shared box and centres its number; the
// hexadecimal field frames itself and starts its text after a padding.
static KitItem ColorTextField(std::string_view label, char* buf, int buf_size, float width, bool framed)
{
    const KitColorTable& colors = *gKitColorTable;
    const float s = gKitState->Scale;
    // As the library's own text fields: Tab lands in the field and starts
    // an edit with its text selected, not just the keyboard focus.
    ImGui::PushItemFlag(ImGuiItemFlags_Inputable, true);
    KitItem item = BeginKitItem(label, ImVec2(width, KitMetric(KitMetric_ColorButtonHeight)));
    ImGui::PopItemFlag();
    FieldAnim& anim = FindFieldAnim(item.Id);
    item.Clicked = anim.Active;

    if (framed) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const float rounding = KitMetric(KitMetric_SmallFrameRounding);
        MemoRectFilled(dl, anim.FrameMemo, item.Bb.Min, item.Bb.Max, ColorWithGlobalAlpha(colors[KitColor_FrameBg], 1),
                       rounding, ImDrawFlags_RoundCornersAll);
        MemoRect(dl, anim.OutlineMemo, item.Bb.Min, item.Bb.Max,
                 ColorWithGlobalAlpha(colors[KitColor_FrameBorder], 1), rounding, 0, RoundHalfAway(s));
    }
    ImGui::PushFont(GetInterfaceFont(InterfaceFont_Text));
    KitPushStyleVar(KitStyleVar_FrameRounding, KitMetric(KitMetric_TextEditRounding));
    KitInputTextEx(label, {}, buf, buf_size, framed ? KitMetric(KitMetric_ColorPopupPaddingX) : 0.0f,
                   KitMetric(KitMetric_TextFieldPadding), ColorWithGlobalAlpha(colors[KitColor_Text], 1), !framed,
                   &item.Bb, &anim.Active, 0, nullptr, nullptr, false);
    KitPopStyleVar();
    ImGui::PopFont();
    return item;
}

KitItem ChannelField(std::string_view label, char (&buf)[kChannelTextSize], float width)
{
    return ColorTextField(label, buf, kChannelTextSize, width, false);
}

KitItem HexField(std::string_view label, char (&buf)[kHexTextSize], float width)
{
    return ColorTextField(label, buf, kHexTextSize, width, true);
}

bool HexColorField(ImVec4* rgba, bool has_alpha, float width)
{
    char text[kHexTextSize];
    FormatHexColor(*rgba, has_alpha, text);
    const KitItem field = HexField("#HEX", text, width);
    if (field.Clicked)
        *rgba = ParseHexColor(text, has_alpha);
    return field.Clicked;
}
