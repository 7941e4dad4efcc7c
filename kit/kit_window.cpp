// KitBegin: the library's begin does the window bookkeeping (lookup and
// creation, window and id stacks, next-window data, position, focus, popups,
// navigation, visibility) with the kit's style lent to it, its own scrollbars
// and background turned off and its scroll result set aside. The kit then
// lays the window out again with its own minimum size, scrollbar reservation
// and eased scroll, and draws its own decorations before any item.
#include <cfloat>

#include "animate.h"
#include "kit_style.h"
#include "kit_window.h"
#include "kit_window_parts.h"
#include "widget_anim_map.h"

namespace {

// The style fields the library's begin reads; copied by name between the
// library's style, the kit's and a backup.
struct WindowStyleFields {
    float Alpha;
    ImVec2 WindowPadding;
    float WindowRounding;
    float WindowBorderSize;
    ImVec2 WindowMinSize;
    float ChildRounding;
    float ChildBorderSize;
    float PopupRounding;
    float PopupBorderSize;
    ImVec2 FramePadding;
    float FrameBorderSize;
    ImVec2 ItemSpacing;
    float ScrollbarSize;
    ImVec2 DisplayWindowPadding;
    ImVec2 DisplaySafeAreaPadding;
};

template <class From, class To>
void CopyWindowStyle(const From& from, To& to)
{
    to.Alpha = from.Alpha;
    to.WindowPadding = from.WindowPadding;
    to.WindowRounding = from.WindowRounding;
    to.WindowBorderSize = from.WindowBorderSize;
    to.WindowMinSize = from.WindowMinSize;
    to.ChildRounding = from.ChildRounding;
    to.ChildBorderSize = from.ChildBorderSize;
    to.PopupRounding = from.PopupRounding;
    to.PopupBorderSize = from.PopupBorderSize;
    to.FramePadding = from.FramePadding;
    to.FrameBorderSize = from.FrameBorderSize;
    to.ItemSpacing = from.ItemSpacing;
    to.ScrollbarSize = from.ScrollbarSize;
    to.DisplayWindowPadding = from.DisplayWindowPadding;
    to.DisplaySafeAreaPadding = from.DisplaySafeAreaPadding;
}

// Whether the library's begin will apply a next-window size of this condition.
bool ConditionAllows(const ImGuiWindow* window, ImGuiCond cond)
{
    if (window == nullptr || cond == 0 || (window->SetWindowSizeAllowFlags & cond) != 0)
        return true;
    const bool appearing = window->LastFrameActive < GImGui->FrameCount - 1;
    return (cond & ImGuiCond_Appearing) != 0 && appearing;
}

KitWindowBeginState NoteBeginState(const ImGuiWindow* window)
{
    const ImGuiNextWindowData& next = GImGui->NextWindowData;
    KitWindowBeginState state;
    if (window != nullptr) {
        state.JustCreated = false;
        state.Scroll = window->Scroll;
        state.ScrollTarget = window->ScrollTarget;
        state.InnerSizeLastFrame = window->InnerRect.GetSize();
        state.ScrollbarSizesLastFrame = window->ScrollbarSizes;
        state.ScrollMaxYLastFrame = window->ScrollMax.y;
        state.SkipItemsLastFrame = window->SkipItems;
    }
    if ((next.Flags & ImGuiNextWindowDataFlags_HasSize) && ConditionAllows(window, next.SizeCond)) {
        for (int axis = 0; axis < 2; axis++) {
            state.SizeSetByApi[axis] = next.SizeVal[axis] > 0.0f;
            state.SizeRequest[axis] = IM_TRUNC(next.SizeVal[axis]);
        }
    }
    state.HasSizeConstraint = (next.Flags & ImGuiNextWindowDataFlags_HasSizeConstraint) != 0;
    if (next.Flags & ImGuiNextWindowDataFlags_HasScroll) {
        // A next-window scroll becomes the target, as the library's begin does.
        for (int axis = 0; axis < 2; axis++)
            if (next.ScrollVal[axis] >= 0.0f)
                state.ScrollTarget[axis] = next.ScrollVal[axis];
    }
    if (next.Flags & ImGuiNextWindowDataFlags_HasBgAlpha)
        state.BgAlpha = next.BgAlphaVal;
    return state;
}

// Which scrollbars show, by the library's rule with the kit's bar size.
void UpdateScrollbarVisibility(ImGuiWindow* window, const KitWindowBeginState& state)
{
    const ImGuiWindowFlags flags = window->Flags;
    const float bar = GetKitStyle().ScrollbarSize;
    bool use_current_size[2];
    for (int axis = 0; axis < 2; axis++)
        use_current_size[axis] =
            state.JustCreated || ((flags & ImGuiWindowFlags_AlwaysAutoResize) && !state.SizeSetByApi[axis]);
    const ImVec2 avail_now(window->SizeFull.x, window->SizeFull.y - window->DecoOuterSizeY1);
    const ImVec2 avail_last = state.InnerSizeLastFrame + state.ScrollbarSizesLastFrame;
    const ImVec2 needed = state.JustCreated ? ImVec2(0, 0) : window->ContentSize + window->WindowPadding * 2.0f;
    const float size_x = use_current_size[ImGuiAxis_X] ? avail_now.x : avail_last.x;
    const float size_y = use_current_size[ImGuiAxis_Y] ? avail_now.y : avail_last.y;
    const bool allow = (flags & ImGuiWindowFlags_NoScrollbar) == 0;

    window->ScrollbarY = (flags & ImGuiWindowFlags_AlwaysVerticalScrollbar) || (needed.y > size_y && allow);
    window->ScrollbarX = (flags & ImGuiWindowFlags_AlwaysHorizontalScrollbar) ||
                         (needed.x > size_x - (window->ScrollbarY ? bar : 0.0f) && allow &&
                          (flags & ImGuiWindowFlags_HorizontalScrollbar));
    if (window->ScrollbarX && !window->ScrollbarY)
        window->ScrollbarY = needed.y > size_y && allow;
    window->ScrollbarSizes = ImVec2(window->ScrollbarY ? bar : 0.0f, window->ScrollbarX ? bar : 0.0f);
}

// The vertical bar's room eases in while the content overflows and out when
// it fits; a horizontal bar takes its room at once.
void ReserveScrollbarRoom(ImGuiWindow* window, WindowAnim& anim, float scroll_max_y_last_frame)
{
    const KitStyle& style = GetKitStyle();
    float target = 0.0f;
    if (scroll_max_y_last_frame > 0.0f && !(window->Flags & ImGuiWindowFlags_NoScrollbar) && window->ScrollbarY)
        target = style.ScrollbarSize + style.ScrollbarSpacing + style.ScrollbarPadding.x;
    anim.ScrollbarWidth += (target - anim.ScrollbarWidth) * AnimStep(16.0f);

    window->DecoOuterSizeX2 = anim.ScrollbarWidth;
    window->DecoOuterSizeY2 = window->ScrollbarSizes.y;
    if (window->ScrollbarX)
        window->DecoOuterSizeY2 += style.ScrollbarSpacing + style.ScrollbarPadding.y;
}

// The rectangle a window is clipped by in its parent (or the screen).
ImRect HostRect(const ImGuiWindow* window)
{
    const ImGuiWindowFlags flags = window->Flags;
    const bool child_tooltip = (flags & ImGuiWindowFlags_ChildWindow) && (flags & ImGuiWindowFlags_Tooltip);
    if ((flags & ImGuiWindowFlags_ChildWindow) && !(flags & ImGuiWindowFlags_Popup) && !child_tooltip)
        return window->ParentWindow->ClipRect;
    return window->Viewport->GetMainRect();
}

// Rectangles that do not move with the scroll, and the scroll range.
void LayOutFixedRects(ImGuiWindow* window, const ImRect& host_rect)
{
    const ImGuiWindowFlags flags = window->Flags;
    window->OuterRectClipped = window->Rect();
    window->OuterRectClipped.ClipWith(host_rect);

    ImRect& inner = window->InnerRect;
    inner.Min = window->Pos + ImVec2(window->DecoOuterSizeX1, window->DecoOuterSizeY1);
    inner.Max = window->Pos + window->Size - ImVec2(window->DecoOuterSizeX2, window->DecoOuterSizeY2);

    // The clip rectangle keeps half the padding (at least the border) inside.
    const float border = window->WindowBorderSize;
    const float top_border = ((flags & ImGuiWindowFlags_MenuBar) || !(flags & ImGuiWindowFlags_NoTitleBar))
                                 ? GetKitStyle().FrameBorderSize
                                 : border;
    const float side = ImMax(IM_TRUNC(window->WindowPadding.x * 0.5f), border);
    ImRect& clip = window->InnerClipRect;
    clip.Min.x = IM_TRUNC(0.5f + inner.Min.x + side);
    clip.Min.y = IM_TRUNC(0.5f + inner.Min.y + top_border);
    clip.Max.x = IM_TRUNC(0.5f + inner.Max.x - side);
    clip.Max.y = IM_TRUNC(0.5f + inner.Max.y - border);
    clip.ClipWithFull(host_rect);

    if (window->Size.x > 0.0f && !(flags & ImGuiWindowFlags_Tooltip) && !(flags & ImGuiWindowFlags_AlwaysAutoResize))
        window->ItemWidthDefault = IM_TRUNC(window->Size.x * 0.65f);
    else
        window->ItemWidthDefault = IM_TRUNC(GImGui->FontSize * 16.0f);

    window->ScrollMax.x = ImMax(0.0f, window->ContentSize.x + window->WindowPadding.x * 2.0f - inner.GetWidth());
    window->ScrollMax.y = ImMax(0.0f, window->ContentSize.y + window->WindowPadding.y * 2.0f - inner.GetHeight());
}

// Rectangles and the layout cursor, which move with the scroll.
void LayOutScrolledRects(ImGuiWindow* window)
{
    const ImGuiWindowFlags flags = window->Flags;
    const ImVec2 pad = window->WindowPadding;
    const ImVec2 deco_min(window->DecoOuterSizeX1, window->DecoOuterSizeY1);
    const ImVec2 deco_total(window->DecoOuterSizeX1 + window->DecoOuterSizeX2,
                            window->DecoOuterSizeY1 + window->DecoOuterSizeY2);
    const ImVec2 region = window->Size - pad * 2.0f - deco_total;
    const bool allow_x = !(flags & ImGuiWindowFlags_NoScrollbar) && (flags & ImGuiWindowFlags_HorizontalScrollbar);
    const bool allow_y = !(flags & ImGuiWindowFlags_NoScrollbar);
    const ImVec2 explicit_size = window->ContentSizeExplicit;

    ImVec2 work_size;
    work_size.x = explicit_size.x != 0.0f ? explicit_size.x : ImMax(allow_x ? window->ContentSize.x : 0.0f, region.x);
    work_size.y = explicit_size.y != 0.0f ? explicit_size.y : ImMax(allow_y ? window->ContentSize.y : 0.0f, region.y);
    const float border = window->WindowBorderSize;
    window->WorkRect.Min.x = IM_TRUNC(window->InnerRect.Min.x - window->Scroll.x + ImMax(pad.x, border));
    window->WorkRect.Min.y = IM_TRUNC(window->InnerRect.Min.y - window->Scroll.y + ImMax(pad.y, border));
    window->WorkRect.Max = window->WorkRect.Min + work_size;
    window->ParentWorkRect = window->WorkRect;

    window->ContentRegionRect.Min = window->Pos - window->Scroll + pad + deco_min;
    window->ContentRegionRect.Max.x =
        window->ContentRegionRect.Min.x + (explicit_size.x != 0.0f ? explicit_size.x : region.x);
    window->ContentRegionRect.Max.y =
        window->ContentRegionRect.Min.y + (explicit_size.y != 0.0f ? explicit_size.y : region.y);

    ImGuiWindowTempData& dc = window->DC;
    dc.Indent.x = deco_min.x + pad.x - window->Scroll.x;
    // Kept in double so large scroll offsets lose as little as possible.
    const double start_x = (double)window->Pos.x + pad.x - (double)window->Scroll.x + deco_min.x + dc.ColumnsOffset.x;
    const double start_y = (double)window->Pos.y + pad.y - (double)window->Scroll.y + deco_min.y;
    dc.CursorStartPos = ImVec2((float)start_x, (float)start_y);
    dc.CursorStartPosLossyness =
        ImVec2((float)(start_x - dc.CursorStartPos.x), (float)(start_y - dc.CursorStartPos.y));
    dc.CursorPos = dc.CursorPosPrevLine = dc.CursorMaxPos = dc.IdealMaxPos = dc.CursorStartPos;
    dc.NavWindowHasScrollY = window->ScrollMax.y > 0.0f;
}

// The window's record is kept under its GetID of its own name, taken right
// after its id stack is reset. That depends on the window alone (a name that
// changes does so before a "###", where the hash starts again), so it is
// hashed once and remembered in the window's own storage.
ImGuiID WindowAnimId(ImGuiWindow* window)
{
    const ImGuiID key = KitStorageKey(window->ID, 0x4B697441u);
    ImGuiID id = static_cast<ImGuiID>(window->StateStorage.GetInt(key, 0));
    if (id == 0) {
        id = ImHashStr(window->Name, 0, window->ID);
        window->StateStorage.SetInt(key, static_cast<int>(id));
    }
    return id;
}

}  // namespace

