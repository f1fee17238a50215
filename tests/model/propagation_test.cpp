// Propagation removes only numbers without a completion, at both strengths: checked against
// every solution the row-by-row search shows on random small grids.

#include "random_grid.h"
#include "written_search.h"

#include "model/propagation.h"
#include "model/search_network.h"
#include "model/game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace modeltest;

// The numbers each search cell holds in some of `solutions` that put `number` in `cell`
// (any solution when `cell` is negative).
std::vector<NumberSet> numbersUsed(const SearchNetwork& net, const std::vector<Puzzle>& solutions,
                                   int cell, NumberSet number)
{
    std::vector<NumberSet> used(static_cast<std::size_t>(net.cellCount));
    for (const Puzzle& solution : solutions) {
        auto at = [&](std::size_t i) { return solution.cells[net.col[i]][net.row[i]].number; };
        if (cell >= 0 && at(static_cast<std::size_t>(cell)) != number)
            continue;
        for (std::size_t i = 0; i < used.size(); ++i)
            used[i] |= at(i);
    }
    return used;
}

// Propagation may fail only where no solution is left, and must keep every number one uses.
void expectKeeps(const std::vector<NumberSet>& used, const NumberSet* values, bool consistent,
                 const std::string& what)
{
    bool anySolution = false;
    for (NumberSet m : used)
        anySolution = anySolution || m != 0;
    if (!consistent) {
        EXPECT_FALSE(anySolution) << what << ": failed though a solution is left";
        return;
    }
    for (std::size_t i = 0; i < used.size(); ++i)
        EXPECT_EQ(used[i] & ~values[i], 0) << what << ": cell " << i << " lost a number";
}

TEST(Propagation, KeepsEveryNumberThatASolutionUses)
{
    std::mt19937 rng(424242);
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        const Puzzle puzzle = randomGrid(rng);
        const WrittenSearchRun run = runWrittenSearch(puzzle, 5000);
        if (!run.ended)
            continue;
        const SearchNetwork net = buildNetwork(searchStart(puzzle));
        if (net.cellCount == 0)
            continue;
        // Half of the time a number of some solution, so that something is left to keep.
        const int cell = std::uniform_int_distribution(0, net.cellCount - 1)(rng);
        const auto k = static_cast<std::size_t>(cell);
        NumberSet number =
                static_cast<NumberSet>(1u << std::uniform_int_distribution(1, net.size)(rng));
        if (!run.solutions.empty() && rng() % 2 == 0)
            number = run.solutions[rng() % run.solutions.size()]
                             .cells[net.col[k]][net.row[k]]
                             .number;

        for (PropagationStrength strength :
             {PropagationStrength::Basic, PropagationStrength::Matching}) {
            const std::string what = "round " + std::to_string(round) + " strength "
                    + std::to_string(static_cast<int>(strength));
            std::vector<NumberSet> values(net.values.begin(), net.values.begin() + net.cellCount);
            std::vector<std::uint8_t> all(values.size());
            for (std::size_t i = 0; i < all.size(); ++i)
                all[i] = static_cast<std::uint8_t>(i);
            const auto allLines = static_cast<std::uint32_t>((1u << (2 * net.size)) - 1);
            const bool atRoot =
                    propagate(net, values.data(), allLines, all.data(), net.cellCount, strength);
            expectKeeps(numbersUsed(net, run.solutions, -1, 0), values.data(), atRoot,
                        what + " at the start");
            if (!atRoot || (values[k] & number) == 0)
                continue;

            values[k] = number;
            const auto placed = static_cast<std::uint8_t>(cell);
            const bool below = propagate(net, values.data(), net.lines[k], &placed, 1, strength);
            expectKeeps(numbersUsed(net, run.solutions, cell, number), values.data(), below,
                        what + " after a placement");
        }
    }
}

} // namespace
