#include "popup_window.h"

#include "draw_shapes.h"
#include "imgui_internal.h"
#include "kit_colors.h"
#include "kit_layout.h"
#include "kit_state.h"
#include "kit_style.h"
#include "kit_window.h"
#include "round_half_away.h"

// FocusPopupWindow stands in for FocusWindow's reordering of the windows
// while another window's item is active: on an upgrade, re-check that
// FocusWindow still moves the keyboard focus, clears such an item and brings
// the root window to both fronts, and nothing more.
static_assert(IMGUI_VERSION_NUM == 19010);

namespace {

constexpr ImGuiWindowFlags kPopupWindowFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_Tooltip |
    ImGuiWindowFlags_AlwaysUseWindowPadding;
static_assert(kPopupWindowFlags == 0x4200117B);

constexpr int kPushedVars = 5;
constexpr int kPushedColors = 2;

}  // namespace

bool BeginPopupWindow(const char* name, const PopupWindowMetrics& metrics, float alpha, float centre_x, float top)
{
    const KitColorTable& colors = *gKitColorTable;
    KitPushStyleVar(KitStyleVar_Alpha, alpha);
    KitPushStyleVar(KitStyleVar_WindowRounding, KitMetric(metrics.Rounding));
    KitPushStyleVar(KitStyleVar_PopupBorderSize, RoundHalfAway(gKitState->Scale));
    KitPushStyleVar(KitStyleVar_WindowPadding, ImVec2(KitMetric(metrics.PaddingX), KitMetric(metrics.PaddingY)));
    KitPushStyleVar(KitStyleVar_ItemSpacing, ImVec2(KitMetric(metrics.SpacingX), KitMetric(metrics.SpacingY)));
    KitPushStyleColor(ImGuiCol_PopupBg, ColorWithGlobalAlpha(colors[KitColor_PopupBg], 1));
    KitPushStyleColor(ImGuiCol_Border, ColorWithGlobalAlpha(colors[KitColor_Border], 1));

    const float half_width = KitScaled(KitMetricBase(metrics.Width) * 0.5f);
    ImGui::SetNextWindowPos(ImVec2(centre_x - half_width, top), ImGuiCond_Always, ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(KitMetric(metrics.Width), 0));
    KitBegin(name, nullptr, kPopupWindowFlags);
    FocusPopupWindow(ImGui::GetCurrentWindow());
    return ImGui::IsWindowHovered();
}

void FocusPopupWindow(ImGuiWindow* popup)
{
    // An item of another window being used (the search field edited, a
    // slider dragged) keeps the keyboard: the library's focus change would
    // end it, and navigation keys would act inside the popup. The popup
    // still comes to the front, where it is drawn and takes its clicks.
    const ImGuiContext& g = *GImGui;
    ImGuiWindow* root = popup->RootWindow;
    if (g.ActiveId != 0 && g.ActiveIdWindow != nullptr && g.ActiveIdWindow->RootWindow != root) {
        ImGui::BringWindowToFocusFront(root);
        ImGui::BringWindowToDisplayFront(root);
        return;
    }
    ImGui::FocusWindow(popup);
}

void EndPopupWindow()
{
    ImGui::End();
    KitPopStyleColor(kPushedColors);
    KitPopStyleVar(kPushedVars);
}
