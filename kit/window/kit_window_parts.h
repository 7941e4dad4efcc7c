// Pieces of KitBegin shared between its source files.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"
#include "kit_window.h"

// The kit's window and child-window code follow the library's Begin,
// BeginChildEx and EndChild step by step and read and write the window's
// fields between them: on an upgrade, re-check them against those functions
// (the differential test with the library shows where they part).
static_assert(IMGUI_VERSION_NUM == 19010);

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

// A key for the kit's own entries in a window's storage, kept apart from the
// ids of the window's items (which key the library's entries there).
inline ImGuiID KitStorageKey(ImGuiID id, ImU32 tag)
{
    return ImHashData(&id, sizeof(id), tag);
}

// KitBegin of the window named `name`, which the caller has already looked up
// (null when there is none yet).
bool KitBeginWindow(const char* name, ImGuiWindow* window, ImGuiWindowFlags flags);

// Sizes the window by the kit's minimum-size rule after the library sized it.
void KitApplyWindowMinSize(ImGuiWindow* window, const KitWindowBeginState& state);

// Whether a child draws its decorations on its parent's list, saving a draw
// call; the window's own list otherwise.
bool KitDecoratesInParent(const ImGuiWindow* window);

// The eased scroll step of a window's first begin in a frame.
void KitUpdateWindowScroll(ImGuiWindow* window, WindowAnim& anim, bool skip_items_last_frame);

// Puts the window at the top of its content, mouse or not: its scroll, its
// scroll target and its record's eased scroll and clamp as a new window's.
// Called before the window's begin, it takes effect in that frame.
void KitScrollWindowToTop(ImGuiWindow* window);
