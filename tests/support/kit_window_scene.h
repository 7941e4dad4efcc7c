// A small scene for the kit window tests: a 300 x 200 kit window at the
// screen's corner filled by one scrolling child of rows, with optional extras
// before the rows.
#pragma once

#include <functional>

#include "kit_child_window.h"
#include "kit_layout.h"
#include "kit_style.h"
#include "kit_window.h"
#include "support/headless_ui.h"
#include "support/kit_fixture.h"
#include "widget_anim_map.h"

struct KitWindowScene {
    int Rows = 50;
    float RowHeight = 20;
    ImVec2 ListPadding{0, 0};
    ImGuiWindowFlags ListFlags = 0;
    std::function<void()> BeforeList;  // called in the host before the list begins
    std::function<void()> BeforeRows;  // drawn inside the list before its rows

    ImGuiWindow* Host = nullptr;
    ImGuiWindow* List = nullptr;

    static constexpr ImVec2 kHostSize{300, 200};

    void Draw()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(kHostSize);
        KitBegin("host", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove);
        Host = ImGui::GetCurrentWindow();
        if (BeforeList)
            BeforeList();
        BeginKitChild("list", ImVec2(0, 0), ListPadding, ImVec2(0, 0), ListFlags);
        List = ImGui::GetCurrentWindow();
        if (BeforeRows)
            BeforeRows();
        for (int i = 0; i < Rows; i++)
            KitDummy(ImVec2(100, RowHeight));
        EndKitChild();
        ImGui::End();
    }

    void Frames(HeadlessUi& ui, int count)
    {
        ui.Frames(count, [this] { Draw(); });
    }
};

// The animation record KitBegin keeps for a window.
inline WindowAnim& AnimOf(ImGuiWindow* window)
{
    return FindAnimRecord<WindowAnim>(ImHashStr(window->Name, 0, window->ID));
}

// Kit tests on the scene, with the kit's style scaled as the main window
// scales it every frame.
class KitSceneTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ApplyStyleScale();
    }

    void Frames(int count) { Scene.Frames(Ui, count); }
    float ScrollY() const { return Scene.List->Scroll.y; }

    // Runs frames, `limit` at most, until `read` gives other than 0; returns
    // that value and counts the frames in `frames`.
    float FramesUntilNonZero(const std::function<float()>& read, int limit, int* frames)
    {
        float value = 0;
        for (*frames = 0; value == 0 && *frames < limit;) {
            Frames(1);
            ++*frames;
            value = read();
        }
        return value;
    }

    KitWindowScene Scene;
};
