#pragma once
// The generator's random numbers, the same for a seed with every compiler and standard library:
// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators", 2014),
// with a bounded draw and a shuffle of our own. The standard distributions and std::shuffle may
// give other numbers under another library, so the generator never uses them.

#include <cstdint>
#include <span>
#include <utility>

class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) { }

    // The next 64 bits: the state steps by the golden-ratio constant and is mixed.
    std::uint64_t next();

    // Uniform in 0..n-1 (n >= 1): draws below 2^64 mod n are drawn again, so that the rest
    // divides evenly by n, and the draw is taken modulo n.
    std::uint32_t below(std::uint32_t n);

    // Fisher-Yates from the back: item i swaps with one of the items 0..i.
    template<typename T>
    void shuffle(std::span<T> items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(static_cast<std::uint32_t>(i))]);
    }

private:
    std::uint64_t state;
};
