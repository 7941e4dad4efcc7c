// The monkey's random numbers: a fixed generator (splitmix64) and fixed
// derivations, so a seed replays the same run on any compiler and library.
#pragma once

#include <cmath>
#include <cstdint>

struct MonkeyRandom {
    explicit MonkeyRandom(uint64_t seed) : State(seed) {}

    uint64_t Next()
    {
        uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 <= result < n (n > 0).
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

    // lo <= result <= hi.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

    // 0 <= result < 1.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

    float Range(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }

    // Spread evenly over the orders of magnitude between lo and hi (both > 0).
    float LogRange(float lo, float hi)
    {
        return static_cast<float>(std::exp(std::log(lo) + Unit() * (std::log(hi) - std::log(lo))));
    }

    // True with probability p.
    bool Chance(double p) { return Unit() < p; }

    uint64_t State;
};
