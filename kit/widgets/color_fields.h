// The colour editor's text fields: a channel as a decimal number (no frame of
// its own, text centred) and the colour as hexadecimal text (framed, text
// from the left). Both edit the caller's buffer through the text core; the
// returned item's Clicked says the field was being edited as of the previous
// call, so the caller reads the buffer back. Labels name the fields only.
#pragma once

#include <string_view>

#include "color_text.h"
#include "imgui.h"
#include "kit_item.h"

KitItem ChannelField(std::string_view label, char (&buf)[kChannelTextSize], float width);
KitItem HexField(std::string_view label, char (&buf)[kHexTextSize], float width);

// The colour as hexadecimal text in a field labelled "#HEX"; while the field
// is being edited its text is read back into the colour, and true is returned.
bool HexColorField(ImVec4* rgba, bool has_alpha, float width);
