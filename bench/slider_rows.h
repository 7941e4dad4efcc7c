// The kit's sliders and dropdowns and the same count of the library's
// sliders and combos, one window each, for measuring one frame: shared by
// the benchmark and the profile driver.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "bound_dropdowns.h"
#include "dropdown.h"
#include "element_registry.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "sliders.h"
#include "support/headless_ui.h"

namespace slider_rows {

inline constexpr int kSingles = 10;  // float and int sliders each
inline constexpr int kRanges = 4;    // int and float range sliders each
inline constexpr int kChoices = 10;  // dropdowns
inline constexpr ImVec2 kWindowPos{0, 0};
inline constexpr ImVec2 kWindowSize{520, 1400};
inline const char* const kItems[] = {"0.75x", "1x", "1.5x", "2x"};

struct Rows {
    std::vector<std::string> Labels;  // built once: frames must not allocate
    float Floats[kSingles];
    int Ints[kSingles];
    float FloatRanges[kRanges][2];
    int IntRanges[kRanges][2];
    int Choices[kChoices];

    Rows()
    {
        for (int i = 0; i < kSingles + kRanges + kChoices; i++)
            Labels.push_back("Setting " + std::to_string(i));
        for (int i = 0; i < kSingles; i++) {
            Floats[i] = 1.0f;
            Ints[i] = 50;
        }
        for (int i = 0; i < kRanges; i++) {
            FloatRanges[i][0] = 0.2f;
            FloatRanges[i][1] = 0.8f;
            IntRanges[i][0] = 20;
            IntRanges[i][1] = 80;
        }
        for (int i = 0; i < kChoices; i++) {
            Choices[i] = 1;
            AddComboElement(*gElementRegistry, Labels[kSingles + kRanges + i], 1,
                            std::vector<std::string>(std::begin(kItems), std::end(kItems)));
        }
    }
    const char* Label(int i) const { return Labels[static_cast<size_t>(i)].c_str(); }

    void DrawKit()
    {
        BeginTestWindow("kit rows", kWindowPos, kWindowSize);
        for (int i = 0; i < kChoices; i++)
            Dropdown(Label(kSingles + kRanges + i));
        for (int i = 0; i < kSingles; i++) {
            KitSliderFloat(Label(i), &Floats[i], 0.1f, 2.0f, "%.1fx");
            ImGui::PushID(i);
            KitSliderInt(Label(i), &Ints[i], 0, 100, "%d");
            ImGui::PopID();
        }
        for (int i = 0; i < kRanges; i++) {
            RangeSliderFloat(Label(kSingles + i), &FloatRanges[i][0], &FloatRanges[i][1], 0, 1, 0.1f, "%.2f");
            ImGui::PushID(i);
            RangeSliderInt(Label(kSingles + i), &IntRanges[i][0], &IntRanges[i][1], 0, 100, 10, "%d");
            ImGui::PopID();
        }
        ImGui::End();
    }

    void DrawStock()
    {
        BeginTestWindow("stock rows", kWindowPos, kWindowSize);
        for (int i = 0; i < kChoices; i++)
            ImGui::Combo(Label(kSingles + kRanges + i), &Choices[i], kItems, 4);
        for (int i = 0; i < kSingles; i++) {
            ImGui::SliderFloat(Label(i), &Floats[i], 0.1f, 2.0f, "%.1fx");
            ImGui::PushID(i);
            ImGui::SliderInt(Label(i), &Ints[i], 0, 100, "%d");
            ImGui::PopID();
        }
        for (int i = 0; i < kRanges; i++) {
            ImGui::SliderFloat2(Label(kSingles + i), FloatRanges[i], 0, 1, "%.2f");
            ImGui::PushID(i);
            ImGui::SliderInt2(Label(kSingles + i), IntRanges[i], 0, 100, "%d");
            ImGui::PopID();
        }
        ImGui::End();
    }
};

// Frames with the first dropdown opened by a click on its frame (the top
// row of both windows), the mouse then resting over its list.
template <class Frame>
void OpenFirstDropdown(HeadlessUi& ui, const Frame& frame)
{
    ui.MoveMouse(ImVec2(100, 35));
    for (int i = 0; i < 3; i++)
        frame();
    ui.MouseButton(ImGuiMouseButton_Left, true);
    frame();
    ui.MouseButton(ImGuiMouseButton_Left, false);
    frame();
    ui.MoveMouse(ImVec2(100, 75));
    for (int i = 0; i < 120; i++)
        frame();
}

}  // namespace slider_rows
