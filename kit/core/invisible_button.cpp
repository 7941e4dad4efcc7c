#include "invisible_button.h"

#include "kit_layout.h"

// The library's invisible button asserts on a zero size; the kit's takes a
// zero component as zero.
bool KitInvisibleButton(const char* str_id, const ImVec2& size)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return false;
    const ImGuiID id = window->GetID(str_id);
    ImRect area;
    if (!KitPlaceItem(ImGui::CalcItemSize(size, 0.0f, 0.0f), id, &area))
        return false;
    return ImGui::ButtonBehavior(area, id, nullptr, nullptr, ImGuiButtonFlags_None);
}
