#include "model/solution_search.h"

#include <algorithm>
#include <bit>
#include <limits>

SolutionSearch::SolutionSearch(const TPuzzle& puzzle) : SolutionSearch(SearchStart(puzzle), 0) { }

SolutionSearch::SolutionSearch(const TPuzzle& start, int) : net(BuildNetwork(start))
{
    std::copy(std::begin(start.colfree), std::end(start.colfree), startColFree);
    std::copy(std::begin(start.rowfree), std::end(start.rowfree), startRowFree);
    levels.reserve(CellCount() + 1);
    frames.resize((CellCount() + 2) * CellCount());
}

SolutionSearch::Outcome SolutionSearch::Run(TPuzzle& puzzle, std::uint64_t budget)
{
    const std::uint64_t limit =
            work + std::min(budget, std::numeric_limits<std::uint64_t>::max() - work);
    switch (phase) {
    case Phase::Done:
        return Outcome::Exhausted;
    case Phase::AtSolution:
        // Like the row-by-row search, go on from the solution without trying another number in
        // the last cell.
        if (net.lastCellSearched && !levels.empty() && levels.back().cell == net.cellCount - 1)
            levels.pop_back();
        phase = Phase::Searching;
        break;
    case Phase::Start: {
        if (work >= limit)
            return Outcome::Unfinished;
        ++work;
        TMask* root = Frame(0);
        std::copy_n(net.values.begin(), CellCount(), root);
        std::uint8_t cells[MaxSearchCells];
        for (int i = 0; i < net.cellCount; ++i)
            cells[i] = static_cast<std::uint8_t>(i);
        const auto allLines = static_cast<std::uint32_t>((1u << (2 * net.size)) - 1);
        phase = Phase::Searching;
        if (!Propagate(net, root, allLines, cells, net.cellCount, PropagationStrength::Matching))
            break; // no solution: the loop below finds no level
        if (!Branch(0, 0)) {
            phase = Phase::AtSolution;
            ShowSolution(puzzle, root);
            return Outcome::Solution;
        }
        break;
    }
    case Phase::Searching:
        break;
    }

    while (!levels.empty()) {
        const std::size_t depth = levels.size() - 1;
        Level& level = levels.back();
        if (level.untried == 0) {
            levels.pop_back();
            continue;
        }
        if (work >= limit)
            return Outcome::Unfinished;
        ++work;
        const auto number = static_cast<TMask>(level.untried & -level.untried);
        level.untried &= static_cast<TMask>(~number);
        const std::uint8_t cell = level.cell;
        TMask* child = Frame(depth + 1);
        std::copy_n(Frame(depth), CellCount(), child);
        child[cell] = number;
        if (!Propagate(net, child, net.lines[cell], &cell, 1, StrengthBelow(level.open)))
            continue;
        if (!Branch(depth + 1, cell + 1)) {
            phase = Phase::AtSolution;
            ShowSolution(puzzle, child);
            return Outcome::Solution;
        }
    }
    phase = Phase::Done;
    ShowEnd(puzzle);
    return Outcome::Exhausted;
}

// Matching a line costs a few times what the cheap rules cost. It pays where much of the grid
// is open and a number taken away cuts a large subtree, and not near the leaves, where most of
// the nodes are: enumerating a nearly empty grid stays as cheap as the row-by-row search.
PropagationStrength SolutionSearch::StrengthBelow(int openCells)
{
    return openCells > 40 ? PropagationStrength::Matching : PropagationStrength::Basic;
}

// Opens the level of the first cell from `from` on that still has a choice; false when every
// cell has its number, which makes the frame a solution. Cells before `from` have theirs.
bool SolutionSearch::Branch(std::size_t depth, int from)
{
    const TMask* values = Frame(depth);
    int first = -1;
    int open = 0;
    for (int i = from; i < net.cellCount; ++i)
        if (values[i] & (values[i] - 1)) {
            first = first < 0 ? i : first;
            ++open;
        }
    if (first < 0)
        return false;
    const auto i = static_cast<std::size_t>(first);
    levels.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(open), values[i],
                      values[i]});
    return true;
}

void SolutionSearch::ShowSolution(TPuzzle& puzzle, const TMask* values) const
{
    TMask colPlaced[MaxGameSize + 1] = {};
    TMask rowPlaced[MaxGameSize + 1] = {};
    for (std::size_t i = 0; i < CellCount(); ++i) {
        const int c = net.col[i];
        const int r = net.row[i];
        TCell& cell = puzzle.game[c][r];
        cell.nr = values[i];
        cell.origin = ogSolver;
        colPlaced[c] |= values[i];
        rowPlaced[r] |= values[i];
    }
    for (int i = 1; i <= net.size; ++i) {
        puzzle.colfree[i] = static_cast<TMask>(startColFree[i] & ~colPlaced[i]);
        puzzle.rowfree[i] = static_cast<TMask>(startRowFree[i] & ~rowPlaced[i]);
    }
}

void SolutionSearch::ShowStartFreeSets(TPuzzle& puzzle) const
{
    for (int i = 1; i <= net.size; ++i) {
        puzzle.colfree[i] = startColFree[i];
        puzzle.rowfree[i] = startRowFree[i];
    }
}

void SolutionSearch::ShowEnd(TPuzzle& puzzle) const
{
    ShowStartFreeSets(puzzle);
    for (std::size_t i = 0; i < CellCount(); ++i) {
        TCell& cell = puzzle.game[net.col[i]][net.row[i]];
        cell.nr = 1;
        cell.origin = ogPlayer;
    }
}

double SolutionSearch::Progress() const
{
    if (phase == Phase::Done)
        return 1.0;
    double behind = 0.0;
    double share = 1.0; // of the whole tree, taken by one subtree of the current level
    for (std::size_t d = 0; d < levels.size(); ++d) {
        const Level& level = levels[d];
        const int size = std::popcount(level.values);
        int done = std::popcount(static_cast<TMask>(level.values & ~level.untried));
        if (d + 1 < levels.size())
            --done; // the subtree the search is in
        share /= size;
        behind += share * done;
    }
    return behind;
}
