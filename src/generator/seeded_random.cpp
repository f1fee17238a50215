/*
 * Turns a 64-bit state into a repeatable sequence of draws, and those into bounded numbers.
 */
#include "generator/seeded_random.h"

std::uint64_t SeededRandom::next()
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint32_t SeededRandom::below(std::uint32_t n)
{
    // For n = 6 this is 4, so draws 0..3 are rejected; for a power of two nothing is.
    const std::uint64_t uneven = (0 - std::uint64_t {n}) % n; // 2^64 mod n
    for (;;) {
        const std::uint64_t draw = next();
        if (draw >= uneven)
            return static_cast<std::uint32_t>(draw % n);
    }
}
