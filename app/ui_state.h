// The one UI state object: window, base metrics, navigation model, scale,
// animation speed, per-frame exchange between widgets and the kit's style.
#pragma once

#include <string>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"
#include "kit_state.h"

struct SubSection {
    std::string Name;
    int PageId = 0;
    bool HasChildren = false;
    std::vector<SubSection> Children;
    bool PinnedBottom = false;
};

struct Section {
    std::string Icon;
    std::string Name;
    bool SeparatorBelow = false;
    std::vector<SubSection> SubSections;
};

struct SectionList {
    int Selected = 0;
    std::vector<Section> Items;

    SectionList() = default;
    SectionList(int selected, const std::vector<Section>& items);
};

// The main window: no title bar, no resize, no scrollbars or wheel scrolling,
// no collapse, no background, no saved settings, no keyboard navigation.
constexpr ImGuiWindowFlags kMainWindowFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNavInputs | ImGuiWindowFlags_NoNavFocus;
static_assert(kMainWindowFlags == 0x301BB);

struct UiState {
    std::string Title = "Corvane Optimizer";
    int WindowFlags = kMainWindowFlags;
    ImVec2 WindowSize{920, 580};

    float HeaderHeight = 60;
    float SubColumnWidth = 200;
    SectionList Sections;
    int DisplayedSection = 0;
    std::vector<int> SelectedPage;
    std::vector<int> DisplayedPage;
    float TabHighlightY = 0;
    bool IsAdmin = false;

    // Scale, animation speed, style block, fades and per-frame exchange:
    // everything the kit reads and writes.
    KitState Kit;

    UiState();
};

extern UiState* gUiState;

// The sidebar's four sections with their sub-page trees, in tab order.
std::vector<Section> DefaultSections();

// Static initialiser: allocates the state, points the kit at its block and
// arranges its deletion at exit.
void InitUiState();
