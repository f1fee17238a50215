#pragma once
// Whether a puzzle has exactly one solution, by the fast search behind "GO".

#include "model/puzzle.h"

#include <cstdint>

// No number twice in a row or column, and every sign between two cells with numbers holds.
bool numbersAgree(const Puzzle& puzzle);

// The solutions of the puzzle's givens and signs (freshPuzzle), counted up to `limit`. The
// search takes the givens as they are, so givens that disagree are caught before it.
std::uint32_t countSolutions(const Puzzle& puzzle, std::uint32_t limit = 2);
