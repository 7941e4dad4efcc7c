// Eased wheel scrolling: the view glides toward its scroll target instead of
// jumping; once the wheel stops while the view rests at an end, the next
// target past that end carries the view the over-scroll margin beyond it,
// and from there it springs back.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "animate.h"
#include "kit_state.h"
#include "kit_window.h"
#include "kit_window_parts.h"

namespace {

// Windows named like this (the cards) pass the wheel to their parents, which
// must then ease although the mouse is not over them.
constexpr const char* kWheelPassingNames[] = {"content_child"};

// A target close to an end snaps onto it (the library's edge snapping).
float SnapToEdge(float target, float snap_min, float snap_max, float threshold, float center_ratio)
{
    if (target <= snap_min + threshold)
        return ImLerp(snap_min, target, center_ratio);
    if (target >= snap_max - threshold)
        return ImLerp(target, snap_max, center_ratio);
    return target;
}

float OverscrollMargin()
{
    return std::round(gKitState->Scale * gKitState->OverscrollMargin);
}

// Scroll positions are whole pixels but the range may not be: half a pixel
// counts as there.
bool Reached(float scroll, float where)
{
    return ImFabs(scroll - where) <= 0.5f;
}

bool HoveredWindowPassesWheel()
{
    const ImGuiWindow* hovered = GImGui->HoveredWindow;
    if (hovered == nullptr)
        return false;
    for (const char* fragment : kWheelPassingNames)
        if (std::strstr(hovered->Name, fragment) != nullptr)
            return true;
    return false;
}

}  // namespace

ImVec2 KitCalcNextScrollFromScrollTargetAndClamp(ImGuiWindow* window, bool clamp)
{
    const float margin = OverscrollMargin();
    const ImVec2 deco(window->DecoOuterSizeX1 + window->DecoInnerSizeX1 + window->DecoOuterSizeX2,
                      window->DecoOuterSizeY1 + window->DecoInnerSizeY1 + window->DecoOuterSizeY2);
    ImVec2 scroll = window->Scroll;
    for (int axis = 0; axis < 2; axis++) {
        if (window->ScrollTarget[axis] < FLT_MAX) {
            const float center_ratio = window->ScrollTargetCenterRatio[axis];
            const float visible = window->SizeFull[axis] - deco[axis];
            float target = window->ScrollTarget[axis];
            if (window->ScrollTargetEdgeSnapDist[axis] > 0.0f)
                target = SnapToEdge(target, 0.0f, window->ScrollMax[axis] + visible,
                                    window->ScrollTargetEdgeSnapDist[axis], center_ratio);
            scroll[axis] = target - center_ratio * visible;
        }
        const float lower = clamp ? 0.0f : -margin;
        scroll[axis] = static_cast<float>(static_cast<int>(ImMax(scroll[axis], lower) + 0.5f));
        if (window->Collapsed || window->SkipItems)
            continue;
        const float scroll_max = window->ScrollMax[axis];
        if (clamp)
            scroll[axis] = ImMin(scroll[axis], scroll_max);
        else if (scroll[axis] > scroll_max)
            scroll[axis] = scroll_max + margin;
        else if (scroll[axis] < 0.0f)
            scroll[axis] = -margin;
    }
    return scroll;
}

void KitUpdateWindowScroll(ImGuiWindow* window, WindowAnim& anim, bool skip_items_last_frame)
{
    ImGuiContext& g = *GImGui;
    const bool bar_held = g.ActiveId != 0 && g.ActiveId == ImGui::GetWindowScrollbarID(window, ImGuiAxis_Y);
    // Windows the mouse is not over keep their scroll and target untouched.
    if (!ImGui::IsWindowHovered() && !HoveredWindowPassesWheel() && !bar_held)
        return;

    const float margin = OverscrollMargin();
    const float scroll_y = window->Scroll.y;
    const float scroll_max_y = window->ScrollMax.y;
    if (ImGui::IsKeyReleased(ImGuiKey_MouseWheelY) && scroll_max_y > 0.0f) {
        if (Reached(scroll_y, 0.0f) || Reached(scroll_y, scroll_max_y))
            anim.ClampScroll = false;
    } else if (Reached(scroll_y, -margin) || Reached(scroll_y, scroll_max_y + margin)) {
        anim.ClampScroll = true;
    }

    // The range is limited as it was when the scroll range was computed,
    // before this frame decided whether the window skips its items.
    const bool skip_items = window->SkipItems;
    window->SkipItems = skip_items_last_frame;
    const ImVec2 next = KitCalcNextScrollFromScrollTargetAndClamp(window, anim.ClampScroll);
    window->SkipItems = skip_items;

    anim.ScrollY += (next.y - anim.ScrollY) * AnimStep(16.0f);
    if (bar_held) {
        window->Scroll.y = next.y;  // a dragged bar moves the view at once
        window->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);
        return;
    }
    if (!(window->Flags & ImGuiWindowFlags_NoScrollWithMouse) && window->Scroll.y != next.y)
        window->Scroll.y = std::round(anim.ScrollY);
    // A target the view has reached is spent, so a later change of the content
    // size cannot replay it. While the wheel turns it stays, for the frame
    // after the wheel stops decides whether the view passes an end.
    const bool targeted = window->ScrollTarget.y < FLT_MAX;
    if (targeted && Reached(window->Scroll.y, next.y) && !ImGui::IsKeyDown(ImGuiKey_MouseWheelY))
        window->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);
}
