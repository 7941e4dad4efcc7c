// The state the kit reads and writes: scale, animation speed, the base style
// values with the style block built from them, and the values widgets hand
// to each other within a frame. The application's UI state holds it.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"
#include "kit_style.h"

struct KitState {
    ImVec2 BaseWindowPadding{0, 0};
    ImVec2 BaseItemSpacing{0, 0};
    float BaseWindowRounding = 10;
    float BaseWindowShadowSize = 0;
    float BaseWindowBorderSize = 0;
    float BaseScrollbarSize = 10;
    float BaseScrollbarSpacing = 0;
    ImVec2 BaseScrollbarPadding{12, 12};
    float OverscrollMargin = 20;

    float Scale = 1;
    int ScalePercent = 100;
    bool FontsDirty = true;  // the first pass builds the atlas
    float AnimSpeed = 1;

    // Fades of the displayed section and page: switches and sliders replay
    // their entrance while either is at 0.
    float SectionAlpha = 1;
    float PageAlpha = 1;
    // Per-frame exchange between widgets.
    ImRect ControlSlot{0, 0, 0, 0};
    ImVec2 TreeCursor{0, 0};
    ImDrawList* TreeDrawList = nullptr;
    ImTextureID LogoTexture = nullptr;

    KitStyle Style;
};

// Points into the application's UI state for the whole run.
extern KitState* gKitState;
