/*
 * Calls solveGame repeatedly on a private Game, so the caller's puzzle stays untouched and the
 * solver's state carries over from one solution to the next.
 */
#include "written_search.h"

#include "model/game.h"
#include "model/solver.h"

namespace {

// A game holding the puzzle, no search under way.
Game gameOf(const Puzzle& puzzle)
{
    Game g;
    g.puzzle = puzzle;
    return g;
}

} // namespace

WrittenSearchRun runWrittenSearch(const Puzzle& start, std::size_t maxSolutions)
{
    WrittenSearchRun run;
    Game g = gameOf(start);
    while (run.solutions.size() < maxSolutions) {
        solveGame(g);
        // Any other status ends the run. When the cap equals the number of solutions, the loop
        // stops before that last call and ended stays false.
        if (g.solver.status != SolveStatus::SolutionShown) {
            run.ended = true;
            run.end = g.puzzle;
            break;
        }
        run.solutions.push_back(g.puzzle);
    }
    return run;
}

std::size_t countWrittenSearchSolutions(const Puzzle& start, std::size_t maxSolutions)
{
    Game g = gameOf(start);
    std::size_t solutions = 0;
    while (solutions < maxSolutions) {
        solveGame(g);
        if (g.solver.status != SolveStatus::SolutionShown)
            break;
        ++solutions;
    }
    return solutions;
}

Puzzle enteredPuzzle(const TextPuzzle& puzzle)
{
    Game g;
    enterPuzzle(g, puzzle);
    return g.puzzle;
}
