#pragma once
// The resumable backtracking search of mode comp.

#include "model/game.h"

void SolveGame(TGame& g); // on to the next solution; leaves solvestate at 1 or 2
void RunSolver(TGame& g); // the "GO" button: SolveGame with its messages and repaint
