// Text aligned in a rectangle in a given font, clipped finely to the
// rectangle only when it does not fit (the library's clipped-text rule with
// the caller's colour).
#pragma once

#include "imgui.h"

void DrawTextClipped(ImDrawList* dl, ImFont* font, const ImVec2& pos_min, const ImVec2& pos_max, ImU32 col,
                     const char* text, const char* text_end, const ImVec2& align);
// The same in the font pushed on the library's font stack.
void DrawTextClippedInCurrentFont(ImDrawList* dl, const ImVec2& pos_min, const ImVec2& pos_max, ImU32 col,
                                  const char* text, const char* text_end, const ImVec2& align);
