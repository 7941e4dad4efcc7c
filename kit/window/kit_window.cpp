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

// Which scrollbars show, by the library's rule with the kit's bar size. The
// content is last frame's; the room is the size given this frame to a new
// window or an axis that sizes itself, else what the window had last frame
// inside its decorations, scrollbars included. Content taller than the room
// brings the vertical bar; content wider than the room the vertical bar
// leaves brings the horizontal one, where the window asks for it.
void UpdateScrollbarVisibility(ImGuiWindow* window, const KitWindowBeginState& state)
{
    const ImGuiWindowFlags flags = window->Flags;
    const bool allowed = (flags & ImGuiWindowFlags_NoScrollbar) == 0;
    const ImVec2 needed = state.JustCreated ? ImVec2(0, 0) : window->ContentSize + window->WindowPadding * 2.0f;
    const ImVec2 sized_now(window->SizeFull.x, window->SizeFull.y - window->DecoOuterSizeY1);
    ImVec2 room;
    for (int axis = ImGuiAxis_X; axis <= ImGuiAxis_Y; axis++) {
        const bool sizes_itself = (flags & ImGuiWindowFlags_AlwaysAutoResize) && !state.SizeSetByApi[axis];
        room[axis] = state.JustCreated || sizes_itself
                         ? sized_now[axis]
                         : state.InnerSizeLastFrame[axis] + state.ScrollbarSizesLastFrame[axis];
    }

    const float bar = GetKitStyle().ScrollbarSize;
    const bool too_tall = allowed && needed.y > room.y;
    window->ScrollbarY = (flags & ImGuiWindowFlags_AlwaysVerticalScrollbar) || too_tall;
    const float room_x = room.x - (window->ScrollbarY ? bar : 0.0f);
    const bool too_wide = allowed && (flags & ImGuiWindowFlags_HorizontalScrollbar) && needed.x > room_x;
    window->ScrollbarX = (flags & ImGuiWindowFlags_AlwaysHorizontalScrollbar) || too_wide;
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
    anim.ScrollbarWidth += (target - anim.ScrollbarWidth) * AnimStep(kSpeedEase);

    window->DecoOuterSizeX2 = anim.ScrollbarWidth;
    window->DecoOuterSizeY2 = window->ScrollbarSizes.y;
    if (window->ScrollbarX)
        window->DecoOuterSizeY2 += style.ScrollbarSpacing + style.ScrollbarPadding.y;
}

// The rectangle a window is clipped by in its parent (or the screen): the
// library's begin pushed it first on the window's list, under the inner one.
ImRect HostRect(const ImGuiWindow* window)
{
    return ImRect(window->DrawList->_ClipRectStack.front());
}

// An edge moved by `inset` and put on the pixel it rounds to.
float PixelEdge(float edge, float inset)
{
    return IM_TRUNC(0.5f + edge + inset);
}

// What does not move with the scroll: the outline clipped by the host, the
// inner rectangle inside the decorations, the rectangle items are clipped
// to, the default item width and the scroll range.
void LayOutFixedRects(ImGuiWindow* window, const ImRect& host_rect)
{
    const ImGuiWindowFlags flags = window->Flags;
    window->OuterRectClipped = window->Rect();
    window->OuterRectClipped.ClipWith(host_rect);

    const ImVec2 deco_min(window->DecoOuterSizeX1, window->DecoOuterSizeY1);
    const ImVec2 deco_max(window->DecoOuterSizeX2, window->DecoOuterSizeY2);
    const ImRect inner(window->Pos + deco_min, window->Pos + window->Size - deco_max);
    window->InnerRect = inner;

    // Items may reach half-way into the side padding (at least to the
    // border); at the top a title or menu bar's frame border stands in for
    // the window's.
    const float border = window->WindowBorderSize;
    const bool has_bar = (flags & ImGuiWindowFlags_MenuBar) || !(flags & ImGuiWindowFlags_NoTitleBar);
    const float top = has_bar ? GetKitStyle().FrameBorderSize : border;
    const float side = ImMax(IM_TRUNC(window->WindowPadding.x * 0.5f), border);
    window->InnerClipRect = ImRect(PixelEdge(inner.Min.x, side), PixelEdge(inner.Min.y, top),
                                   PixelEdge(inner.Max.x, -side), PixelEdge(inner.Max.y, -border));
    window->InnerClipRect.ClipWithFull(host_rect);

    // Windows of a size of their own lend items a share of their width;
    // windows that fit their items a fixed number of characters.
    const bool own_width =
        window->Size.x > 0.0f && !(flags & (ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_AlwaysAutoResize));
    window->ItemWidthDefault = IM_TRUNC(own_width ? window->Size.x * 0.65f : GImGui->FontSize * 16.0f);

    const ImVec2 inner_size = inner.GetSize();
    for (int axis = ImGuiAxis_X; axis <= ImGuiAxis_Y; axis++)
        window->ScrollMax[axis] =
            ImMax(0.0f, window->ContentSize[axis] + window->WindowPadding[axis] * 2.0f - inner_size[axis]);
}

