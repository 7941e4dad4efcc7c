/*
 * Checks FormatValue against a table of formats. A format with one conversion that fits the
 * value's kind and is safe with a single argument is used as written; any other format falls back
 * to plain text of the value.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "value_format.h"

namespace {

struct FormatCase {
    const char* Format;
    bool IsInt;  // else the double
    double Value;
    const char* Expected;
};

TEST(ValueFormat, FormatsThatFitTheValueAreUsedAndOthersFallBack)
{
    // The fallback rows show its two forms: an int prints as %d would, and a double with three
    // decimals, so 2.5 becomes 2.500. %hhd of 300 gives 44, the low byte read as a signed char.
    const FormatCase cases[] = {
        {"%.1fx", false, 1.0, "1.0x"},
        {"%d", true, 5, "5"},
        {"%d%%", true, 40, "40%"},
        {"%+05d ms", true, 7, "+0007 ms"},
        {"%hhd", true, 300, "44"},
        {"%lf", false, 0.5, "0.500000"},
        {"%.2e", false, 1500, "1.50e+03"},
        {"fixed", true, 3, "fixed"},  // no conversion: the value is left out
        {"%%d", true, 3, "%d"},
        // Not the value's kind, or not safe with one argument: the fallback.
        {"%.1fx", true, 5, "5"},
        {"%d", false, 2.5, "2.500"},
        {"%s", true, 1, "1"},
        {"%s", false, 1, "1.000"},
        {"%n", true, 1, "1"},
        {"%p", true, 1, "1"},
        {"%d %d", true, 1, "1"},
        {"%*d", true, 1, "1"},
        {"%.*f", false, 1, "1.000"},
        {"%ld", true, 1, "1"},
        {"%Lf", false, 1, "1.000"},
        {"%999999999d", true, 1, "1"},
        {"%.100f", false, 1, "1.000"},
        {"50%", true, 1, "1"},
        {"%", false, 1, "1.000"},
        {"%c", true, 65, "65"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.Format);
        char buf[64];
        // IsInt picks the int overload, so each case's kind decides which FormatValue runs,
        // whatever the format says.
        const int length = c.IsInt ? FormatValue(buf, sizeof(buf), c.Format, static_cast<int>(c.Value))
                                   : FormatValue(buf, sizeof(buf), c.Format, c.Value);
        EXPECT_STREQ(buf, c.Expected);
        // The returned length must be that of the text actually written.
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.Expected)));
    }
}

TEST(ValueFormat, LongTextIsCutToTheBufferAndItsLengthTakenFromIt)
{
    char buf[64];
    // %.60f of 1e20 needs 21 digits, a point and 60 decimals, 82 characters in all; the 64-byte
    // buffer keeps 63 and the terminator, and the length returned is 63.
    EXPECT_EQ(FormatValue(buf, sizeof(buf), "%.60f", 1e20), 63);
    EXPECT_EQ(std::string(buf), std::string("100000000000000000000.") + std::string(41, '0'));
    EXPECT_EQ(FormatValue(buf, sizeof(buf), "%99d", 1), 63);
    EXPECT_EQ(std::strlen(buf), 63u);
}

}  // namespace
