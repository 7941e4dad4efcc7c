#include "kit_scrollbar.h"

#include <cmath>

#include "animate.h"
#include "draw_helpers.h"
#include "kit_behavior.h"
#include "kit_colors.h"
#include "kit_state.h"
#include "kit_style.h"
#include "widget_anim_map.h"

namespace {

// How the held bar moves the view: 0 follows the mouse, -1 and +1 page up or
// down on each press and repeat. Only one bar is held at a time.
int gScrollbarSeekMode = 0;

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

// Where the grab starts along the track, as a fraction of its length.
float GrabStart(ImS64 scroll, ImS64 range, float track, float grab)
{
    return ImSaturate(static_cast<float>(scroll) / static_cast<float>(range)) * (track - grab) / track;
}

void DrawScrollbar(ImGuiWindow* window, const ImRect& track, ImGuiAxis axis, float grab, const ScrollbarAnim& anim,
                   float alpha)
{
    ImDrawList* dl = window->DrawList;
    const KitColorTable& colors = *gKitColorTable;
    const float rounding = GetKitStyle().ScrollbarRounding;
    const float fade = alpha * anim.VisibleT;
    DrawRectFilled(dl, track.Min, track.Max, ColorWithGlobalAlpha(colors[KitColor_PopupBg], fade), rounding,
                   ImDrawFlags_None);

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
        DrawRectFilled(dl, grab_rect.Min, grab_rect.Max, ColorWithGlobalAlpha(colors[KitColor_Accent], fade), rounding,
                       ImDrawFlags_None);

    DrawRect(dl, track.Min, track.Max, ColorWithGlobalAlpha(colors[KitColor_Border], fade), rounding, ImDrawFlags_None,
             std::round(gKitState->Scale));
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
    const float track_len = track.Max[axis] - track.Min[axis];
    if (track_len <= 0.0f)
        return false;  // the padding ate the whole frame
    const ImS64 extent = ImMax(ImMax(size_contents_v, size_visible_v), static_cast<ImS64>(1));
    const float grab = ImClamp(track_len * (static_cast<float>(size_visible_v) / static_cast<float>(extent)),
                               style.GrabMinSize, track_len);

    bool hovered = false;
    bool held = false;
    ImGui::ItemAdd(bb_frame, id, nullptr, ImGuiItemFlags_NoNav);
    KitButtonBehavior(track, id, &hovered, &held, ImGuiButtonFlags_NoNavFocus);

    const ImS64 range = ImMax(static_cast<ImS64>(1), size_contents_v - size_visible_v);
    const float grab_norm = grab / track_len;
    float grab_pos = GrabStart(*p_scroll_v, range, track_len, grab);
    if (held && allow_interaction && grab_norm < 1.0f) {
        const float clicked = ImSaturate((g.IO.MousePos[axis] - track.Min[axis]) / track_len);
        const int dir = clicked < grab_pos ? -1 : clicked > grab_pos + grab_norm ? 1 : 0;
        ImGui::SetHoveredID(id);
        if (g.ActiveIdIsJustActivated) {
            const bool seek = !kScrollbarScrollByPage || g.IO.KeyShift || dir == 0;
            gScrollbarSeekMode = seek ? 0 : dir;
            // Dragging the grab keeps the point where it was taken under the mouse.
            g.ScrollbarClickDeltaToGrabCenter =
                (dir == 0 && !g.IO.KeyShift) ? clicked - grab_pos - grab_norm * 0.5f : 0.0f;
        }
        if (gScrollbarSeekMode == 0) {
            const float v =
                ImSaturate((clicked - g.ScrollbarClickDeltaToGrabCenter - grab_norm * 0.5f) / (1.0f - grab_norm));
            *p_scroll_v = static_cast<ImS64>(v * static_cast<float>(range));
        } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Left, true) && gScrollbarSeekMode == dir) {
            *p_scroll_v = ImClamp(*p_scroll_v + gScrollbarSeekMode * size_visible_v, static_cast<ImS64>(0), range);
        }
        grab_pos = GrabStart(*p_scroll_v, range, track_len, grab);
    }

    AnimateFloat(&anim.GrabPos, grab_pos, 20.0f, AnimateMode_Lerp);
    AnimateFloat(&anim.VisibleT, window->ScrollMax[axis] > 0.0f ? 1.0f : 0.0f, 8.0f, AnimateMode_Linear);
    const float scroll_y = window->Scroll.y;
    anim.OverscrollTop = scroll_y < 0.0f ? -scroll_y : 0.0f;
    anim.OverscrollBottom = scroll_y > window->ScrollMax.y ? scroll_y - window->ScrollMax.y : 0.0f;

    if (window->ScrollMax[axis] > 0.0f && !(window->Flags & ImGuiWindowFlags_NoScrollbar))
        DrawScrollbar(window, track, axis, grab, anim, alpha);
    return held;
}
