// Window sizing by the kit's rules: the library's auto-fit and constraints,
// with a minimum of 1 x 1 for windows that size themselves and for children
// (the library keeps at least 4 x 4, and a height floor for rounded windows).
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

ImVec2 KitCalcWindowSizeAfterConstraint(ImGuiWindow* window, const ImVec2& size)
{
    ImGuiContext& g = *GImGui;
    ImVec2 new_size = size;
    const ImGuiNextWindowData& next = g.NextWindowData;
    if (next.Flags & ImGuiNextWindowDataFlags_HasSizeConstraint) {
        // A negative bound keeps the window's current size on that axis.
        const ImRect& cr = next.SizeConstraintRect;
        new_size.x = (cr.Min.x >= 0 && cr.Max.x >= 0) ? ImClamp(new_size.x, cr.Min.x, cr.Max.x) : window->SizeFull.x;
        new_size.y = (cr.Min.y >= 0 && cr.Max.y >= 0) ? ImClamp(new_size.y, cr.Min.y, cr.Max.y) : window->SizeFull.y;
        if (next.SizeCallback) {
            ImGuiSizeCallbackData data;
            data.UserData = next.SizeCallbackUserData;
            data.Pos = window->Pos;
            data.CurrentSize = window->SizeFull;
            data.DesiredSize = new_size;
            next.SizeCallback(&data);
            new_size = data.DesiredSize;
        }
        new_size.x = IM_TRUNC(new_size.x);
        new_size.y = IM_TRUNC(new_size.y);
    }
    return ImMax(new_size, KitWindowMinSize(window));
}

ImVec2 KitCalcWindowAutoFitSize(ImGuiWindow* window, const ImVec2& content_size)
{
    const KitStyle& style = GetKitStyle();
    const ImGuiWindowFlags flags = window->Flags;
    const ImVec2 deco(window->DecoOuterSizeX1 + window->DecoOuterSizeX2 - window->ScrollbarSizes.x,
                      window->DecoOuterSizeY1 + window->DecoOuterSizeY2 - window->ScrollbarSizes.y);
    const ImVec2 pad = window->WindowPadding * 2.0f;
    const ImVec2 desired = content_size + pad + deco;
    if (flags & ImGuiWindowFlags_Tooltip)
        return desired;

    const bool bounded = !(flags & ImGuiWindowFlags_ChildWindow) || (flags & ImGuiWindowFlags_Popup);
    const ImVec2 size_max =
        bounded ? ImGui::GetMainViewport()->WorkSize - style.DisplaySafeAreaPadding * 2.0f : ImVec2(FLT_MAX, FLT_MAX);
    ImVec2 fit = ImClamp(desired, KitWindowMinSize(window), size_max);

    // Content that will not fit brings a scrollbar, which takes room across.
    const ImVec2 constrained = KitCalcWindowSizeAfterConstraint(window, fit);
    const bool allow = !(flags & ImGuiWindowFlags_NoScrollbar);
    const bool bar_x = (constrained.x - pad.x - deco.x < content_size.x && allow &&
                        (flags & ImGuiWindowFlags_HorizontalScrollbar)) ||
                       (flags & ImGuiWindowFlags_AlwaysHorizontalScrollbar);
    const bool bar_y = (constrained.y - pad.y - deco.y < content_size.y && allow) ||
                       (flags & ImGuiWindowFlags_AlwaysVerticalScrollbar);
    if (bar_x)
        fit.y += style.ScrollbarSize;
    if (bar_y)
        fit.x += style.ScrollbarSize;
    return fit;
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
