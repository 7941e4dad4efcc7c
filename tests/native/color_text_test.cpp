/*
 * Tests the text conversions of colours: FormatHexColor and ParseHexColor between an ImVec4 and
 * hexadecimal digits, and FormatChannel and ParseChannel between one channel and a whole number on
 * a scale such as 255 or 100. Formatting truncates and clamps each channel. Parsing fills missing
 * or invalid hex digits with F, and a channel parse leaves the value untouched when the text has
 * no leading integer.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "color_text.h"

namespace {

std::string Hex(ImVec4 c, bool has_alpha)
{
    // kHexTextSize must hold eight digits and the terminator, the longest text FormatHexColor
    // writes here.
    char out[kHexTextSize];
    FormatHexColor(c, has_alpha, out);
    return out;
}

TEST(HexColorText, FormatsTruncatedChannelsClampedToTheirRange)
{
    const struct {
        ImVec4 Color;
        bool HasAlpha;
        const char* Text;
    } cases[] = {
        {{1, 0, 0, 1}, false, "FF0000"},
        {{1, 0, 0, 1}, true, "FF0000FF"},
        {{0.5f, 0.5f, 0.5f, 0.5f}, true, "7F7F7F7F"},  // 127.5 truncated
        {{0, 122 / 255.0f, 1, 1}, false, "007AFF"},
        // A red typed as 300 or -5 stays in two digits, not "12C0000".
        {{300 / 255.0f, -5 / 255.0f, 1, 2}, true, "FF00FFFF"},
        {{NAN, INFINITY, -INFINITY, NAN}, true, "00FF0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(c.Color, c.HasAlpha), c.Text) << c.Text;
    // Each k / 255 must format and parse back to exactly k / 255, so no step is lost to rounding.
    for (int k = 0; k <= 255; k++)  // every step survives the trip through text
        EXPECT_EQ(ParseHexColor(Hex(ImVec4(k / 255.0f, 0, 0, 1), false).c_str(), false).x, k / 255.0f) << k;
}

TEST(HexColorText, ReadsBackWithHashShortTextInvalidDigitsAndExtraDigits)
{
    const struct {
        const char* Text;
        bool HasAlpha;
        ImVec4 Color;  // in steps of 255
    } cases[] = {
        {"12", false, {0x12, 255, 255, 255}},
        {"#00ff00", false, {0, 255, 0, 255}},
        {"GG0000", false, {255, 0, 0, 255}},
        {"11223344", false, {0x11, 0x22, 0x33, 255}},  // eight digits without alpha: six read, alpha 1
        {"11223344", true, {0x11, 0x22, 0x33, 0x44}},
        {"112233", true, {0x11, 0x22, 0x33, 255}},
        {"", false, {255, 255, 255, 255}},
        {"#", true, {255, 255, 255, 255}},
        {"##12", false, {0xF1, 0x2F, 255, 255}},  // only one '#' is dropped
        {"a-Bc", false, {0xAF, 0xBC, 255, 255}},
    };
    // Expected channels are given in steps of 255, so each parsed channel is multiplied by 255 and
    // compared exactly; "GG0000" and "a-Bc" show that a character that is not a hex digit reads as
    // F, like a missing one.
    for (const auto& c : cases) {
        const ImVec4 got = ParseHexColor(c.Text, c.HasAlpha);
        EXPECT_EQ(got.x * 255, c.Color.x) << c.Text;
        EXPECT_EQ(got.y * 255, c.Color.y) << c.Text;
        EXPECT_EQ(got.z * 255, c.Color.z) << c.Text;
        EXPECT_EQ(got.w * 255, c.Color.w) << c.Text;
    }
}

std::string Channel(float value, float scale)
{
    char out[kChannelTextSize];
    FormatChannel(value, scale, out);
    return out;
}

// 0.999 x 255 is 254.7 and truncates to 254; 300 / 255 clamps to 255, while -1 and NaN give 0.
TEST(ChannelText, FormatsTheTruncatedClampedNumber)
{
    EXPECT_EQ(Channel(1, 255), "255");
    EXPECT_EQ(Channel(0.5f, 255), "127");
    EXPECT_EQ(Channel(0.5f, 100), "50");
    EXPECT_EQ(Channel(0.999f, 255), "254");
    EXPECT_EQ(Channel(300 / 255.0f, 255), "255");
    EXPECT_EQ(Channel(-1, 255), "0");
    EXPECT_EQ(Channel(NAN, 100), "0");
    // A typed number reads back as itself, though k / 100 x 100 may fall just short of k.
    for (int k = 0; k <= 100; k++)
        EXPECT_EQ(Channel(static_cast<float>(k) / 100, 100), std::to_string(k));
    for (int k = 0; k <= 255; k++)
        EXPECT_EQ(Channel(static_cast<float>(k) / 255, 255), std::to_string(k));
}

TEST(ChannelText, ReadsBackTheLeadingIntegerAndKeepsTheChannelForNonNumbers)
{
    const struct {
        const char* Text;
        bool Read;
        float Steps;  // the channel x 100 afterwards; it starts at 0.42
    } cases[] = {
        {"50%", true, 50},   {"50", true, 50},     {"", true, 0},       {"%", true, 0},
        {" 7", true, 7},     {"+12", true, 12},    {"-5", true, -5},    {"300", true, 300},
        {"12ab", true, 12},  {"1%%", true, 1},     {"abc", false, 42},  {"-", false, 42},
        {".5", false, 42},   {"% 5", false, 42},   {"9999", true, 9999},
    };
    // Each case starts the channel at 0.42. Out-of-range numbers such as 300 and -5 are stored
    // unclamped, as 3 and -0.05; empty text and a lone "%" read as 0 and succeed.
    for (const auto& c : cases) {
        float channel = 0.42f;
        EXPECT_EQ(ParseChannel(c.Text, 100, &channel), c.Read) << c.Text;
        EXPECT_NEAR(channel * 100, c.Steps, 1e-3) << c.Text;
    }
    float channel = 0;
    // Twenty nines still parse as a number and leave the channel finite.
    ASSERT_TRUE(ParseChannel("99999999999999999999", 255, &channel));
    EXPECT_TRUE(std::isfinite(channel));
}

}  // namespace
