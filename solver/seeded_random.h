// The one random generator behind puzzles and their seeds: splitmix64. It is
// small, fast and the same on every platform, so a seed names the same
// puzzle everywhere.
#pragma once

#include <cstdint>

inline constexpr uint64_t SPLITMIX_STEP = 0x9E3779B97F4A7C15ULL;

// The generator's output for the state after a step.
constexpr uint64_t SplitMix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The n-th output (from 0) of a generator started at `seed`, without
// drawing the ones before it.
constexpr uint64_t NthRandom(uint64_t seed, uint64_t n) { return SplitMix(seed + SPLITMIX_STEP * (n + 1)); }

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() { return SplitMix(state_ += SPLITMIX_STEP); }

    // 0 .. n-1
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    uint64_t state_;
};
