/*
 * Works on number sets one bit at a time; the functions that take a puzzle look at bits 1..size
 * and ignore stray ones, bit 0 included.
 */
#include "model/numbers.h"

std::uint8_t countNumbers(const Puzzle& p, NumberSet m)
{
    std::uint8_t count = 0;
    for (int n = 1; n <= p.size; ++n)
        if (m & numberBit(n))
            ++count;
    return count;
}

NumberSet numberBit(int n) { return static_cast<NumberSet>(1u << n); }

std::uint8_t highestNumber(NumberSet m)
{
    std::uint8_t highest = 0;
    for (int n = 1; n < 16; ++n)
        if (m & (1u << n))
            highest = static_cast<std::uint8_t>(n);
    return highest;
}

NumberSet belowMax(const Puzzle& p, NumberSet m)
{
    for (int n = p.size; n >= 1; --n)
        if (m & numberBit(n))
            return static_cast<NumberSet>(numberBit(n) - 2); // bits 1 .. n-1
    return 0;
}

// With size 5 and m = {2, 4} the loop stops at 2, and 0x3E & ~7 leaves {3, 4, 5}.
NumberSet aboveMin(const Puzzle& p, NumberSet m)
{
    for (int n = 1; n <= p.size; ++n)
        if (m & numberBit(n))
            return static_cast<NumberSet>(p.allNumbers
                                          & ~(numberBit(n + 1) - 1)); // bits n+1 .. size
    return 0;
}
