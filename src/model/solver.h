#pragma once
// The computer's search of mode comp. solveGame is the plain row-by-row search; GO runs the fast
// search that shows the same solutions in the same order (model/solution_search.h), in slices, so
// that whoever shows the game can paint and listen between them.

#include "model/game.h"

#include <cstdint>

void solveGame(Game& g); // on to the next solution, or to the end of the search

// A press of "GO" as the window runs it: beginSolverRun, then solverSlice until it says the
// press is over; between slices the window may show showSolverProgress, or end the press early
// with stopSolverRun, which leaves the grid as it was before the press. The window shows the
// message of beginSolverRun before the first slice.
void beginSolverRun(Game& g);
bool solverSlice(Game& g, std::uint64_t steps); // true once the press is over: result shown
void showSolverProgress(Game& g);
void stopSolverRun(Game& g);

// A whole press at once: the "GO" button of a caller that does not slice.
void runSolver(Game& g);

// Forgets the search, as ending a computer solution does.
void dropSearch(Game& g);

// Steps of one slice: a few milliseconds on a hard 9 x 9 grid.
inline constexpr std::uint64_t SolverSliceSteps = 2000;
