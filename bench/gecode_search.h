#pragma once
// A general constraint solver on the same puzzles, for comparison: Gecode with the givens fixed,
// every row and column all different (domain consistency) and each sign a strict inequality.

#include "puzzle_text.h"

enum class GecodeOrder {
    RowByRow, // the cells in the order the row-by-row search visits them
    FirstFail // the cell with the fewest numbers left first
};

// Exhausts the search, numbers tried in ascending order; returns the number of solutions.
long gecodeSolutionCount(const TextPuzzle& puzzle, GecodeOrder order);
