// The kit's own display names of the library's named keys (not the library's
// key-name table): "Ctrl" for both control keys, "Mouse 1" for the left button.
#pragma once

#include "imgui.h"

constexpr int kKeyDisplayNameCount = ImGuiKey_NamedKey_END - ImGuiKey_NamedKey_BEGIN;

// Indexed by key code - ImGuiKey_NamedKey_BEGIN.
extern const char* const KeyDisplayNames[];

// The name of a named key code, or null for any other code.
const char* KeyDisplayName(int key);
