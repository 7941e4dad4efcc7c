// The kit's window begin: the library's window with the kit's style, the
// kit's minimum size, an eased reservation for the vertical scrollbar, eased
// wheel scrolling that may pass either end by a margin and spring back, and
// the kit's own decorations and scrollbars. Close it with ImGui::End.
#pragma once

#include <string_view>

#include "draw_memo.h"
#include "imgui.h"
#include "imgui_internal.h"

// One per kit window, under the window's id of its own name.
struct WindowAnim {
    float ScrollY = 0;           // eased vertical scroll position
    bool ClampScroll = true;     // false: the view may pass an end by the margin
    float ScrollbarWidth = 0;    // eased room reserved for the vertical scrollbar
    DrawMemo BackgroundMemo;     // the background and outer border as last drawn
    DrawMemo BorderMemo;
};

// `name` must point at a zero-terminated string; `p_open` is not used (kit
// windows have no close button). True when the window's items are submitted.
bool KitBegin(std::string_view name, bool* p_open, ImGuiWindowFlags flags);

// The window's size after the next-window constraints and the kit's minimum
// (1 x 1 for windows that size themselves or are children).
ImVec2 KitCalcWindowSizeAfterConstraint(ImGuiWindow* window, const ImVec2& size);
ImVec2 KitCalcWindowAutoFitSize(ImGuiWindow* window, const ImVec2& content_size);

// The scroll the window's target asks for. With clamp the result stays in
// [0, ScrollMax]; without it a target past an end lands exactly the
// over-scroll margin beyond that end.
ImVec2 KitCalcNextScrollFromScrollTargetAndClamp(ImGuiWindow* window, bool clamp);

// Background, first-frame shadow, scrollbars and outer border of the window
// being begun; bg_alpha, when not negative, replaces the background's alpha.
// The background and border go through the memos of the window's record.
void KitRenderWindowDecorations(ImGuiWindow* window, float bg_alpha, WindowAnim& anim);
void KitRenderWindowOuterBorders(ImGuiWindow* window, WindowAnim& anim);
