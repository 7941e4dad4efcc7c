#include "value_format.h"

#include <cstdio>
#include <cstring>

// A width or precision longer than this many digits is refused: padding to
// a billion columns would cost a second per frame and be cut anyway.
constexpr int kMaxNumberDigits = 2;

static bool SkipNumber(const char*& p)
{
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
        p++;
        digits++;
    }
    return digits <= kMaxNumberDigits;
}

bool FormatFitsArg(const char* format, FormatArg arg)
{
    int conversions = 0;
    for (const char* p = format; *p != '\0'; p++) {
        if (*p != '%')
            continue;
        p++;
        if (*p == '%')
            continue;
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr)
            p++;
        if (!SkipNumber(p))
            return false;
        if (*p == '.') {
            p++;
            if (!SkipNumber(p))
                return false;
        }
        if (arg == FormatArg::Int) {
            if (*p == 'h') {
                p++;
                if (*p == 'h')
                    p++;
            }
            if (*p == '\0' || std::strchr("diouxX", *p) == nullptr)
                return false;
        } else {
            if (*p == 'l')
                p++;
            if (*p == '\0' || std::strchr("fFeEgG", *p) == nullptr)
                return false;
        }
        if (++conversions > 1)
            return false;
    }
    return true;
}

// snprintf may report the length it wanted rather than what fitted, or fail.
static int WrittenLength(char* buf, size_t size, int result)
{
    if (result < 0) {
        buf[0] = '\0';
        return 0;
    }
    return static_cast<size_t>(result) < size ? result : static_cast<int>(std::strlen(buf));
}

// The format is checked just above each call; the compiler cannot see it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

int FormatValue(char* buf, size_t size, const char* format, int value)
{
    if (!FormatFitsArg(format, FormatArg::Int))
        format = "%d";
    return WrittenLength(buf, size, std::snprintf(buf, size, format, value));
}

int FormatValue(char* buf, size_t size, const char* format, double value)
{
    if (!FormatFitsArg(format, FormatArg::Double))
        format = "%.3f";
    return WrittenLength(buf, size, std::snprintf(buf, size, format, value));
}

#pragma GCC diagnostic pop
