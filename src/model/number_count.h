#pragma once
// How many numbers a set holds, by table: std::popcount is a library call on a plain x86-64
// target, and the searches count in their inner loops.

#include "model/puzzle.h"

#include <array>
#include <cstdint>

inline constexpr auto numberCounts = [] {
    std::array<std::uint8_t, 1u << (MaxGameSize + 1)> counts {};
    for (std::size_t m = 1; m < counts.size(); ++m)
        counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1));
    return counts;
}();

inline int countOf(NumberSet m) { return numberCounts[m]; }
