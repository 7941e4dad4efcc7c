// A window flag bit the kit's callers still pass in its older meaning, which
// this library has no name for; the child window code turns it into the
// child's flattened keyboard navigation.
#pragma once

#include "imgui.h"

constexpr ImGuiWindowFlags kLegacyNavFlattened = static_cast<ImGuiWindowFlags>(1u << 31);
