#pragma once
// What the benchmarks share: a median of timings, a duration in milliseconds, and prizes drawn
// with a turn's odds from a fixed sequence, so that every run measures the same turns.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// 5000 one time in 36, 1000 five times in 36, else nothing; `state` carries the sequence on.
inline std::int64_t nextPrize(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    const std::uint32_t roll = (state >> 8) % 36;
    return roll == 0 ? 5000 : roll <= 5 ? 1000 : 0;
}

} // namespace bench
