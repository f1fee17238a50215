#pragma once
// Number sets: bit n of a mask stands for number n. Those that need the size read it from the
// puzzle.

#include "model/puzzle.h"

std::uint8_t countNumbers(const Puzzle& p, NumberSet m); // members among 1..size
NumberSet numberBit(int n);                              // {n}
std::uint8_t highestNumber(NumberSet m);                 // highest set bit; 0 for 0 or 1
NumberSet belowMax(const Puzzle& p, NumberSet m);        // 1 .. max(m) - 1; m within allNumbers
NumberSet aboveMin(const Puzzle& p, NumberSet m);        // min(m) + 1 .. size; m within allNumbers
