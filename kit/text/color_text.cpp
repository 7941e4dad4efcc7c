#include "color_text.h"

#include <cstdio>
#include <cstring>

// value x scale within 0..scale, truncated; NaN counts as 0. A thousandth of
// a step of slack keeps a typed number from reading back one lower (0.53f x
// 100 is 52.99999...).
static int ClampedSteps(float value, float scale)
{
    const float v = value * scale + 0.001f;
    if (!(v > 0))
        return 0;
    return v >= scale ? static_cast<int>(scale) : static_cast<int>(v);
}

void FormatHexColor(const ImVec4& rgba, bool has_alpha, char (&out)[kHexTextSize])
{
    const int r = ClampedSteps(rgba.x, 255), g = ClampedSteps(rgba.y, 255), b = ClampedSteps(rgba.z, 255);
    if (has_alpha)
        std::snprintf(out, sizeof out, "%02X%02X%02X%02X", r, g, b, ClampedSteps(rgba.w, 255));
    else
        std::snprintf(out, sizeof out, "%02X%02X%02X", r, g, b);
}

static int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 15;  // anything else reads as 'F'
}

ImVec4 ParseHexColor(const char* text, bool has_alpha)
{
    if (*text == '#')
        text++;
    const int digits = has_alpha ? 8 : 6;
    float channels[4] = {1, 1, 1, 1};
    bool ended = false;  // past the text, the padding is 'F'
    for (int i = 0; i < digits; i += 2) {
        int pair = 0;
        for (int k = 0; k < 2; k++) {
            ended = ended || text[i + k] == '\0';
            pair = pair * 16 + (ended ? 15 : HexDigit(text[i + k]));
        }
        channels[i / 2] = static_cast<float>(pair) / 255.0f;
    }
    return ImVec4(channels[0], channels[1], channels[2], channels[3]);
}

void FormatChannel(float channel, float scale, char (&out)[kChannelTextSize])
{
    std::snprintf(out, sizeof out, "%d", ClampedSteps(channel, scale));
}

bool ParseChannel(const char* text, float scale, float* channel)
{
    size_t len = std::strlen(text);
    if (len > 0 && text[len - 1] == '%')
        len--;
    if (len == 0) {
        *channel = 0;
        return true;
    }
    size_t i = 0;
    while (i < len && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        i++;
    bool negative = false;
    if (i < len && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= len || text[i] < '0' || text[i] > '9')
        return false;
    // Far more than any field holds; a longer run of digits stays there.
    constexpr long long kCap = 1000000000;
    long long n = 0;
    for (; i < len && text[i] >= '0' && text[i] <= '9'; i++)
        n = n < kCap ? n * 10 + (text[i] - '0') : kCap;
    *channel = static_cast<float>(negative ? -n : n) / scale;
    return true;
}
