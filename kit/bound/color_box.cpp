#include "color_box.h"

#include <cmath>

#include "color_edit.h"
#include "derived_name.h"
#include "element_registry.h"
#include "kit_metrics.h"
#include "kit_state.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

void ColorBox(std::string_view label)
{
    // The key is the label's text up to its NUL.
    ColorElement* element = LookupElementAs<ColorElement>(*gElementRegistry, label.data());
    if (element == nullptr)
        return;
    const DerivedName box_name(element->Label.c_str(), "_colorbox");
    ColorBoxAnim& anim = FindAnimRecord<ColorBoxAnim>(ImGui::GetID(box_name.c_str()));
    ImRect& slot = gKitState->ControlSlot;
    const ImRect cell = slot;
    ColorEditPopup(element->Label, &element->Color, element->HasAlpha, cell, cell, &anim.Edited);

    // The next cell to the left, as wide as the switch's box.
    const float s = gKitState->Scale;
    slot.Min.x = cell.Min.x - RoundHalfAway(2 * KitMetricBase(KitMetric_SwitchSlotWidth) * s);
    slot.Max.x = cell.Min.x - KitMetric(KitMetric_SwitchSlotWidth);
}
