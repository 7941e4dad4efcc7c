// Child windows: the library's child rules, opened with the kit's own window
// begin and laid out in the parent with the kit's item size.
#pragma once

#include <string_view>

#include "imgui.h"
#include "imgui_internal.h"

bool KitBeginChildEx(const char* name, ImGuiID id, const ImVec2& size, ImGuiChildFlags child_flags,
                     ImGuiWindowFlags window_flags);
void KitEndChild();

// Puts the child `label` of the current window at the top of its content
// from this frame on, whether the mouse is over it or not; call it before
// the child's begin. For a child whose content is replaced while the mouse
// may be elsewhere: a kit window the mouse is not over keeps its scroll,
// even past the end of content that shrank. A child not made yet is new.
void KitScrollChildToTop(std::string_view label);

// A child window with its own padding and spacing; always close with EndKitChild.
void BeginKitChild(std::string_view label, const ImVec2& size, const ImVec2& window_padding, const ImVec2& item_spacing,
                   ImGuiWindowFlags flags);
void EndKitChild();