bool KitBegin(std::string_view name, bool* /*p_open*/, ImGuiWindowFlags flags)
{
    return KitBeginWindow(name.data(), ImGui::FindWindowByName(name.data()), flags);
}

bool KitBeginWindow(const char* name, ImGuiWindow* window, ImGuiWindowFlags flags)
{
    ImGuiContext& g = *GImGui;
    const bool first_begin = window == nullptr || window->LastFrameActive != g.FrameCount;
    const KitWindowBeginState state = first_begin ? NoteBeginState(window) : KitWindowBeginState{};

    // The library must neither draw a background or scrollbars of its own nor
    // handle the scrollbars' input: the kit does both below.
    const ImGuiWindowFlags lent_flags = (ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground) & ~flags;
    WindowStyleFields backup;
    CopyWindowStyle(g.Style, backup);
    CopyWindowStyle(GetKitStyle(), g.Style);
    const bool visible = ImGui::Begin(name, nullptr, flags | lent_flags);
    CopyWindowStyle(backup, g.Style);

    window = g.CurrentWindow;
    if (!first_begin)
        return visible;
    window->Flags &= ~lent_flags;

    WindowAnim& anim = FindAnimRecord<WindowAnim>(WindowAnimId(window));
    KitApplyWindowMinSize(window, state);
    if (!window->Collapsed) {
        UpdateScrollbarVisibility(window, state);
        ReserveScrollbarRoom(window, anim, state.ScrollMaxYLastFrame);
    }
    const ImRect library_clip = window->InnerClipRect;
    LayOutFixedRects(window, HostRect(window));

    // The library clamped the scroll and dropped its target; the kit scrolls
    // by its own rule from where the window really was.
    window->Scroll = state.Scroll;
    window->ScrollTarget = state.ScrollTarget;
    KitUpdateWindowScroll(window, anim, state.SkipItemsLastFrame);

    // Decorations go on the parent's list (under the parent's clipping) or on
    // the window's own under its outer clip rectangle, below the inner one
    // the library pushed.
    bool inner_clip_popped = false;
    if (!window->Collapsed) {
        const bool in_parent = KitDecoratesInParent(window);
        if (in_parent) {
            window->DrawList = window->ParentWindow->DrawList;
        } else {
            ImGui::PopClipRect();
            inner_clip_popped = true;
        }
        const bool skip_items = window->SkipItems;
        const ImGuiLastItemData last_item = g.LastItemData;
        window->SkipItems = false;  // the scrollbars are items of this frame
        KitRenderWindowDecorations(window, state.BgAlpha);
        window->SkipItems = skip_items;
        g.LastItemData = last_item;
        window->DrawList = &window->DrawListInst;
    }
    LayOutScrolledRects(window);
    const ImRect& clip = window->InnerClipRect;
    if (inner_clip_popped || clip.Min != library_clip.Min || clip.Max != library_clip.Max) {
        if (!inner_clip_popped)
            ImGui::PopClipRect();
        ImGui::PushClipRect(clip.Min, clip.Max, true);
    }
    window->WriteAccessed = false;
    return visible;
}
