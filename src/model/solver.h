#pragma once
// The resumable backtracking search of mode comp.

void SolveGame(); // on to the next solution; leaves solvestate at 1 or 2
void RunSolver(); // the "GO" button: SolveGame with its messages and repaint
