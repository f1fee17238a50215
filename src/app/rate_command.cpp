/*
 * Reads one puzzle, has ratePuzzle judge it and prints the outcome as labelled lines. The exit
 * status tells apart input that cannot be read (BadInput), a puzzle without a level (Negative) and
 * a rated one (Success).
 */
#include "app/rate_command.h"

#include "generator/rating.h"
#include "io/puzzle_formats.h"
#include "model/cell_name.h"

#include <ostream>

int runRate(const Arguments& arguments, Console& console)
{
    ReadPuzzle read;
    if (!readPuzzleOperand(arguments.operands[0], console, read))
        return ExitStatus::BadInput;
    const Rating rating = ratePuzzle(read.puzzle);
    if (!rating.level) {
        console.out << "no level: "
                    << (rating.solutions == 0 ? "no solution" : "more than one solution") << "\n";
        return ExitStatus::Negative;
    }
    std::string uses;
    // Techniques with a count of 0 are left out, and a comma goes in only when an entry stands
    // before it: counts 30, 0, 12 give two entries with one comma.
    for (Technique technique : AllTechniques)
        if (const int count = rating.uses[static_cast<std::size_t>(technique)])
            uses += (uses.empty() ? "" : ", ") + std::string(techniqueName(technique)) + " "
                    + std::to_string(count);
    console.out << "level: " << levelName(*rating.level)
                << "\nhardest: " << (rating.hardest ? techniqueName(*rating.hardest) : "none")
                << "\nuses: " << uses << "\npresses: " << rating.presses
                << "\nhints: " << rating.hints << "\n";
    if (rating.openCells > 0)
        console.out << "stuck: " << rating.openCells << " cells open, the first "
                    << cellName(rating.firstOpenCol, rating.firstOpenRow) << "\n";
    return ExitStatus::Success;
}
