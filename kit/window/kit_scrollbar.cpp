#include "kit_scrollbar.h"

#include <cmath>

#include "animate.h"
#include "draw_shapes.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "kit_style.h"
#include "round_half_away.h"
#include "widget_anim_map.h"

int gScrollbarSeekMode = 0;

namespace {

// A click beside the grab pages toward the click (Shift seeks to it), the
// library's default.
constexpr bool kScrollbarScrollByPage = true;

// The drawn track: moved in from the window's edge and shortened at both ends.
ImRect TrackRect(const ImRect& frame, ImGuiAxis axis)
{
    const ImVec2 p = GetKitStyle().ScrollbarPadding;
    if (axis == ImGuiAxis_Y)
        return ImRect(frame.Min.x - p.x, frame.Min.y + p.y, frame.Max.x - p.x, frame.Max.y - p.y);
    return ImRect(frame.Min.x + p.x, frame.Min.y - p.y, frame.Max.x - p.x, frame.Max.y - p.y);
}

// A bar along its axis: the track in pixels, the grab's length, and how far
// the view scrolls.
struct BarGeometry {
    float TrackStart;
    float TrackLength;
    float GrabLength;
    ImS64 Range;  // at least 1

    // The grab's length and start as fractions of the track.
    float GrabShare() const { return GrabLength / TrackLength; }
    float GrabStartFor(ImS64 scroll) const
    {
        const float ratio = ImSaturate(static_cast<float>(scroll) / static_cast<float>(Range));
        return ratio * (TrackLength - GrabLength) / TrackLength;
    }
};

// The held bar moves the view. Taken on the grab, the grab follows the mouse
// from the point where it was taken; taken beside it, the view pages toward
// the mouse on every press and repeat, until the grab reaches the mouse
// (with Shift, the grab jumps under the mouse and follows it).
void FollowHeldBar(const BarGeometry& bar, ImGuiID id, ImGuiAxis axis, ImS64* p_scroll, ImS64 page)
{
    ImGuiContext& g = *GImGui;
    const float mouse = ImSaturate((g.IO.MousePos[axis] - bar.TrackStart) / bar.TrackLength);
    const float grab_start = bar.GrabStartFor(*p_scroll);
    const float grab = bar.GrabShare();
    int side = 0;  // of the mouse against the grab: -1 before it, +1 after it
    if (mouse < grab_start)
        side = -1;
    else if (mouse > grab_start + grab)
        side = 1;
    ImGui::SetHoveredID(id);

    if (g.ActiveIdIsJustActivated) {
        const bool pages = kScrollbarScrollByPage && !g.IO.KeyShift && side != 0;
        gScrollbarSeekMode = pages ? side : 0;
        const bool on_grab = side == 0 && !g.IO.KeyShift;
        g.ScrollbarClickDeltaToGrabCenter = on_grab ? mouse - grab_start - grab * 0.5f : 0.0f;
    }
    if (gScrollbarSeekMode != 0) {
        if (gScrollbarSeekMode == side && ImGui::IsMouseClicked(ImGuiMouseButton_Left, true))
            *p_scroll = ImClamp(*p_scroll + gScrollbarSeekMode * page, static_cast<ImS64>(0), bar.Range);
        return;
    }
    const float grab_centre = mouse - g.ScrollbarClickDeltaToGrabCenter;
    const float share = ImSaturate((grab_centre - grab * 0.5f) / (1.0f - grab));
    *p_scroll = static_cast<ImS64>(share * static_cast<float>(bar.Range));
}

void DrawScrollbar(ImGuiWindow* window, const ImRect& track, ImGuiAxis axis, float grab, ScrollbarAnim& anim,
                   float alpha)
{
    ImDrawList* dl = window->DrawList;
    const KitColorTable& colors = *gKitColorTable;
    const float rounding = GetKitStyle().ScrollbarRounding;
    const float fade = alpha * anim.VisibleT;
    MemoRectFilled(dl, anim.TrackMemo, track.Min, track.Max, ColorWithGlobalAlpha(colors[KitColor_PopupBg], fade),
                   rounding, ImDrawFlags_None);

    // The grab keeps a pixel off its top and bottom, and gives up height
    // against the vertical end the view has passed, whichever way the bar
    // runs; it never turns inside out.
    ImRect grab_rect = track;
    grab_rect.Min[axis] = track.Min[axis] + (track.Max[axis] - track.Min[axis]) * anim.GrabPos;
    grab_rect.Max[axis] = grab_rect.Min[axis] + grab;
    grab_rect.Min.y += 1.0f + anim.OverscrollBottom;
    grab_rect.Max.y -= 1.0f + anim.OverscrollTop;
    grab_rect.Max.y = ImMax(grab_rect.Max.y, grab_rect.Min.y);
    if (grab_rect.Max.y > grab_rect.Min.y)
        MemoRectFilled(dl, anim.GrabMemo, grab_rect.Min, grab_rect.Max,
                       ColorWithGlobalAlpha(colors[KitColor_Accent], fade), rounding, ImDrawFlags_None);

    MemoRect(dl, anim.OutlineMemo, track.Min, track.Max, ColorWithGlobalAlpha(colors[KitColor_Border], fade), rounding,
             ImDrawFlags_None, RoundHalfAway(gKitState->Scale));
}

}  // namespace

