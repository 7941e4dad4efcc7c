/*
 * Keeps toasts in a heap-allocated manager and draws them every frame. PushNotification appends a
 * record. RenderNotifications walks the records in push order, advances each timer and fade, and
 * stacks the visible ones downward from TopY, each as its own window made by DrawNotification.
 * InitNotificationManager has to run first, because both functions dereference
 * gNotificationManager.
 */
#include "notifications.h"

#include "animate.h"
#include "heap_global.h"
#include "imgui_internal.h"
#include "kit_style.h"
#include "kit_window.h"

NotificationManager* gNotificationManager = nullptr;

void InitNotificationManager()
{
    InitHeapGlobal<gNotificationManager>();
}

void PushNotification(NotificationManager& manager, std::string_view text)
{
    Notification notification;
    notification.Text = text;
    manager.Items.push_back(std::move(notification));
}

constexpr ImGuiWindowFlags kToastWindowFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoNavInputs | ImGuiWindowFlags_NoNavFocus | ImGuiWindowFlags_Tooltip;
static_assert(kToastWindowFlags == 0x0203016B);

ImVec2 DrawNotification(NotificationManager& manager, int index, float alpha, float y, std::string_view text)
{
    // A pivot of (0, 0) puts the window's top-left corner at (PosX, y).
    ImGui::SetNextWindowPos(ImVec2(manager.PosX, y), ImGuiCond_Always, ImVec2(0, 0));
    KitPushStyleVar(KitStyleVar_Alpha, alpha);
    char name[32];
    // The index comes from RenderNotifications' count and starts at 1, so the first record's
    // window is "notify_1".
    ImFormatString(name, sizeof(name), "notify_%d", index);
    KitBegin(name, nullptr, kToastWindowFlags);
    // The library draws the text with its own style's alpha: give it the
    // toast's, so the text fades with its window.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * alpha);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleVar();
    // The size is read before End, so it belongs to this toast's window.
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    // Popped after End, so the window's whole frame uses the toast's alpha.
    KitPopStyleVar(1);
    return size;
}

void RenderNotifications()
{
    NotificationManager& manager = *gNotificationManager;
    float offset = 0;
    int index = 0;
    for (Notification& toast : manager.Items) {
        index++;  // every record counts, drawn or not, so names stay with records
        if (toast.Active)
            toast.Elapsed += AnimStep(kSpeedToast);
        if (toast.Elapsed >= manager.DisplayTime)
            toast.Active = false;
        AnimateFloat(&toast.Alpha, toast.Active ? 1.0f : 0.0f, kSpeedToast, AnimateMode_Linear);
        // Faded-out toasts are not drawn and add no offset, so the toasts below them ease up into
        // the freed slot. For example, with a gap of 20 and toasts 40 high, the first sits at 20
        // and the second targets 20 + 40 + 20 = 80.
        if (toast.Alpha > 0) {
            AnimateFloat(&toast.Y, manager.TopY + offset, kSpeedFade, AnimateMode_Lerp);
            offset += DrawNotification(manager, index, toast.Alpha, toast.Y, toast.Text).y + manager.Gap;
        }
    }
}
