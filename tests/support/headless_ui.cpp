/*
 * Runs ImGui without a window or renderer. Start makes a context with no ini file, keyboard
 * navigation, the dark style and a built atlas, and Restart replaces it at the same display size.
 * Each frame first rebuilds fonts when the kit asks, sets the fixed delta time and brings key
 * releases forward. EndFrame then renders so draw data can be read. Input goes through io's event
 * queue, and free helpers open fixed test windows and read back their lists.
 */
#include "support/headless_ui.h"

#include <cstring>

#include <gtest/gtest.h>

#include "font_atlas.h"
#include "key_releases.h"
#include "kit_style.h"
#include "ui_state.h"

HeadlessUi::HeadlessUi(ImVec2 display, float delta_time) : DeltaTime(delta_time)
{
    Start(display);
}

void HeadlessUi::Start(ImVec2 display)
{
    Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no ini file, window settings are neither loaded nor saved, so tests don't carry layouts
    // into each other.
    io.IniFilename = nullptr;
    io.DisplaySize = display;
    io.DeltaTime = DeltaTime;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    ImGui::StyleColorsDark();
    io.Fonts->Build();
}

HeadlessUi::~HeadlessUi()
{
    ImGui::DestroyContext(Context);
}

void HeadlessUi::Restart()
{
    // Read before the context is destroyed, since Context points into it.
    const ImVec2 display = Context->IO.DisplaySize;
    ImGui::DestroyContext(Context);
    Start(display);
}

void HeadlessUi::BeginFrame()
{
    // Rebuilt before NewFrame, so the new frame lays out text with the rebuilt fonts.
    if (gKitState->FontsDirty)
        RebuildFontAtlas();
    // Set every frame so a test that changes DeltaTime sees it take effect on the next frame.
    ImGui::GetIO().DeltaTime = DeltaTime;
    BringKeyReleasesForward();  // as the frame loop does
    ImGui::NewFrame();
}

void HeadlessUi::EndFrame()
{
    ImGui::Render();
}

void HeadlessUi::Frame(const std::function<void()>& body)
{
    BeginFrame();
    body();
    EndFrame();
}

void HeadlessUi::Frames(int count, const std::function<void()>& body)
{
    for (int i = 0; i < count; i++)
        Frame(body);
}

void HeadlessUi::MoveMouse(ImVec2 pos)
{
    ImGui::GetIO().AddMousePosEvent(pos.x, pos.y);
}

void HeadlessUi::MouseButton(int button, bool down)
{
    ImGui::GetIO().AddMouseButtonEvent(button, down);
}

void HeadlessUi::Wheel(float x, float y)
{
    ImGui::GetIO().AddMouseWheelEvent(x, y);
}

void HeadlessUi::Key(ImGuiKey key, bool down)
{
    ImGui::GetIO().AddKeyEvent(key, down);
}

void HeadlessUi::DrawFrame(const std::function<void(ImDrawList*)>& body, ImVec2 pos, ImVec2 size)
{
    Frame([&] {
        BeginTestWindow("draw test", pos, size);
        body(ImGui::GetWindowDrawList());
        ImGui::End();
    });
}

void BeginTestWindow(const char* name, ImVec2 pos, ImVec2 size, ImGuiWindowFlags flags)
{
    ImGui::SetNextWindowPos(pos, ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    // Begin takes padding and border from the style as it opens the window; popping right after
    // leaves the style as it was for the body.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings | flags);
    ImGui::PopStyleVar(2);
}

ImGuiWindow* ActiveWindowNamed(const char* fragment)
{
    // An inactive window was not begun this frame, so leftovers from earlier frames are skipped.
    for (ImGuiWindow* window : GImGui->Windows)
        if (window->Active && std::strstr(window->Name, fragment) != nullptr)
            return window;
    return nullptr;
}

const ImDrawList* WindowDrawList(const char* name)
{
    if (const ImGuiWindow* window = ImGui::FindWindowByName(name))
        return window->DrawList;
    ADD_FAILURE() << "no window named \"" << name << "\"";
    // An empty list with no shared data, handed out read-only after the failure is recorded.
    static const ImDrawList nothing(nullptr);
    return &nothing;
}

std::vector<ImDrawVert> VerticesFrom(const ImDrawList* dl, int first)
{
    // `first` must lie between 0 and the list's vertex count.
    return std::vector<ImDrawVert>(dl->VtxBuffer.Data + first, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
}

ImVec4 VertexColor(const ImDrawVert& v)
{
    return ImGui::ColorConvertU32ToFloat4(v.col);
}
