#include "generator/solution_count.h"

#include "generator/puzzle_clues.h"
#include "model/solution_search.h"

#include <limits>

namespace {

// False when both cells hold numbers that the sign between them does not allow.
bool signHolds(Sign sign, const Cell& first, const Cell& second)
{
    return sign == Sign::None || !first.holdsNumber() || !second.holdsNumber()
            || sign == signBetween(first.number, second.number);
}

} // namespace

bool numbersAgree(const Puzzle& p)
{
    NumberSet colSeen[MaxGameSize + 1] = {};
    NumberSet rowSeen[MaxGameSize + 1] = {};
    for (int col = 1; col <= p.size; ++col)
        for (int row = 1; row <= p.size; ++row) {
            const Cell& cell = p.cells[col][row];
            if (cell.holdsNumber()) {
                if ((colSeen[col] | rowSeen[row]) & cell.number)
                    return false;
                colSeen[col] |= cell.number;
                rowSeen[row] |= cell.number;
            }
            if (col < p.size && !signHolds(cell.rightSign, cell, p.cells[col + 1][row]))
                return false;
            if (row < p.size && !signHolds(cell.belowSign, cell, p.cells[col][row + 1]))
                return false;
        }
    return true;
}

std::uint32_t countSolutions(const Puzzle& puzzle, std::uint32_t limit)
{
    Puzzle work = freshPuzzle(puzzle);
    if (!numbersAgree(work))
        return 0;
    SolutionSearch search(work);
    std::uint32_t count = 0;
    while (count < limit
           && search.run(work, std::numeric_limits<std::uint64_t>::max())
                   == SolutionSearch::Outcome::Solution)
        ++count;
    return count;
}
