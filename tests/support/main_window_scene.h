// Driving a headless scene frame by frame with input that reaches the frame
// where the interface reads it; and the whole interface as such a scene:
// the main window at its default place (60, 60).
#pragma once

#include <functional>

#include "imgui.h"
#include "imgui_internal.h"
#include "main_window.h"
#include "support/headless_ui.h"

struct SceneDriver {
    HeadlessUi& Ui;
    std::function<void()> Body;

    void Frame() { Ui.Frame(Body); }
    void Frames(int count) { Ui.Frames(count, Body); }

    // The mouse arrives a frame before it presses: the library spreads a
    // move and a press queued together over two frames, and hover tests
    // read the frame before. The press is taken in the next frame.
    void PressNext(ImVec2 at)
    {
        Ui.MoveMouse(at);
        Frame();
        Ui.MouseButton(ImGuiMouseButton_Left, true);
    }
    void Release() { Ui.MouseButton(ImGuiMouseButton_Left, false); }
    void Click(ImVec2 at)
    {
        PressNext(at);
        Frame();
        Release();
        Frame();
    }
    void Type(const char* text)
    {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        Frames(2);
    }
};

namespace main_window_scene {

constexpr ImVec2 kOrigin{60, 60};
constexpr ImVec2 kAway{1200, 700};
constexpr ImVec2 kSearchField{200, 90};  // inside the search field's text area
constexpr ImVec2 kOutside{800, 500};     // the page area below the cards

// The centre of section tab i: 40-pixel squares 10 apart from 10 below the
// column's top, and a separator (1 high, 10 apart) after tab 2.
inline ImVec2 Tab(int i)
{
    return kOrigin + ImVec2(30, 60 + 10 + 50 * i + (i > 2 ? 11 : 0) + 20);
}

}  // namespace main_window_scene

// The interface with the mouse parked away from it, a few frames in.
struct MainWindowScene : SceneDriver {
    explicit MainWindowScene(HeadlessUi& ui) : SceneDriver{ui, RenderMainWindow}
    {
        Ui.MoveMouse(main_window_scene::kAway);
        Frames(4);
    }
};
