// Runs the interface without a window or renderer: an ImGui context with a
// built atlas, frames at a fixed delta time, and input through io.Add*Event.
#pragma once

#include <functional>

#include "imgui.h"
#include "imgui_internal.h"

struct HeadlessUi {
    explicit HeadlessUi(ImVec2 display = ImVec2(1280, 800), float delta_time = 1.0f / 60.0f);
    ~HeadlessUi();
    HeadlessUi(const HeadlessUi&) = delete;
    HeadlessUi& operator=(const HeadlessUi&) = delete;

    // One whole frame: atlas rebuild when the font cache asked for one, then
    // NewFrame, body, EndFrame and Render (so draw data can be inspected).
    void Frame(const std::function<void()>& body);
    void Frames(int count, const std::function<void()>& body);

    // Starts and ends a frame separately, for tests that look inside it.
    void BeginFrame();
    void EndFrame();

    void MoveMouse(ImVec2 pos);
    void MouseButton(int button, bool down);
    void Wheel(float x, float y);
    void Key(ImGuiKey key, bool down);

    ImGuiContext* Context = nullptr;
    float DeltaTime;
};
