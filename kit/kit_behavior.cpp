/*
 * Routes kit items' mouse handling and HSV conversion straight to the library's functions, and
 * builds an invisible button on the kit's own item placement.
 */
#include "kit_behavior.h"

#include "kit_layout.h"

bool KitButtonBehavior(const ImRect& bb, ImGuiID id, bool* out_hovered, bool* out_held, ImGuiButtonFlags flags)
{
    return ImGui::ButtonBehavior(bb, id, out_hovered, out_held, flags);
}

bool KitItemHoverable(const ImRect& bb, ImGuiID id, ImGuiItemFlags item_flags)
{
    return ImGui::ItemHoverable(bb, id, item_flags);
}

void KitColorConvertHSVtoRGB(float h, float s, float v, float& out_r, float& out_g, float& out_b)
{
    ImGui::ColorConvertHSVtoRGB(h, s, v, out_r, out_g, out_b);
}

// The library's invisible button asserts on a zero size; the kit's takes a
// zero component as zero.
bool KitInvisibleButton(const char* str_id, const ImVec2& size)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return false;
    const ImGuiID id = window->GetID(str_id);
    ImRect area;
    // CalcItemSize with zero defaults keeps a zero component at zero instead of filling the
    // region; when KitPlaceItem returns false, the button reports not pressed.
    if (!KitPlaceItem(ImGui::CalcItemSize(size, 0.0f, 0.0f), id, &area))
        return false;
    // No hovered or held outputs are wanted; the result is ButtonBehavior's pressed flag.
    return KitButtonBehavior(area, id, nullptr, nullptr, ImGuiButtonFlags_None);
}
