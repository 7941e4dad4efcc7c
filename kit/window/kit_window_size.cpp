// Window sizing by the kit's rules: the library's auto-fit, with a minimum of
// 1 x 1 for windows that size themselves and for children (the library keeps
// at least 4 x 4, and a height floor for rounded windows).
#include <cfloat>

#include "kit_style.h"
#include "kit_window.h"
#include "kit_window_parts.h"

namespace {

ImVec2 KitWindowMinSize(const ImGuiWindow* window)
{
    const KitStyle& style = GetKitStyle();
    const ImGuiWindowFlags flags = window->Flags;
    if ((flags & ImGuiWindowFlags_ChildWindow) && !(flags & ImGuiWindowFlags_Popup))
        return ImVec2((window->ChildFlags & ImGuiChildFlags_ResizeX) ? style.WindowMinSize.x : 1.0f,
                      (window->ChildFlags & ImGuiChildFlags_ResizeY) ? style.WindowMinSize.y : 1.0f);
    if (flags & ImGuiWindowFlags_AlwaysAutoResize)
        return ImVec2(1.0f, 1.0f);
    return style.WindowMinSize;
}

}  // namespace

// Size constraints are applied by the library's begin before the kit sizes
// the window again (no kit window sets any), so only the minimum is left.
ImVec2 KitCalcWindowSizeAfterConstraint(ImGuiWindow* window, const ImVec2& size)
{
    return ImMax(size, KitWindowMinSize(window));
}

ImVec2 KitCalcWindowAutoFitSize(ImGuiWindow* window, const ImVec2& content_size)
{
    const ImGuiWindowFlags flags = window->Flags;
    // Padding on both sides and the decorations, less the scrollbars: those
    // are added below only when the content will not fit.
    const ImVec2 padding = window->WindowPadding * 2.0f;
    const ImVec2 frame(window->DecoOuterSizeX1 + window->DecoOuterSizeX2 - window->ScrollbarSizes.x,
                       window->DecoOuterSizeY1 + window->DecoOuterSizeY2 - window->ScrollbarSizes.y);
    ImVec2 fit = content_size + padding + frame;
    if (flags & ImGuiWindowFlags_Tooltip)
        return fit;

    const KitStyle& style = GetKitStyle();
    const bool on_screen = !(flags & ImGuiWindowFlags_ChildWindow) || (flags & ImGuiWindowFlags_Popup);
    const ImVec2 largest =
        on_screen ? ImGui::GetMainViewport()->WorkSize - style.DisplaySafeAreaPadding * 2.0f : ImVec2(FLT_MAX, FLT_MAX);
    fit = ImClamp(fit, KitWindowMinSize(window), largest);

    // Content cut short on one axis brings that axis's scrollbar, which takes
    // room across the other.
    const ImVec2 sized = KitCalcWindowSizeAfterConstraint(window, fit);
    const bool may_scroll = !(flags & ImGuiWindowFlags_NoScrollbar);
    bool overflows[2];
    for (int axis = ImGuiAxis_X; axis <= ImGuiAxis_Y; axis++)
        overflows[axis] = may_scroll && sized[axis] - padding[axis] - frame[axis] < content_size[axis];
    const bool bar_across_bottom = (flags & ImGuiWindowFlags_AlwaysHorizontalScrollbar) ||
                                   (overflows[ImGuiAxis_X] && (flags & ImGuiWindowFlags_HorizontalScrollbar));
    const bool bar_down_side = (flags & ImGuiWindowFlags_AlwaysVerticalScrollbar) || overflows[ImGuiAxis_Y];
    const float bar = style.ScrollbarSize;
    return fit + ImVec2(bar_down_side ? bar : 0.0f, bar_across_bottom ? bar : 0.0f);
}

void KitApplyWindowMinSize(ImGuiWindow* window, const KitWindowBeginState& state)
{
    if (window->Collapsed)
        return;
    // The library raised small requests to its own floor; size again from the
    // request itself. Resizable children and constrained windows keep the
    // library's result, whose floor equals the kit's there.
    ImVec2 desired = window->SizeFull;
    if (!state.HasSizeConstraint) {
        const bool auto_fit = (window->Flags & ImGuiWindowFlags_AlwaysAutoResize) != 0;
        const ImVec2 fit = auto_fit ? KitCalcWindowAutoFitSize(window, window->ContentSizeIdeal) : ImVec2(0, 0);
        const ImGuiChildFlags resize[2] = {ImGuiChildFlags_ResizeX, ImGuiChildFlags_ResizeY};
        for (int axis = 0; axis < 2; axis++) {
            if (window->ChildFlags & resize[axis])
                continue;
            if (state.SizeSetByApi[axis])
                desired[axis] = state.SizeRequest[axis];
            else if (auto_fit)
                desired[axis] = fit[axis];
        }
    }
    window->SizeFull = KitCalcWindowSizeAfterConstraint(window, desired);
    window->Size = window->SizeFull;
}
