/*
 * Lists the solutions of one puzzle by running the solver again and again on the same Game, until
 * it shows no further solution or the limit is exceeded. The search position lives in that Game
 * between the calls, so it must not be set up anew inside the loop.
 */
#include "app/solve_command.h"

#include "generator/solution_count.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "model/checks.h"
#include "model/game_modes.h"
#include "model/numbers.h"
#include "model/search_network.h"
#include "model/solver.h"

#include <limits>
#include <ostream>

namespace {

void printGrid(const Puzzle& p, std::ostream& out)
{
    std::string text;
    for (int row = 1; row <= p.size; ++row) {
        // Cells are indexed column first, both indices from 1, so the text is built by walking the
        // columns within each row.
        for (int col = 1; col <= p.size; ++col)
            text += char('0' + highestNumber(p.cells[col][row].number));
        text += '\n';
    }
    out << text << '\n';
}

} // namespace

int runSolve(const Arguments& arguments, Console& console)
{
    const long none = std::numeric_limits<long>::max();
    long limit = none;
    if (arguments.option("--limit")) {
        const auto given = numberOption(arguments, "--limit", 1, none, console);
        if (!given)
            return ExitStatus::BadInput;
        limit = *given;
    }
    ReadPuzzle read;
    if (!readPuzzleOperand(arguments.operands[0], console, read))
        return ExitStatus::BadInput;

    Game g;
    usePuzzle(g, read.puzzle, read.hintCount);
    setGameMode(g, GameMode::Comp);
    long solutions = 0;
    bool more = false;
    // GO fills the empty cells around the numbers in place without judging those among
    // themselves; a grid printed here is a solution, so givens that clash have none.
    if (numbersAgree(searchStart(g.puzzle)))
        for (runSolver(g); g.solver.status == SolveStatus::SolutionShown; runSolver(g)) {
            if (!gridSolved(g.puzzle))
                continue;
            // Tested only once a further solution is in hand: with a limit of 2, the third is
            // found but not printed, which proves that more are left.
            if (solutions == limit) {
                more = true;
                break;
            }
            ++solutions;
            printGrid(g.puzzle, console.out);
        }
    console.out << "solutions: " << solutions << (more ? " (limit)" : "") << '\n';
    return solutions > 0 ? ExitStatus::Success : ExitStatus::Negative;
}
