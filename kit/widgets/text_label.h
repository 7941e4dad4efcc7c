// One-line text rows: the label up to its first "##", left-aligned and
// vertically centred in a row of the available width.
#pragma once

#include <string_view>

#include "imgui.h"

// In the kit's text colour, fading with the style alpha.
void TextLabel(std::string_view label);
// In the caller's colour (clamped to 0..1), not faded by the style alpha.
void TextLabelColored(std::string_view label, const ImVec4& color);
