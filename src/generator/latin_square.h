#pragma once
// The solution a new puzzle starts from: a random Latin square.

#include "generator/seeded_random.h"
#include "model/puzzle.h"

// A size x size grid (size 4..9) with every row and column holding 1..size once, every cell a
// given, no signs, the free sets empty. Filled in reading order, each cell trying the numbers
// its row and column leave in a random order, and going back when a cell has none left.
Puzzle randomLatinSquare(std::uint8_t size, SeededRandom& random);
