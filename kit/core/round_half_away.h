// std::round for floats without the library call: halves away from zero,
// the same result bit for bit (signed zeros included) for every float. The
// kit rounds scaled sizes many times a frame.
#pragma once

#include <cmath>

inline float RoundHalfAway(float x)
{
    // From 2^23 on every float is whole; infinities and NaN pass unchanged.
    if (!(std::fabs(x) < 8388608.0f))
        return x;
    // The truncation keeps x's sign (so -0.3 gives -0); x minus it is exact.
    const float whole = std::copysign(static_cast<float>(static_cast<int>(x)), x);
    return std::fabs(x - whole) >= 0.5f ? whole + std::copysign(1.0f, x) : whole;
}
