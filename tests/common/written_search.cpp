#include "written_search.h"

#include "model/game.h"
#include "model/solver.h"

namespace {

// A game holding the puzzle, no search under way, shown nowhere.
TGame GameOf(const TPuzzle& puzzle)
{
    TGame g;
    static_cast<TPuzzle&>(g) = puzzle;
    return g;
}

} // namespace

WrittenSearchRun RunWrittenSearch(const TPuzzle& start, std::size_t maxSolutions)
{
    WrittenSearchRun run;
    TGame g = GameOf(start);
    while (run.solutions.size() < maxSolutions) {
        SolveGame(g);
        if (g.solvestate != 1) {
            run.ended = true;
            run.end = g;
            break;
        }
        run.solutions.push_back(g);
    }
    return run;
}

std::size_t CountWrittenSearchSolutions(const TPuzzle& start, std::size_t maxSolutions)
{
    TGame g = GameOf(start);
    std::size_t solutions = 0;
    while (solutions < maxSolutions) {
        SolveGame(g);
        if (g.solvestate != 1)
            break;
        ++solutions;
    }
    return solutions;
}

TPuzzle EnteredPuzzle(const TextPuzzle& puzzle)
{
    TGame g;
    EnterPuzzle(g, puzzle);
    return g;
}
