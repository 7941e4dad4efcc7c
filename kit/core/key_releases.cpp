#include "key_releases.h"

#include <algorithm>

#include "imgui.h"
#include "imgui_internal.h"

// Reorders the library's input queue, which its NewFrame drains with its own
// rules: on an upgrade, re-check UpdateInputEvents.
static_assert(IMGUI_VERSION_NUM == 19010);

namespace {

bool IsModifier(ImGuiKey key)
{
    return (key >= ImGuiKey_LeftCtrl && key <= ImGuiKey_RightSuper) || (key & ImGuiMod_Mask_) != 0;
}

bool IsKeyEvent(const ImGuiInputEvent& e, ImGuiKey key)
{
    return e.Type == ImGuiInputEventType_Key && e.Key.Key == key;
}

}  // namespace

void BringKeyReleasesForward()
{
    ImVector<ImGuiInputEvent>& queue = GImGui->InputEventsQueue;
    ImGuiInputEvent* head = queue.begin();
    for (ImGuiInputEvent* e = queue.begin(); e != queue.end(); e++) {
        // The raw state: a field that owns the key hides it from IsKeyDown.
        if (e->Type != ImGuiInputEventType_Key || e->Key.Down || IsModifier(e->Key.Key) ||
            !ImGui::GetKeyData(e->Key.Key)->Down)
            continue;
        // Only the key's first queued event: a later release belongs to a later press.
        const ImGuiKey key = e->Key.Key;
        if (std::any_of(queue.begin(), e, [key](const ImGuiInputEvent& earlier) { return IsKeyEvent(earlier, key); }))
            continue;
        std::rotate(head, e, e + 1);
        head++;
    }
}
