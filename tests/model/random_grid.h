#pragma once
// Puzzle values made up for the search tests.

#include "model/puzzle.h"

#include <random>

namespace modeltest {

// Places n at (c, r) with an origin, and takes it out of the free sets as a move would.
void place(Puzzle& p, int c, int r, int n, Origin origin);

// A small grid (4 x 4 or 5 x 5): numbers of every origin, repeats and clashes among them, random
// signs, and now and then free sets that do not follow from the numbers.
Puzzle randomGrid(std::mt19937& rng);

} // namespace modeltest
