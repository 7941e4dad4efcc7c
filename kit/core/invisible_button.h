// The kit's invisible button.
#pragma once

#include "imgui.h"
#include "imgui_internal.h"

bool KitInvisibleButton(const char* str_id, const ImVec2& size);
