#pragma once
// Whether a puzzle has exactly one solution, by the fast search behind "GO".

#include "generator/puzzle_clues.h"
#include "model/puzzle.h"

#include <cstdint>

// No number twice in a row or column, and every sign between two cells with numbers holds.
bool numbersAgree(const Puzzle& puzzle);

// The solutions of the puzzle's givens and signs (freshPuzzle), counted up to `limit`. The
// search takes the givens as they are, so givens that disagree are caught before it.
std::uint32_t countSolutions(const Puzzle& puzzle, std::uint32_t limit = 2);

// Whether the puzzle, which has only the solution `solution` with `clue` as that solution has it,
// keeps it alone without the clue. Any other solution breaks the clue, so only grids that break
// it are searched: far fewer than all of them. A search that takes more than `budget` steps
// (each tries one number in one cell) is given up, and the answer is then no.
bool uniqueWithout(const Puzzle& puzzle, const Puzzle& solution, const Clue& clue,
                   std::uint64_t budget);
