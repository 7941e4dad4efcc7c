#include "kit_layout.h"

#include "kit_style.h"

namespace {

// The library's layout calls read the line and item gaps from its own style;
// for the length of one call they read the kit's.
class LendItemSpacing {
public:
    LendItemSpacing() : saved_(ImGui::GetStyle().ItemSpacing) { ImGui::GetStyle().ItemSpacing = GetKitStyle().ItemSpacing; }
    ~LendItemSpacing() { ImGui::GetStyle().ItemSpacing = saved_; }
    LendItemSpacing(const LendItemSpacing&) = delete;
    LendItemSpacing& operator=(const LendItemSpacing&) = delete;

private:
    ImVec2 saved_;
};

}  // namespace

void KitSameLine(float offset_from_start_x, float spacing)
{
    const LendItemSpacing lend;
    ImGui::SameLine(offset_from_start_x, spacing);
}

void KitItemSize(const ImVec2& size, float text_baseline_y)
{
    const LendItemSpacing lend;
    ImGui::ItemSize(size, text_baseline_y);
}

void SetCursorScreenY(float y)
{
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, y));
}

bool KitPlaceItem(const ImVec2& size, ImGuiID id, ImRect* out_bb)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImRect bb(window->DC.CursorPos, window->DC.CursorPos + size);
    if (out_bb != nullptr)
        *out_bb = bb;
    KitItemSize(size, -1.0f);
    return ImGui::ItemAdd(bb, id);
}

void KitDummy(const ImVec2& size)
{
    const LendItemSpacing lend;
    ImGui::Dummy(size);
}

void KitEndGroup()
{
    // The library's group end lays the group out through its own item size.
    const LendItemSpacing lend;
    ImGui::EndGroup();
}

ImVec2 KitCalcTextSize(ImFont* font, const char* text, float wrap_width)
{
    ImGui::PushFont(font);
    // The whole string: no "##" cut.
    const ImVec2 size = ImGui::CalcTextSize(text, nullptr, false, wrap_width);
    ImGui::PopFont();
    return size;
}
