#pragma once
// The computer's search of mode comp. SolveGame is the plain row-by-row search; GO runs the fast
// search that shows the same solutions in the same order (model/solution_search.h), in slices, so
// that whoever shows the game can paint and listen between them.

#include "model/game.h"

#include <cstdint>

void SolveGame(TGame& g); // on to the next solution; leaves solvestate at 1 or 2

// A press of "GO" as the window runs it: BeginSolverRun, then SolverSlice until it says the
// press is over; between slices the window may show SolverProgress, or end the press early with
// StopSolverRun, which leaves the grid as it was before the press.
void BeginSolverRun(TGame& g);
bool SolverSlice(TGame& g, std::uint64_t steps); // true once the press is over: result shown
void ShowSolverProgress(TGame& g);
void StopSolverRun(TGame& g);

// A whole press at once: the "GO" button of a caller that does not slice.
void RunSolver(TGame& g);

// Forgets the search, as ending a computer solution does.
void DropSearch(TGame& g);

// Steps of one slice: a few milliseconds on a hard 9 x 9 grid.
inline constexpr std::uint64_t SolverSliceSteps = 2000;
