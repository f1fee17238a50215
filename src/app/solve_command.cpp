#include "app/solve_command.h"

#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "model/game_modes.h"
#include "model/numbers.h"
#include "model/solver.h"

#include <limits>
#include <ostream>

namespace {

void PrintGrid(const TPuzzle& p, std::ostream& out)
{
    std::string text;
    for (int row = 1; row <= p.gamesize; ++row) {
        for (int col = 1; col <= p.gamesize; ++col)
            text += char('0' + MaskNumber(p.game[col][row].nr));
        text += '\n';
    }
    out << text << '\n';
}

} // namespace

int RunSolve(const TArguments& arguments, TConsole& console)
{
    const long none = std::numeric_limits<long>::max();
    long limit = none;
    if (arguments.Option("--limit")) {
        const auto given = NumberOption(arguments, "--limit", 1, none, console);
        if (!given)
            return exBadInput;
        limit = *given;
    }
    TReadPuzzle read;
    if (!ReadPuzzleOperand(arguments.operands[0], console, read))
        return exBadInput;

    TGame g;
    UsePuzzle(g, read.puzzle, read.hintcount);
    SetGameMode(g, gmComp);
    long solutions = 0;
    bool more = false;
    for (RunSolver(g); g.solvestate == 1; RunSolver(g)) {
        if (solutions == limit) {
            more = true;
            break;
        }
        ++solutions;
        PrintGrid(g, console.out);
    }
    console.out << "solutions: " << solutions << (more ? " (limit)" : "") << '\n';
    return solutions > 0 ? exSuccess : exNegative;
}
