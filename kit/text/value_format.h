// The shown value of a slider: a caller's printf format applied to one int
// or one double, checked first so that a format expecting another argument
// (or more than one) cannot read what was never passed.
#pragma once

#include <cstddef>

enum class FormatArg {
    Int,     // d i o u x X, with h or hh
    Double,  // f F e E g G, with l
};

// The format holds at most one conversion, of the argument's kind, with
// widths and precisions written out (no '*') and short enough for a value
// text.
bool FormatFitsArg(const char* format, FormatArg arg);

// The value written with the format (or "%d" / "%.3f" when it does not fit),
// cut to the buffer; returns the length of the text in the buffer.
int FormatValue(char* buf, size_t size, const char* format, int value);
int FormatValue(char* buf, size_t size, const char* format, double value);
