// Runs the interface without a window or renderer: an ImGui context with a
// built atlas, frames at a fixed delta time, and input through io.Add*Event.
#pragma once

#include <functional>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"

struct HeadlessUi {
    explicit HeadlessUi(ImVec2 display = ImVec2(1280, 800), float delta_time = 1.0f / 60.0f);
    ~HeadlessUi();
    HeadlessUi(const HeadlessUi&) = delete;
    HeadlessUi& operator=(const HeadlessUi&) = delete;

    // Ends the context and starts another, as a new HeadlessUi would.
    void Restart();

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

    // One frame whose body draws on the list of a plain test window at pos
    // (see BeginTestWindow).
    void DrawFrame(const std::function<void(ImDrawList*)>& body, ImVec2 pos = ImVec2(0, 0),
                   ImVec2 size = ImVec2(400, 300));

    ImGuiContext* Context = nullptr;
    float DeltaTime;

private:
    void Start(ImVec2 display);
};

// Opens a window at a known place: no decorations, padding or border and not
// movable, so its cursor starts at pos and its clip rectangle is
// (pos, pos + size) for whole-pixel values. Close it with ImGui::End.
void BeginTestWindow(const char* name, ImVec2 pos, ImVec2 size, ImGuiWindowFlags flags = 0);

// The draw list of the named window. Without such a window the test fails,
// naming it, and reads an empty list that nothing can write to.
const ImDrawList* WindowDrawList(const char* name);

// The first window begun this frame whose name holds `fragment` (a popup's
// name, a child's "/name_"): null when there is none.
ImGuiWindow* ActiveWindowNamed(const char* fragment);

// Copies of the vertices a list gained from index `first` on.
std::vector<ImDrawVert> VerticesFrom(const ImDrawList* dl, int first);

// A vertex colour as four floats in 0..1.
ImVec4 VertexColor(const ImDrawVert& v);
