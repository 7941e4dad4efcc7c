// The one UI state object: window, base metrics, navigation model, scale,
// animation speed, per-frame exchange between widgets and the kit's style.
#pragma once

#include <string>
#include <vector>

#include "imgui.h"
#include "imgui_internal.h"
#include "kit/kit_style.h"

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

struct UiState {
    std::string Title = "Corvane Optimizer";
    int WindowFlags = 0x301BB;
    ImVec2 WindowSize{920, 580};
    ImVec2 BaseWindowPadding{0, 0};
    ImVec2 BaseItemSpacing{0, 0};
    float BaseWindowRounding = 10;
    float BaseWindowShadowSize = 0;
    float BaseWindowBorderSize = 0;
    float BaseScrollbarSize = 10;
    float BaseScrollbarSpacing = 0;
    ImVec2 BaseScrollbarPadding{12, 12};
    float OverscrollMargin = 20;

    // Navigation and per-frame exchange between widgets.
    float HeaderHeight = 60;
    float SubColumnWidth = 200;
    SectionList Sections;
    int DisplayedSection = 0;
    std::vector<int> SelectedPage;
    std::vector<int> DisplayedPage;
    float SectionAlpha = 1;
    float PageAlpha = 1;
    float Scale = 1;
    int ScalePercent = 100;
    bool FontsDirty = true;  // the first pass builds the atlas
    float AnimSpeed = 1;
    ImRect ControlSlot{0, 0, 0, 0};
    ImVec2 TreeCursor{0, 0};
    ImDrawList* TreeDrawList = nullptr;
    ImTextureID LogoTexture = nullptr;
    float TabHighlightY = 0;
    bool IsAdmin = false;

    KitStyle Style;

    UiState();
};

extern UiState* gUiState;

// The sidebar's four sections with their sub-page trees, in tab order.
std::vector<Section> DefaultSections();

// Static initialiser: allocates the state and arranges its deletion at exit.
void InitUiState();
