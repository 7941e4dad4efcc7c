// Child windows: the library's child rules, opened with the kit's own window
// begin and laid out in the parent with the kit's item size.
#pragma once

#include <string_view>

#include "imgui.h"
#include "imgui_internal.h"

bool KitBeginChildEx(const char* name, ImGuiID id, const ImVec2& size, ImGuiChildFlags child_flags,
                     ImGuiWindowFlags window_flags);
void KitEndChild();

// A child window with its own padding and spacing; always close with EndKitChild.
void BeginKitChild(std::string_view label, const ImVec2& size, const ImVec2& window_padding, const ImVec2& item_spacing,
                   ImGuiWindowFlags flags);
void EndKitChild();
