#include "app/rate_command.h"

#include "generator/rating.h"
#include "io/puzzle_formats.h"
#include "model/moves.h"

#include <ostream>

int RunRate(const TArguments& arguments, TConsole& console)
{
    TReadPuzzle read;
    if (!ReadPuzzleOperand(arguments.operands[0], console, read))
        return exBadInput;
    const TRating rating = RatePuzzle(read.puzzle);
    if (!rating.level) {
        console.out << "no level: "
                    << (rating.solutions == 0 ? "no solution" : "more than one solution") << "\n";
        return exNegative;
    }
    console.out << "level: " << LevelName(*rating.level) << "\npresses: " << rating.presses
                << "\nhints: " << rating.hints << "\n";
    if (rating.openCells > 0)
        console.out << "stuck: " << rating.openCells << " cells open, the first "
                    << CellName(rating.firstOpenCol, rating.firstOpenRow) << "\n";
    return exSuccess;
}
