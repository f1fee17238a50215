#pragma once
// Number sets: bit n of a mask stands for number n. Those that need the size read it from the
// puzzle.

#include "model/puzzle.h"

std::uint8_t CountBits(const TPuzzle& p, TMask m); // members among 1..gamesize
TMask NumberBit(int n);                            // {n}
std::uint8_t MaskNumber(TMask m);                  // highest set bit; 0 for 0 or 1
TMask BelowMax(const TPuzzle& p, TMask m);         // 1 .. max(m) - 1; m within fullmask
TMask AboveMin(const TPuzzle& p, TMask m);         // min(m) + 1 .. gamesize; m within fullmask