void KitScrollbar(ImGuiAxis axis)
{
    ImGuiWindow* window = GImGui->CurrentWindow;
    const ImGuiID id = ImGui::GetWindowScrollbarID(window, axis);
    const ImRect frame = ImGui::GetWindowScrollbarRect(window, axis);
    const float size_visible = window->InnerRect.Max[axis] - window->InnerRect.Min[axis];
    const float size_contents = window->ContentSize[axis] + window->WindowPadding[axis] * 2.0f;
    ImS64 scroll = static_cast<ImS64>(window->Scroll[axis]);
    KitScrollbarEx(frame, id, axis, &scroll, static_cast<ImS64>(size_visible), static_cast<ImS64>(size_contents));
    window->Scroll[axis] = static_cast<float>(scroll);
}

bool KitScrollbarEx(const ImRect& bb_frame, ImGuiID id, ImGuiAxis axis, ImS64* p_scroll_v, ImS64 size_visible_v,
                    ImS64 size_contents_v)
{
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = g.CurrentWindow;
    if (window->SkipItems || bb_frame.GetWidth() <= 0.0f || bb_frame.GetHeight() <= 0.0f)
        return false;
    ScrollbarAnim& anim = FindAnimRecord<ScrollbarAnim>(id);

    // A bar in a very short window fades out and stops taking the mouse.
    const KitStyle& style = GetKitStyle();
    float alpha = 1.0f;
    const float frame_h = bb_frame.GetHeight();
    if (axis == ImGuiAxis_Y && frame_h < g.FontSize + style.FramePadding.y * 2.0f)
        alpha = ImSaturate((frame_h - g.FontSize) / (style.FramePadding.y * 2.0f));
    if (alpha <= 0.0f)
        return false;
    const bool allow_interaction = alpha >= 1.0f;

    const ImRect track = TrackRect(bb_frame, axis);
    BarGeometry bar;
    bar.TrackStart = track.Min[axis];
    bar.TrackLength = track.Max[axis] - track.Min[axis];
    if (bar.TrackLength <= 0.0f)
        return false;  // the padding ate the whole frame
    const ImS64 extent = ImMax(ImMax(size_contents_v, size_visible_v), static_cast<ImS64>(1));
    const float visible_share = static_cast<float>(size_visible_v) / static_cast<float>(extent);
    bar.GrabLength = ImClamp(bar.TrackLength * visible_share, style.GrabMinSize, bar.TrackLength);
    bar.Range = ImMax(static_cast<ImS64>(1), size_contents_v - size_visible_v);

    // The frame is the item; the drawn track takes the mouse.
    bool hovered = false;
    bool held = false;
    ImGui::ItemAdd(bb_frame, id, nullptr, ImGuiItemFlags_NoNav);
    ImGui::ButtonBehavior(track, id, &hovered, &held, ImGuiButtonFlags_NoNavFocus);
    if (held && allow_interaction && bar.GrabShare() < 1.0f)
        FollowHeldBar(bar, id, axis, p_scroll_v, size_visible_v);

    AnimateFloat(&anim.GrabPos, bar.GrabStartFor(*p_scroll_v), kSpeedFollow, AnimateMode_Lerp);
    AnimateFloat(&anim.VisibleT, window->ScrollMax[axis] > 0.0f ? 1.0f : 0.0f, kSpeedFade, AnimateMode_Linear);
    const float scroll_y = window->Scroll.y;
    anim.OverscrollTop = scroll_y < 0.0f ? -scroll_y : 0.0f;
    anim.OverscrollBottom = scroll_y > window->ScrollMax.y ? scroll_y - window->ScrollMax.y : 0.0f;

    if (window->ScrollMax[axis] > 0.0f && !(window->Flags & ImGuiWindowFlags_NoScrollbar))
        DrawScrollbar(window, track, axis, bar.GrabLength, anim, alpha);
    return held;
}
