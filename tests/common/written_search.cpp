#include "written_search.h"

#include "model/solver.h"
#include "model/state.h"

#include <algorithm>

namespace {

void Load(const TPuzzle& puzzle)
{
    gamesize = puzzle.gamesize;
    fullmask = puzzle.fullmask;
    std::copy_n(&puzzle.game[0][0], std::size(puzzle.game) * std::size(puzzle.game[0]),
                &game[0][0]);
    std::copy(std::begin(puzzle.colfree), std::end(puzzle.colfree), colfree);
    std::copy(std::begin(puzzle.rowfree), std::end(puzzle.rowfree), rowfree);
}

TPuzzle Current()
{
    TPuzzle puzzle;
    puzzle.gamesize = gamesize;
    puzzle.fullmask = fullmask;
    std::copy_n(&game[0][0], std::size(game) * std::size(game[0]), &puzzle.game[0][0]);
    std::copy(std::begin(colfree), std::end(colfree), puzzle.colfree);
    std::copy(std::begin(rowfree), std::end(rowfree), puzzle.rowfree);
    return puzzle;
}

} // namespace

WrittenSearchRun RunWrittenSearch(const TPuzzle& start, std::size_t maxSolutions)
{
    WrittenSearchRun run;
    Load(start);
    solvestate = 0;
    while (run.solutions.size() < maxSolutions) {
        SolveGame();
        if (solvestate != 1) {
            run.ended = true;
            run.end = Current();
            break;
        }
        run.solutions.push_back(Current());
    }
    solvestate = 0;
    return run;
}

std::size_t CountWrittenSearchSolutions(const TPuzzle& start, std::size_t maxSolutions)
{
    Load(start);
    solvestate = 0;
    std::size_t solutions = 0;
    while (solutions < maxSolutions) {
        SolveGame();
        if (solvestate != 1)
            break;
        ++solutions;
    }
    solvestate = 0;
    return solutions;
}

TPuzzle EnteredPuzzle(const TextPuzzle& puzzle)
{
    EnterPuzzle(puzzle);
    return Current();
}
