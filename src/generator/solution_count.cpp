/*
 * Counts solutions by walking a search tree leaf by leaf and stopping as soon as the answer is
 * known. Both public searches start from a fresh copy of the puzzle and pass it through
 * numbersAgree before they build the network. uniqueWithout does not count all grids: it turns the
 * clue into its opposite and asks whether a single grid fits.
 */
#include "generator/solution_count.h"

#include "generator/puzzle_clues.h"
#include "model/search_network.h"
#include "model/search_tree.h"

#include <limits>
#include <optional>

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
    // Sets of numbers as bits, one for each line; index 0 is unused because columns and rows start
    // at 1.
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

namespace {

// The first-fail walk of the search behind "GO" alone: that search would keep hundreds of
// solutions before it shows the first, and a count needs none of them. Nothing when the walk
// takes more than `budget` steps.
std::optional<std::uint32_t> countLeaves(const SearchNetwork& net, std::uint32_t limit,
                                         std::uint64_t budget)
{
    SearchTree tree(net, BranchOrder::FirstFail);
    std::uint64_t steps = 0;
    for (std::uint32_t count = 0;; ++count) {
        // Tested before each step, so a limit of 2 ends at the second leaf without looking for a
        // third.
        if (count == limit)
            return count;
        switch (tree.next(net, steps, budget)) {
        case SearchTree::Step::Leaf:
            break;
        case SearchTree::Step::Exhausted:
            return count;
        case SearchTree::Step::Unfinished:
            return std::nullopt;
        }
    }
}

} // namespace

std::uint32_t countSolutions(const Puzzle& puzzle, std::uint32_t limit)
{
    const Puzzle work = freshPuzzle(puzzle);
    if (!numbersAgree(work))
        return 0;
    // With the largest possible budget the walk is taken to finish, so the result is read without
    // a check.
    return *countLeaves(buildNetwork(searchStart(work)), limit,
                        std::numeric_limits<std::uint64_t>::max());
}

bool uniqueWithout(const Puzzle& puzzle, const Puzzle& solution, const Clue& clue,
                   std::uint64_t budget)
{
    Puzzle work = freshPuzzle(puzzle);
    const Cell& solved = solution.cells[clue.col][clue.row];
    // The arguments are swapped to get the opposite sign: with 3 here and 5 to the right the
    // solution has "less", and signBetween(5, 3) gives "greater".
    if (clue.kind == Clue::RightSign)
        work.cells[clue.col][clue.row].rightSign =
                signBetween(solution.cells[clue.col + 1][clue.row].number, solved.number);
    if (clue.kind == Clue::DownSign)
        work.cells[clue.col][clue.row].belowSign =
                signBetween(solution.cells[clue.col][clue.row + 1].number, solved.number);
    // The remaining givens already contradict the opposite sign, so no grid can break the clue.
    if (!numbersAgree(work))
        return true;
    SearchNetwork net = buildNetwork(searchStart(work));
    // For a given, breaking the clue means any other number in that cell, so the solution's number
    // is struck out. If none remains, there is no other solution.
    if (clue.kind == Clue::Given)
        for (std::size_t k = 0; k < static_cast<std::size_t>(net.cellCount); ++k)
            if (net.col[k] == clue.col && net.row[k] == clue.row
                && (net.values[k] &= static_cast<NumberSet>(~solved.number)) == 0)
                return true;
    // One leaf is enough to refute uniqueness. A walk that ran out of budget returns an empty
    // optional, which is unequal to 0 and so gives false.
    return countLeaves(net, 1, budget) == 0u;
}
