// The three fonts the program carries in its own image, filled before the
// entry point and released after it.
#pragma once

#include "font_bytes.h"

extern FontBytes gIconFontTtf;
extern FontBytes gTextFontTtf;
extern FontBytes gBoldFontTtf;

FontBytes InitIconFontTtf();
FontBytes InitTextFontTtf();
FontBytes InitBoldFontTtf();
