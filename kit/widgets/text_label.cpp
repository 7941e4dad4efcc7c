/*
 * Lays out one row of the available width and scaled height and draws the label clipped inside it;
 * the two public calls differ only in how the colour is made.
 */
#include "text_label.h"

#include <cmath>

#include "draw_shapes.h"
#include "draw_text.h"
#include "interface_fonts.h"
#include "kit_colors.h"
#include "kit_item.h"
#include "kit_layout.h"
#include "kit_state.h"
#include "round_half_away.h"

namespace {

// Scaled and rounded each frame: at scale 1.5 the row is 33 pixels tall.
constexpr float kTextLabelHeight = 22;  // at scale 1

void DrawLabelRow(std::string_view label, ImU32 color)
{
    const float height = RoundHalfAway(kTextLabelHeight * gKitState->Scale);
    const KitItem item = BeginKitItem(label, ImVec2(ImGui::GetContentRegionAvail().x, height));
    // Pivot (0, 0.5) keeps the text at the left edge and centred vertically in the item's box.
    DrawTextClipped(ImGui::GetWindowDrawList(), GetInterfaceFont(InterfaceFont_Text), item.Bb.Min,
                    item.Bb.Max, color, label.data(), KitLabelEnd(label), ImVec2(0.0f, 0.5f));
}

}  // namespace

void TextLabel(std::string_view label)
{
    DrawLabelRow(label, ColorWithGlobalAlpha((*gKitColorTable)[KitColor_Text], 1));
}

void TextLabelColored(std::string_view label, const ImVec4& color)
{
    DrawLabelRow(label, ImGui::ColorConvertFloat4ToU32(color));
}
