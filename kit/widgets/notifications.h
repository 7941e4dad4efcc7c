// Toasts: short messages stacked at the screen's top-left corner that fade
// in, stay a fixed time, fade out, and let the ones below slide up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "imgui.h"

struct Notification {
    std::string Text;  // an owned copy, so a caller's temporary text is safe
    float Alpha = 0;
    bool Active = true;
    float Elapsed = 0;
    float Y = 0;
};

struct NotificationManager {
    float DisplayTime = 15;  // in units of Elapsed, which grows by k(4) a frame
    float Gap = 20;
    float PosX = 20;
    float TopY = 20;
    std::vector<Notification> Items;  // every toast ever pushed; spent ones stay
};

extern NotificationManager* gNotificationManager;

// Static initialiser: creates the manager and arranges its deletion at exit.
void InitNotificationManager();

// The toast is first drawn by the next RenderNotifications.
void PushNotification(NotificationManager& manager, std::string_view text);

// The frame's first pass: registers the settings catalogue (first frame
// only), then animates and draws every toast.
void RenderNotifications();

// Draws one toast window; returns its size.
ImVec2 DrawNotification(NotificationManager& manager, int index, float alpha, float y, std::string_view text);
