#include "model/search_tree.h"

#include "model/number_count.h"

#include <algorithm>
#include <bit>

SearchTree::SearchTree(const SearchNetwork& net, BranchOrder order)
    : cells_(static_cast<std::size_t>(net.cellCount)),
      order_(order),
      skipLastCell_(order == BranchOrder::Written && net.lastCellSearched)
{
    levels_.reserve(cells_ + 1);
    frames_.resize((cells_ + 2) * cells_);
    for (std::size_t i = 0; i < cells_; ++i)
        weight_[i] = 1u + net.smallerCount[i] + net.largerCount[i];
}

SearchTree::Step SearchTree::next(const SearchNetwork& net, std::uint64_t& work,
                                  std::uint64_t limit)
{
    switch (phase_) {
    case Phase::Done:
        return Step::Exhausted;
    case Phase::AtLeaf:
        // The row-by-row search goes on from a solution without trying another number in the
        // last cell.
        if (skipLastCell_ && !levels_.empty() && std::size_t {levels_.back().cell} == cells_ - 1)
            levels_.pop_back();
        phase_ = Phase::Walking;
        break;
    case Phase::Start: {
        if (work >= limit)
            return Step::Unfinished;
        ++work;
        NumberSet* root = frame(0);
        std::copy_n(net.values.begin(), cells_, root);
        std::uint8_t cells[MaxSearchCells];
        for (int i = 0; i < net.cellCount; ++i)
            cells[i] = static_cast<std::uint8_t>(i);
        const auto allLines = static_cast<std::uint32_t>((1u << (2 * net.size)) - 1);
        phase_ = Phase::Walking;
        if (!propagate(net, root, allLines, cells, net.cellCount, PropagationStrength::Matching))
            break; // no leaf: the loop below finds no level
        if (!branch(0, 0)) {
            phase_ = Phase::AtLeaf;
            leafDepth_ = 0;
            return Step::Leaf;
        }
        break;
    }
    case Phase::Walking:
        break;
    }

    while (!levels_.empty()) {
        const std::size_t depth = levels_.size() - 1;
        BranchPoint& level = levels_.back();
        if (level.untried == 0) {
            levels_.pop_back();
            continue;
        }
        if (work >= limit)
            return Step::Unfinished;
        ++work;
        const auto number = static_cast<NumberSet>(level.untried & -level.untried);
        level.untried &= static_cast<NumberSet>(~number);
        const std::uint8_t cell = level.cell;
        NumberSet* child = frame(depth + 1);
        std::copy_n(frame(depth), cells_, child);
        child[cell] = number;
        if (!propagate(net, child, net.lines[cell], &cell, 1, strengthBelow(level.open))) {
            ++weight_[cell];
            continue;
        }
        if (!branch(depth + 1, cell + 1)) {
            phase_ = Phase::AtLeaf;
            leafDepth_ = depth + 1;
            return Step::Leaf;
        }
    }
    phase_ = Phase::Done;
    return Step::Exhausted;
}

// Matching a line costs a few times what the cheap rules cost. It pays where much of the grid
// is open and a number taken away cuts a large subtree, and not near the leaves, where most of
// the nodes are: enumerating a nearly empty grid stays as cheap as the row-by-row search.
PropagationStrength SearchTree::strengthBelow(int openCells)
{
    return openCells > 40 ? PropagationStrength::Matching : PropagationStrength::Basic;
}

// Opens the level of the cell to branch on, of those from `from` on that still have a choice;
// false when every cell has its number, which makes the frame a leaf. In the written order that
// is the first such cell, and the cells before `from` have their numbers. First-fail looks at
// every cell and takes the one with the fewest numbers for its weight: cells with many signs,
// or where numbers tried have failed, are where the puzzle is tight, and deciding them first
// cuts the tree soonest.
bool SearchTree::branch(std::size_t depth, int from)
{
    const NumberSet* values = frame(depth);
    int chosen = -1;
    int open = 0;
    if (order_ == BranchOrder::Written) {
        for (std::size_t i = static_cast<std::size_t>(from); i < cells_; ++i)
            if (values[i] & (values[i] - 1)) {
                chosen = chosen < 0 ? static_cast<int>(i) : chosen;
                ++open;
            }
    } else {
        std::uint32_t chosenCount = 0;
        std::uint32_t chosenWeight = 1;
        for (std::size_t i = 0; i < cells_; ++i) {
            const NumberSet m = values[i];
            if ((m & (m - 1)) == 0)
                continue;
            ++open;
            const auto count = static_cast<std::uint32_t>(countOf(m));
            if (chosen < 0 || count * chosenWeight < chosenCount * weight_[i]) {
                chosen = static_cast<int>(i);
                chosenCount = count;
                chosenWeight = weight_[i];
            }
        }
    }
    if (chosen < 0)
        return false;
    const auto i = static_cast<std::size_t>(chosen);
    levels_.push_back({static_cast<std::uint8_t>(chosen), static_cast<std::uint8_t>(open),
                       values[i], values[i]});
    return true;
}

double SearchTree::progress() const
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
            --done; // the subtree the walk is in
        share /= size;
        behind += share * done;
    }
    return behind;
}