// What moves with the scroll: the work rectangle items stretch across, the
// content region, and the layout cursor at its start.
void LayOutScrolledRects(ImGuiWindow* window)
{
    const ImGuiWindowFlags flags = window->Flags;
    const ImVec2 pad = window->WindowPadding;
    const ImVec2 deco_min(window->DecoOuterSizeX1, window->DecoOuterSizeY1);
    const ImVec2 deco_total(window->DecoOuterSizeX1 + window->DecoOuterSizeX2,
                            window->DecoOuterSizeY1 + window->DecoOuterSizeY2);
    const bool scrolls[2] = {
        !(flags & ImGuiWindowFlags_NoScrollbar) && (flags & ImGuiWindowFlags_HorizontalScrollbar),
        !(flags & ImGuiWindowFlags_NoScrollbar),
    };
    const float border = window->WindowBorderSize;
    ImGuiWindowTempData& dc = window->DC;
    double start[2];
    for (int axis = ImGuiAxis_X; axis <= ImGuiAxis_Y; axis++) {
        // The room inside padding and decorations, unless the content size
        // was set; an axis that scrolls stretches to its content.
        const float explicit_size = window->ContentSizeExplicit[axis];
        const float region = window->Size[axis] - pad[axis] * 2.0f - deco_total[axis];
        const float visible = explicit_size != 0.0f ? explicit_size : region;
        const float work = explicit_size != 0.0f ? explicit_size
                                                 : ImMax(scrolls[axis] ? window->ContentSize[axis] : 0.0f, region);
        const float scroll = window->Scroll[axis];

        window->WorkRect.Min[axis] = IM_TRUNC(window->InnerRect.Min[axis] - scroll + ImMax(pad[axis], border));
        window->WorkRect.Max[axis] = window->WorkRect.Min[axis] + work;
        window->ContentRegionRect.Min[axis] = window->Pos[axis] - scroll + pad[axis] + deco_min[axis];
        window->ContentRegionRect.Max[axis] = window->ContentRegionRect.Min[axis] + visible;
        // In double, so large scroll offsets lose as little as possible; the
        // loss is kept for the library's list clipper. (The library's begin
        // has just reset the columns offset.)
        start[axis] = (double)window->Pos[axis] + pad[axis] - (double)scroll + deco_min[axis];
    }
    window->ParentWorkRect = window->WorkRect;
    dc.Indent.x = deco_min.x + pad.x - window->Scroll.x;
    dc.CursorStartPos = ImVec2((float)start[0], (float)start[1]);
    dc.CursorStartPosLossyness = ImVec2((float)(start[0] - dc.CursorStartPos.x), (float)(start[1] - dc.CursorStartPos.y));
    dc.CursorPos = dc.CursorPosPrevLine = dc.CursorMaxPos = dc.IdealMaxPos = dc.CursorStartPos;
    dc.NavWindowHasScrollY = window->ScrollMax.y > 0.0f;
}

// The window's record is kept under its GetID of its own name, taken right
// after its id stack is reset. That depends on the window alone (a name that
// changes does so before a "###", where the hash starts again), so it is
// hashed once and remembered in the window's own storage.
WindowAnim& KitWindowAnim(ImGuiWindow* window)
{
    const ImGuiID key = KitStorageKey(window->ID, 0x4B697441u);
    ImGuiID id = static_cast<ImGuiID>(window->StateStorage.GetInt(key, 0));
    if (id == 0) {
        id = ImHashStr(window->Name, 0, window->ID);
        window->StateStorage.SetInt(key, static_cast<int>(id));
    }
    return FindAnimRecord<WindowAnim>(id);
}

}  // namespace

void KitScrollWindowToTop(ImGuiWindow* window)
{
    window->Scroll.y = 0.0f;
    window->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);  // an old target would carry the view off again
    WindowAnim& anim = KitWindowAnim(window);
    anim.ScrollY = 0.0f;
    // Clamped, as a new window starts: with a record left mid-bounce (the
    // mouse went while the view passed an end), the first wheel turn past an
    // end of the new content would pass it by the margin, not stop there.
    anim.ClampScroll = true;
}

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

    WindowAnim& anim = KitWindowAnim(window);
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
        KitRenderWindowDecorations(window, state.BgAlpha, anim);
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
