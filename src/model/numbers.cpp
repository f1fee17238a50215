#include "model/numbers.h"

std::uint8_t CountBits(const TPuzzle& p, TMask m)
{
    std::uint8_t count = 0;
    for (int n = 1; n <= p.gamesize; ++n)
        if (m & NumberBit(n))
            ++count;
    return count;
}

TMask NumberBit(int n) { return static_cast<TMask>(1u << n); }

std::uint8_t MaskNumber(TMask m)
{
    std::uint8_t highest = 0;
    for (int n = 1; n < 16; ++n)
        if (m & (1u << n))
            highest = static_cast<std::uint8_t>(n);
    return highest;
}

TMask BelowMax(const TPuzzle& p, TMask m)
{
    for (int n = p.gamesize; n >= 1; --n)
        if (m & NumberBit(n))
            return static_cast<TMask>(NumberBit(n) - 2); // bits 1 .. n-1
    return 0;
}

TMask AboveMin(const TPuzzle& p, TMask m)
{
    for (int n = 1; n <= p.gamesize; ++n)
        if (m & NumberBit(n))
            return static_cast<TMask>(p.fullmask & ~(NumberBit(n + 1) - 1)); // bits n+1 .. gamesize
    return 0;
}
