// The colour editor's texts: a colour as hexadecimal digits, one channel as
// a decimal number, and reading both back from what the user typed.
#pragma once

#include "imgui.h"

constexpr int kHexTextSize = 9;      // eight digits and the terminator
constexpr int kChannelTextSize = 5;  // four characters and the terminator

// "RRGGBB", or "RRGGBBAA" with alpha, of each channel x 255 truncated, the
// channel clamped to 0..255 first (a typed 300 must not widen the text).
void FormatHexColor(const ImVec4& rgba, bool has_alpha, char (&out)[kHexTextSize]);

// The colour a hexadecimal text stands for: one leading '#' dropped, any
// other byte that is not a digit read as 'F', a short text padded with 'F',
// digits past the colour's pairs ignored. Without alpha the alpha is 1.
ImVec4 ParseHexColor(const char* text, bool has_alpha);

// "%d" of channel x scale, clamped to 0..scale and truncated toward zero.
void FormatChannel(float channel, float scale, char (&out)[kChannelTextSize]);

// Reads a channel's text back into *channel: one trailing '%' dropped, an
// empty text gives 0, otherwise the leading decimal integer (after white
// space and a sign; the rest ignored) divided by scale, not clamped. A text
// that does not begin with an integer leaves *channel and returns false.
bool ParseChannel(const char* text, float scale, float* channel);
