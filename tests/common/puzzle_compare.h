#pragma once
// Puzzles compared field by field.

#include "model/puzzle.h"

// Size, numbers, origins, options, signs and free sets of the grid in use.
bool samePuzzle(const Puzzle& a, const Puzzle& b);
