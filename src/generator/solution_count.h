#pragma once
// Whether a puzzle has exactly one solution, by the fast search behind "GO".

#include "model/puzzle.h"

#include <cstdint>

// No number twice in a row or column, and every sign between two cells with numbers holds.
bool NumbersAgree(const TPuzzle& puzzle);

// The solutions of the puzzle's givens and signs (FreshPuzzle), counted up to `limit`. The
// search takes the givens as they are, so givens that disagree are caught before it.
std::uint32_t CountSolutions(const TPuzzle& puzzle, std::uint32_t limit = 2);
