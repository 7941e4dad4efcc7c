// Window flag bits the kit's callers still pass in their older meaning; the
// child window code turns them into child flags.
#pragma once

#include "imgui.h"

// Window padding on a borderless child.
constexpr ImGuiWindowFlags kLegacyAlwaysUseWindowPadding = 1 << 30;
// Keyboard navigation flattened into the parent.
constexpr ImGuiWindowFlags kLegacyNavFlattened = static_cast<ImGuiWindowFlags>(1u << 31);
