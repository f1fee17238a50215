#include "generator/solution_count.h"

#include "generator/puzzle_clues.h"
#include "model/solution_search.h"

#include <limits>

namespace {

bool HasNumber(const TCell& cell) { return cell.nr > 1; }

// False when both cells hold numbers that the sign between them does not allow.
bool SignHolds(std::uint8_t sign, const TCell& first, const TCell& second)
{
    return sign == sgNone || !HasNumber(first) || !HasNumber(second)
            || sign == SignBetween(first.nr, second.nr);
}

} // namespace

bool NumbersAgree(const TPuzzle& p)
{
    TMask colSeen[MaxGameSize + 1] = {};
    TMask rowSeen[MaxGameSize + 1] = {};
    for (int col = 1; col <= p.gamesize; ++col)
        for (int row = 1; row <= p.gamesize; ++row) {
            const TCell& cell = p.game[col][row];
            if (HasNumber(cell)) {
                if ((colSeen[col] | rowSeen[row]) & cell.nr)
                    return false;
                colSeen[col] |= cell.nr;
                rowSeen[row] |= cell.nr;
            }
            if (col < p.gamesize && !SignHolds(cell.hsign, cell, p.game[col + 1][row]))
                return false;
            if (row < p.gamesize && !SignHolds(cell.vsign, cell, p.game[col][row + 1]))
                return false;
        }
    return true;
}

std::uint32_t CountSolutions(const TPuzzle& puzzle, std::uint32_t limit)
{
    TPuzzle work = FreshPuzzle(puzzle);
    if (!NumbersAgree(work))
        return 0;
    SolutionSearch search(work);
    std::uint32_t count = 0;
    while (count < limit
           && search.Run(work, std::numeric_limits<std::uint64_t>::max())
                   == SolutionSearch::Outcome::Solution)
        ++count;
    return count;
}
