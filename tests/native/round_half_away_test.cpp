#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "round_half_away.h"

namespace {

// Bit for bit the library call's result: the same float, the same sign of zero.
void ExpectSameAsStdRound(float x)
{
    EXPECT_EQ(std::bit_cast<std::uint32_t>(RoundHalfAway(x)), std::bit_cast<std::uint32_t>(std::round(x)))
        << x << " (0x" << std::hex << std::bit_cast<std::uint32_t>(x) << ")";
}

TEST(RoundHalfAway, MatchesStdRoundAtEveryKindOfEdge)
{
    const float kMax = std::numeric_limits<float>::max();
    const float kInf = std::numeric_limits<float>::infinity();
    for (const float x : {0.0f, -0.0f, 0.3f, -0.3f, 0.5f, -0.5f, 0.49999997f, -0.49999997f, 1.5f, -1.5f, 2.5f, -2.5f,
                          1.25f * 9, 12.5f, 7.5f * 1.25f, 1e-45f, -1e-45f, 8388607.5f, -8388607.5f, 8388608.0f,
                          -8388608.0f, 8388609.0f, 16777217.0f, 2147483648.0f, -2147483904.0f, kMax, -kMax, kInf,
                          -kInf})
        ExpectSameAsStdRound(x);
    EXPECT_TRUE(std::isnan(RoundHalfAway(std::numeric_limits<float>::quiet_NaN())));
}

// Every 4999th bit pattern, both signs, every exponent (an exhaustive run
// over all 2^32 floats agreed as well).
TEST(RoundHalfAway, MatchesStdRoundAcrossTheFloats)
{
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 4999) {
        const float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isnan(x))
            continue;
        if (std::bit_cast<std::uint32_t>(RoundHalfAway(x)) != std::bit_cast<std::uint32_t>(std::round(x))) {
            ExpectSameAsStdRound(x);
            return;
        }
    }
}

}  // namespace
