#include "model/solution_search.h"

#include <algorithm>
#include <bit>
#include <limits>

SolutionSearch::SolutionSearch(const Puzzle& puzzle) : SolutionSearch(searchStart(puzzle), 0) { }

SolutionSearch::SolutionSearch(const Puzzle& start, int) : net_(buildNetwork(start))
{
    std::copy(std::begin(start.colFree), std::end(start.colFree), startColFree_);
    std::copy(std::begin(start.rowFree), std::end(start.rowFree), startRowFree_);
    levels_.reserve(cellCount() + 1);
    frames_.resize((cellCount() + 2) * cellCount());
}

SolutionSearch::Outcome SolutionSearch::run(Puzzle& puzzle, std::uint64_t budget)
{
    const std::uint64_t limit =
            work_ + std::min(budget, std::numeric_limits<std::uint64_t>::max() - work_);
    switch (phase_) {
    case Phase::Done:
        return Outcome::Exhausted;
    case Phase::AtSolution:
        // Like the row-by-row search, go on from the solution without trying another number in
        // the last cell.
        if (net_.lastCellSearched && !levels_.empty() && levels_.back().cell == net_.cellCount - 1)
            levels_.pop_back();
        phase_ = Phase::Searching;
        break;
    case Phase::Start: {
        if (work_ >= limit)
            return Outcome::Unfinished;
        ++work_;
        NumberSet* root = frame(0);
        std::copy_n(net_.values.begin(), cellCount(), root);
        std::uint8_t cells[MaxSearchCells];
        for (int i = 0; i < net_.cellCount; ++i)
            cells[i] = static_cast<std::uint8_t>(i);
        const auto allLines = static_cast<std::uint32_t>((1u << (2 * net_.size)) - 1);
        phase_ = Phase::Searching;
        if (!propagate(net_, root, allLines, cells, net_.cellCount, PropagationStrength::Matching))
            break; // no solution: the loop below finds no level
        if (!branch(0, 0)) {
            phase_ = Phase::AtSolution;
            showSolution(puzzle, root);
            return Outcome::Solution;
        }
        break;
    }
    case Phase::Searching:
        break;
    }

    while (!levels_.empty()) {
        const std::size_t depth = levels_.size() - 1;
        BranchPoint& level = levels_.back();
        if (level.untried == 0) {
            levels_.pop_back();
            continue;
        }
        if (work_ >= limit)
            return Outcome::Unfinished;
        ++work_;
        const auto number = static_cast<NumberSet>(level.untried & -level.untried);
        level.untried &= static_cast<NumberSet>(~number);
        const std::uint8_t cell = level.cell;
        NumberSet* child = frame(depth + 1);
        std::copy_n(frame(depth), cellCount(), child);
        child[cell] = number;
        if (!propagate(net_, child, net_.lines[cell], &cell, 1, strengthBelow(level.open)))
            continue;
        if (!branch(depth + 1, cell + 1)) {
            phase_ = Phase::AtSolution;
            showSolution(puzzle, child);
            return Outcome::Solution;
        }
    }
    phase_ = Phase::Done;
    showEnd(puzzle);
    return Outcome::Exhausted;
}

// Matching a line costs a few times what the cheap rules cost. It pays where much of the grid
// is open and a number taken away cuts a large subtree, and not near the leaves, where most of
// the nodes are: enumerating a nearly empty grid stays as cheap as the row-by-row search.
PropagationStrength SolutionSearch::strengthBelow(int openCells)
{
    return openCells > 40 ? PropagationStrength::Matching : PropagationStrength::Basic;
}

// Opens the level of the first cell from `from` on that still has a choice; false when every
// cell has its number, which makes the frame a solution. Cells before `from` have theirs.
bool SolutionSearch::branch(std::size_t depth, int from)
{
    const NumberSet* values = frame(depth);
    int first = -1;
    int open = 0;
    for (int i = from; i < net_.cellCount; ++i)
        if (values[i] & (values[i] - 1)) {
            first = first < 0 ? i : first;
            ++open;
        }
    if (first < 0)
        return false;
    const auto i = static_cast<std::size_t>(first);
    levels_.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(open), values[i],
                       values[i]});
    return true;
}

void SolutionSearch::showSolution(Puzzle& puzzle, const NumberSet* values) const
{
    NumberSet colPlaced[MaxGameSize + 1] = {};
    NumberSet rowPlaced[MaxGameSize + 1] = {};
    for (std::size_t i = 0; i < cellCount(); ++i) {
        const int c = net_.col[i];
        const int r = net_.row[i];
        Cell& cell = puzzle.cells[c][r];
        cell.number = values[i];
        cell.origin = Origin::Solver;
        colPlaced[c] |= values[i];
        rowPlaced[r] |= values[i];
    }
    for (int i = 1; i <= net_.size; ++i) {
        puzzle.colFree[i] = static_cast<NumberSet>(startColFree_[i] & ~colPlaced[i]);
        puzzle.rowFree[i] = static_cast<NumberSet>(startRowFree_[i] & ~rowPlaced[i]);
    }
}

void SolutionSearch::showStartFreeSets(Puzzle& puzzle) const
{
    for (int i = 1; i <= net_.size; ++i) {
        puzzle.colFree[i] = startColFree_[i];
        puzzle.rowFree[i] = startRowFree_[i];
    }
}

void SolutionSearch::showEnd(Puzzle& puzzle) const
{
    showStartFreeSets(puzzle);
    for (std::size_t i = 0; i < cellCount(); ++i) {
        Cell& cell = puzzle.cells[net_.col[i]][net_.row[i]];
        cell.number = 1;
        cell.origin = Origin::Player;
    }
}

double SolutionSearch::progress() const
{
    if (phase_ == Phase::Done)
        return 1.0;
    double behind = 0.0;
    double share = 1.0; // of the whole tree, taken by one subtree of the current level
    for (std::size_t d = 0; d < levels_.size(); ++d) {
        const BranchPoint& level = levels_[d];
        const int size = std::popcount(level.values);
        int done = std::popcount(static_cast<NumberSet>(level.values & ~level.untried));
        if (d + 1 < levels_.size())
            --done; // the subtree the search is in
        share /= size;
        behind += share * done;
    }
    return behind;
}
