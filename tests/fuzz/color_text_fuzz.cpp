// The colour editor's texts on arbitrary colours and typed text: hex text is
// always the colour's digits in range, reads back to what it shows, and any
// typed text reads back to a colour in range; a channel text reads back to a
// finite value, and a typed whole number in range is shown again as itself.
// Input: one flags byte (bit 0 alpha, bit 1 percent scale), four floats, then
// the typed text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "color_text.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The two digits at text[i] as a number; fails on anything else.
int Pair(const char* text, int i)
{
    const int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
    Check(hi >= 0 && lo >= 0);
    return hi * 16 + lo;
}

// A channel shown as `steps` of 255: 0 for NaN and below, 255 above, else
// within a step below the exact product.
void CheckSteps(float channel, int steps)
{
    if (!(channel > 0))
        return Check(steps == 0);
    if (channel >= 1)
        return Check(steps == 255);
    const double exact = static_cast<double>(channel) * 255;
    Check(steps <= exact + 0.01 && steps > exact - 1);
}

void CheckHex(const float (&c)[4], bool has_alpha, const std::string& typed)
{
    const int digits = has_alpha ? 8 : 6;
    char shown[kHexTextSize];
    FormatHexColor(ImVec4(c[0], c[1], c[2], c[3]), has_alpha, shown);
    Check(std::strlen(shown) == static_cast<size_t>(digits));
    for (int i = 0; i < digits; i += 2)
        CheckSteps(c[i / 2], Pair(shown, i));

    // What is shown reads back to itself.
    const ImVec4 back = ParseHexColor(shown, has_alpha);
    char again[kHexTextSize];
    FormatHexColor(back, has_alpha, again);
    Check(std::strcmp(shown, again) == 0);
    if (!has_alpha)
        Check(back.w == 1);

    // Typed text: each channel a whole step in range, and shown as the text
    // it was read from, normalised (one '#' dropped, non-digits and missing
    // digits as F, lower case raised).
    const ImVec4 read = ParseHexColor(typed.c_str(), has_alpha);
    const char* t = typed.c_str();
    if (*t == '#')
        t++;
    std::string expected;
    bool ended = false;
    for (int i = 0; i < digits; i++) {
        ended = ended || t[i] == '\0';
        const char ch = ended ? 'F' : t[i];
        const bool digit = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
        expected += digit ? static_cast<char>(ch >= 'a' ? ch - 'a' + 'A' : ch) : 'F';
    }
    for (float v : {read.x, read.y, read.z, read.w})
        Check(v >= 0 && v <= 1 && std::round(v * 255) / 255 == v);
    FormatHexColor(read, has_alpha, again);
    Check(expected == again);
}

void CheckChannel(float value, float scale, const std::string& typed)
{
    char shown[kChannelTextSize];
    FormatChannel(value, scale, shown);
    char* end = nullptr;
    const long n = std::strtol(shown, &end, 10);
    Check(*end == '\0' && n >= 0 && n <= static_cast<long>(scale));

    float channel = value;
    if (!ParseChannel(typed.c_str(), scale, &channel)) {
        Check(std::memcmp(&channel, &value, sizeof value) == 0);  // left as it was
        return;
    }
    Check(std::isfinite(channel));
    const double steps = static_cast<double>(channel) * scale;
    const double whole = std::round(steps);
    if (whole >= 0 && whole <= scale && std::fabs(steps - whole) < 1e-3) {
        FormatChannel(channel, scale, shown);
        Check(std::strtol(shown, nullptr, 10) == static_cast<long>(whole));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kHead = 1 + 4 * sizeof(float);
    if (size < kHead)
        return 0;
    const bool has_alpha = (data[0] & 1) != 0;
    const float scale = (data[0] & 2) != 0 ? 100.0f : 255.0f;
    float c[4];
    std::memcpy(c, data + 1, sizeof c);
    // The text as a field holds it: up to its first NUL.
    const std::string typed(reinterpret_cast<const char*>(data + kHead), size - kHead);
    const std::string text = typed.substr(0, typed.find('\0'));

    CheckHex(c, has_alpha, text);
    CheckChannel(c[0], scale, text);
    return 0;
}
