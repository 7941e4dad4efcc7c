#include "kit_behavior.h"

#include <cmath>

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
    if (s == 0.0f) {
        out_r = out_g = out_b = v;
        return;
    }
    h = std::fmod(h, 1.0f) / (60.0f / 360.0f);
    const int i = static_cast<int>(h);
    const float f = h - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: out_r = v; out_g = t; out_b = p; break;
    case 1: out_r = q; out_g = v; out_b = p; break;
    case 2: out_r = p; out_g = v; out_b = t; break;
    case 3: out_r = p; out_g = q; out_b = v; break;
    case 4: out_r = t; out_g = p; out_b = v; break;
    default: out_r = v; out_g = p; out_b = q; break;  // 5, and negative hues
    }
}

bool KitInvisibleButton(const char* str_id, const ImVec2& size_arg)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems)
        return false;
    const ImGuiID id = window->GetID(str_id);
    const ImVec2 size = ImGui::CalcItemSize(size_arg, 0.0f, 0.0f);
    const ImRect bb(window->DC.CursorPos, window->DC.CursorPos + size);
    KitItemSize(size, -1.0f);
    if (!ImGui::ItemAdd(bb, id))
        return false;
    return KitButtonBehavior(bb, id, nullptr, nullptr, 0);
}
