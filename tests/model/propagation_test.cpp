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
std::vector<TMask> NumbersUsed(const SearchNetwork& net, const std::vector<TPuzzle>& solutions,
                               int cell, TMask number)
{
    std::vector<TMask> used(static_cast<std::size_t>(net.cellCount));
    for (const TPuzzle& solution : solutions) {
        auto at = [&](std::size_t i) { return solution.game[net.col[i]][net.row[i]].nr; };
        if (cell >= 0 && at(static_cast<std::size_t>(cell)) != number)
            continue;
        for (std::size_t i = 0; i < used.size(); ++i)
            used[i] |= at(i);
    }
    return used;
}

// Propagation may fail only where no solution is left, and must keep every number one uses.
void ExpectKeeps(const std::vector<TMask>& used, const TMask* values, bool consistent,
                 const std::string& what)
{
    bool anySolution = false;
    for (TMask m : used)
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
        const TPuzzle puzzle = RandomGrid(rng);
        const WrittenSearchRun run = RunWrittenSearch(puzzle, 5000);
        if (!run.ended)
            continue;
        const SearchNetwork net = BuildNetwork(SearchStart(puzzle));
        if (net.cellCount == 0)
            continue;
        // Half of the time a number of some solution, so that something is left to keep.
        const int cell = std::uniform_int_distribution(0, net.cellCount - 1)(rng);
        const auto k = static_cast<std::size_t>(cell);
        TMask number = static_cast<TMask>(1u << std::uniform_int_distribution(1, net.size)(rng));
        if (!run.solutions.empty() && rng() % 2 == 0)
            number = run.solutions[rng() % run.solutions.size()].game[net.col[k]][net.row[k]].nr;

        for (PropagationStrength strength :
             {PropagationStrength::Basic, PropagationStrength::Matching}) {
            const std::string what = "round " + std::to_string(round) + " strength "
                    + std::to_string(static_cast<int>(strength));
            std::vector<TMask> values(net.values.begin(), net.values.begin() + net.cellCount);
            std::vector<std::uint8_t> all(values.size());
            for (std::size_t i = 0; i < all.size(); ++i)
                all[i] = static_cast<std::uint8_t>(i);
            const auto allLines = static_cast<std::uint32_t>((1u << (2 * net.size)) - 1);
            const bool atRoot =
                    Propagate(net, values.data(), allLines, all.data(), net.cellCount, strength);
            ExpectKeeps(NumbersUsed(net, run.solutions, -1, 0), values.data(), atRoot,
                        what + " at the start");
            if (!atRoot || (values[k] & number) == 0)
                continue;

            values[k] = number;
            const auto placed = static_cast<std::uint8_t>(cell);
            const bool below = Propagate(net, values.data(), net.lines[k], &placed, 1, strength);
            ExpectKeeps(NumbersUsed(net, run.solutions, cell, number), values.data(), below,
                        what + " after a placement");
        }
    }
}

} // namespace
