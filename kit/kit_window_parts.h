// Pieces of KitBegin shared between its source files.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"
#include "kit/kit_window.h"

// What KitBegin notes about a window before the library's begin changes it.
struct KitWindowBeginState {
    bool JustCreated = true;
    bool SizeSetByApi[2] = {false, false};
    ImVec2 SizeRequest{0, 0};            // the next-window size, truncated as the library stores it
    bool HasSizeConstraint = false;
    ImVec2 Scroll{0, 0};
    ImVec2 ScrollTarget{FLT_MAX, FLT_MAX};
    ImVec2 InnerSizeLastFrame{0, 0};
    ImVec2 ScrollbarSizesLastFrame{0, 0};
    float ScrollMaxYLastFrame = 0;
    bool SkipItemsLastFrame = false;
    float BgAlpha = -1;                  // the next-window background alpha, negative when not set
};

// Sizes the window by the kit's minimum-size rule after the library sized it.
void KitApplyWindowMinSize(ImGuiWindow* window, const KitWindowBeginState& state);

// The eased scroll step of a window's first begin in a frame.
void KitUpdateWindowScroll(ImGuiWindow* window, WindowAnim& anim, bool skip_items_last_frame);
