// What a kit window draws of itself before its items: background, the soft
// shadow of a top-level window, scrollbars and outline.
#include "draw_shadow.h"
#include "draw_shapes.h"
#include "kit_scrollbar.h"
#include "kit_style.h"
#include "kit_window.h"
#include "kit_window_parts.h"

namespace {

// Floating windows (popups, tooltips) take the popup colour, children theirs.
const ImVec4& BackgroundColor(const KitStyle& style, ImGuiWindowFlags flags)
{
    ImGuiCol slot = ImGuiCol_WindowBg;
    if (flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip))
        slot = ImGuiCol_PopupBg;
    else if (flags & ImGuiWindowFlags_ChildWindow)
        slot = ImGuiCol_ChildBg;
    return style.Colors[slot];
}

void DrawBackground(ImGuiWindow* window, float bg_alpha, WindowAnim& anim)
{
    const ImGuiWindowFlags flags = window->Flags;
    if (flags & ImGuiWindowFlags_NoBackground)
        return;
    const KitStyle& style = GetKitStyle();
    ImU32 col = ColorWithGlobalAlpha(BackgroundColor(style, flags), 1.0f);
    if (bg_alpha >= 0.0f)
        col = (col & ~IM_COL32_A_MASK) | (static_cast<ImU32>(IM_F32_TO_INT8_SAT(bg_alpha)) << IM_COL32_A_SHIFT);
    const bool titled = !(flags & ImGuiWindowFlags_NoTitleBar);
    const float title_height = titled ? window->CalcFontSize() + style.FramePadding.y * 2.0f : 0.0f;
    const ImVec2 min = window->Pos + ImVec2(0, title_height);
    const ImVec2 max = window->Pos + window->Size;
    const ImDrawFlags corners = titled ? ImDrawFlags_RoundCornersBottom : ImDrawFlags_None;
    MemoRectFilled(window->DrawList, anim.BackgroundMemo, min, max, col, window->WindowRounding, corners);
}

// Only windows begun before the style's per-frame scaling (the main window in
// the first frame) see a shadow size above 0.
void DrawShadow(ImGuiWindow* window)
{
    const KitStyle& style = GetKitStyle();
    const ImGuiWindowFlags flags = window->Flags;
    const bool child = (flags & ImGuiWindowFlags_ChildWindow) && !(flags & ImGuiWindowFlags_Popup);
    if (style.WindowShadowSize <= 0.0f || child || style.Colors[KitCol_WindowShadow].w <= 0.0f)
        return;
    DrawRectShadow(window->DrawList, window->Pos, window->Pos + window->Size,
                   ColorWithGlobalAlpha(style.Colors[KitCol_WindowShadow], 1.0f), style.WindowShadowSize,
                   style.WindowShadowOffset, window->WindowRounding);
}

}  // namespace

// Not when the parent has drawn nothing yet, or when the child overlaps the
// child before it (their order would then matter).
bool KitDecoratesInParent(const ImGuiWindow* window)
{
    const ImGuiWindowFlags flags = window->Flags;
    if (!(flags & ImGuiWindowFlags_ChildWindow) || (flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip)))
        return false;
    const ImGuiWindow* parent = window->ParentWindow;
    const ImVector<ImGuiWindow*>& siblings = parent->DC.ChildWindows;
    const ImGuiWindow* previous = siblings.Size >= 2 ? siblings[siblings.Size - 2] : nullptr;
    if (previous != nullptr && previous->Rect().Overlaps(window->Rect()))
        return false;
    return window->DrawList->CmdBuffer.back().ElemCount == 0 && parent->DrawList->VtxBuffer.Size != 0;
}

void KitRenderWindowOuterBorders(ImGuiWindow* window, WindowAnim& anim)
{
    const float border = window->WindowBorderSize;
    if (border <= 0.0f || (window->Flags & ImGuiWindowFlags_NoBackground))
        return;
    const ImU32 col = ColorWithGlobalAlpha(GetKitStyle().Colors[ImGuiCol_Border], 1.0f);
    const ImVec2 max = window->Pos + window->Size;
    MemoRect(window->DrawList, anim.BorderMemo, window->Pos, max, col, window->WindowRounding, ImDrawFlags_None, border);
}

void KitRenderWindowDecorations(ImGuiWindow* window, float bg_alpha, WindowAnim& anim)
{
    DrawBackground(window, bg_alpha, anim);
    DrawShadow(window);
    if (window->ScrollbarX)
        KitScrollbar(ImGuiAxis_X);
    if (window->ScrollbarY)
        KitScrollbar(ImGuiAxis_Y);
    KitRenderWindowOuterBorders(window, anim);
}
