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
#include "round_half_away.h"

namespace {

// Windows named like this (the cards) pass the wheel to their parents, which
// must then ease although the mouse is not over them.
constexpr const char* kWheelPassingNames[] = {"content_child"};

float OverscrollMargin()
{
    return RoundHalfAway(gKitState->Scale * gKitState->OverscrollMargin);
}

// Scroll positions are whole pixels but the range may not be: half a pixel
// counts as there.
bool Reached(float scroll, float where)
{
    return ImFabs(scroll - where) <= 0.5f;
}

// Where the view starts for the window's scroll target on an axis (its
// present scroll when it has none). The target's point sits at its centre
// ratio of the visible span; a target within the snap distance of either end
// is drawn onto that end, so the padding there comes into view with it.
float ScrollForTarget(const ImGuiWindow* window, ImGuiAxis axis, float visible)
{
    float target = window->ScrollTarget[axis];
    if (target >= FLT_MAX)
        return window->Scroll[axis];
    const float ratio = window->ScrollTargetCenterRatio[axis];
    const float snap = window->ScrollTargetEdgeSnapDist[axis];
    if (snap > 0.0f) {
        const float content_end = window->ScrollMax[axis] + visible;
        if (target <= snap)
            target *= ratio;
        else if (target >= content_end - snap)
            target += (content_end - target) * ratio;
    }
    return target - ratio * visible;
}

// Whole pixels, never before the start (with clamp) or the margin before it.
// A window that lays out its items is also limited at the end: with clamp to
// the end itself; without it a scroll past either end lands exactly the
// margin beyond that end, which is where the spring-back starts from.
float LimitScroll(float scroll, float scroll_max, float margin, bool clamp, bool bounded_above)
{
    scroll = static_cast<float>(static_cast<int>(ImMax(scroll, clamp ? 0.0f : -margin) + 0.5f));
    if (!bounded_above)
        return scroll;
    if (clamp)
        return ImMin(scroll, scroll_max);
    if (scroll > scroll_max)
        return scroll_max + margin;
    if (scroll < 0.0f)
        return -margin;
    return scroll;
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
    const bool bounded_above = !window->Collapsed && !window->SkipItems;
    const ImVec2 deco(window->DecoOuterSizeX1 + window->DecoInnerSizeX1 + window->DecoOuterSizeX2,
                      window->DecoOuterSizeY1 + window->DecoInnerSizeY1 + window->DecoOuterSizeY2);
    ImVec2 next;
    for (int axis = ImGuiAxis_X; axis <= ImGuiAxis_Y; axis++) {
        const float visible = window->SizeFull[axis] - deco[axis];
        const float wanted = ScrollForTarget(window, static_cast<ImGuiAxis>(axis), visible);
        next[axis] = LimitScroll(wanted, window->ScrollMax[axis], margin, clamp, bounded_above);
    }
    return next;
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

    anim.ScrollY += (next.y - anim.ScrollY) * AnimStep(kSpeedEase);
    if (bar_held) {
        window->Scroll.y = next.y;  // a dragged bar moves the view at once
        window->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);
        return;
    }
    if (!(window->Flags & ImGuiWindowFlags_NoScrollWithMouse) && window->Scroll.y != next.y)
        window->Scroll.y = RoundHalfAway(anim.ScrollY);
    // A target the view has reached is spent, so a later change of the content
    // size cannot replay it. While the wheel turns it stays, for the frame
    // after the wheel stops decides whether the view passes an end.
    const bool targeted = window->ScrollTarget.y < FLT_MAX;
    if (targeted && Reached(window->Scroll.y, next.y) && !ImGui::IsKeyDown(ImGuiKey_MouseWheelY))
        window->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);
}
