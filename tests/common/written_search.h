#pragma once
// The row-by-row search of solver.h run on a puzzle value: the oracle of the fast search.

#include "puzzle_text.h"

#include "model/puzzle.h"

#include <cstddef>
#include <vector>

// What pressing "GO" over and over shows: each solution's grid, then the grid after the search
// ended; `ended` is false when the cap on solutions stopped it first.
struct WrittenSearchRun
{
    std::vector<Puzzle> solutions;
    bool ended = false;
    Puzzle end;
};

WrittenSearchRun runWrittenSearch(const Puzzle& start, std::size_t maxSolutions);

// The same run without keeping the grids, for timing: the number of solutions shown before the
// search ended or the cap stopped it.
std::size_t countWrittenSearchSolutions(const Puzzle& start, std::size_t maxSolutions);

// The puzzle as enterPuzzle leaves the game: givens, signs, exact free sets and options.
Puzzle enteredPuzzle(const TextPuzzle& puzzle);
