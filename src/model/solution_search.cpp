/*
 * Runs the search as a state machine over one or two tree walks and writes its results into a
 * puzzle. The first walk fills a store; control then goes either to sorting and showing that store
 * or to a fresh ordered walk, and both paths finish by restoring the start state. A call of run
 * returns at a solution, at the end or at its step limit, and the members carry what the next call
 * needs.
 */
#include "model/solution_search.h"

#include <algorithm>
#include <limits>
#include <numeric>

SolutionSearch::SolutionSearch(const Puzzle& puzzle) : SolutionSearch(searchStart(puzzle), 0) { }

// The unnamed int only tells this constructor from the public one. net_ is declared before tree_,
// so the network is complete when the tree is built from it.
SolutionSearch::SolutionSearch(const Puzzle& start, int)
    : net_(buildNetwork(start)), tree_(net_, BranchOrder::FirstFail)
{
    std::copy(std::begin(start.colFree), std::end(start.colFree), startColFree_);
    std::copy(std::begin(start.rowFree), std::end(start.rowFree), startRowFree_);
}

SolutionSearch::Outcome SolutionSearch::run(Puzzle& puzzle, std::uint64_t budget)
{
    // The cap keeps the sum from wrapping: with work_ at 100 and the largest possible budget,
    // limit is the maximum value, not 99.
    const std::uint64_t limit =
            work_ + std::min(budget, std::numeric_limits<std::uint64_t>::max() - work_);
    for (;;) {
        switch (phase_) {
        case Phase::Collecting:
            switch (tree_.next(net_, work_, limit)) {
            case SearchTree::Step::Unfinished:
                return Outcome::Unfinished;
            case SearchTree::Step::Exhausted:
                putInWrittenOrder();
                phase_ = Phase::Showing;
                break;
            case SearchTree::Step::Leaf:
                // Exactly 512 solutions still fit and get sorted; the 513th leaf gives the store
                // up.
                if (keptCount_ < MaxKept) {
                    kept_.insert(kept_.end(), tree_.leaf(), tree_.leaf() + cellCount());
                    ++keptCount_;
                    break;
                }
                // Read before the tree is replaced. No solution has been shown yet, so the new
                // walk can start from the root without repeating one.
                progressBefore_ = tree_.progress();
                tree_ = SearchTree(net_, BranchOrder::Written);
                kept_ = {};
                keptCount_ = 0;
                phase_ = Phase::Ordered;
                break;
            }
            break;
        case Phase::Showing:
            if (shown_ == keptCount_) {
                phase_ = Phase::Done;
                showEnd(puzzle);
                return Outcome::Exhausted;
            }
            // Tested after the end check, so reporting the end costs no step.
            if (work_ >= limit)
                return Outcome::Unfinished;
            ++work_;
            showSolution(puzzle, kept_.data() + shown_++ * cellCount());
            return Outcome::Solution;
        case Phase::Ordered:
            switch (tree_.next(net_, work_, limit)) {
            case SearchTree::Step::Unfinished:
                return Outcome::Unfinished;
            case SearchTree::Step::Leaf:
                showSolution(puzzle, tree_.leaf());
                return Outcome::Solution;
            case SearchTree::Step::Exhausted:
                phase_ = Phase::Done;
                showEnd(puzzle);
                return Outcome::Exhausted;
            }
            break;
        case Phase::Done:
            return Outcome::Exhausted;
        }
    }
}

// Sorts the kept solutions as the row-by-row search meets them and drops those it skips: after
// a solution it tries no other number in the last cell, so of the solutions that differ there
// alone only the first is shown.
void SolutionSearch::putInWrittenOrder()
{
    const std::size_t cells = cellCount();
    // With no search cells a stored solution has no numbers, so keptCount_ must stand as counted;
    // the division below would be by zero.
    if (cells == 0)
        return;
    std::vector<std::size_t> order(keptCount_);
    std::iota(order.begin(), order.end(), std::size_t {0});
    auto at = [&](std::size_t k) { return kept_.begin() + static_cast<std::ptrdiff_t>(k * cells); };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(at(a), at(a) + static_cast<std::ptrdiff_t>(cells),
                                            at(b), at(b) + static_cast<std::ptrdiff_t>(cells));
    });
    const std::size_t compared = net_.lastCellSearched ? cells - 1 : cells;
    std::vector<NumberSet> sorted;
    sorted.reserve(kept_.size());
    for (std::size_t k : order) {
        // Sorting puts solutions that differ only in the last cell side by side, so comparing with
        // the last one kept is enough. With a single search cell, compared is 0 and only the first
        // stays.
        if (!sorted.empty()
            && std::equal(at(k), at(k) + static_cast<std::ptrdiff_t>(compared),
                          sorted.end() - static_cast<std::ptrdiff_t>(cells)))
            continue;
        sorted.insert(sorted.end(), at(k), at(k) + static_cast<std::ptrdiff_t>(cells));
    }
    kept_ = std::move(sorted);
    keptCount_ = kept_.size() / cells;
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
    // Computed from the start sets, so the previous solution need not be taken back first: start
    // 0b1110 with 0b0110 placed leaves 0b1000.
    for (int i = 1; i <= net_.size; ++i) {
        puzzle.colFree[i] = static_cast<NumberSet>(startColFree_[i] & ~colPlaced[i]);
        puzzle.rowFree[i] = static_cast<NumberSet>(startRowFree_[i] & ~rowPlaced[i]);
    }
}

void SolutionSearch::showEnd(Puzzle& puzzle) const
{
    for (int i = 1; i <= net_.size; ++i) {
        puzzle.colFree[i] = startColFree_[i];
        puzzle.rowFree[i] = startRowFree_[i];
    }
    for (std::size_t i = 0; i < cellCount(); ++i) {
        Cell& cell = puzzle.cells[net_.col[i]][net_.row[i]];
        // Bit 0 marks an empty cell; number 1 is bit 1.
        cell.number = 1;
        cell.origin = Origin::Player;
    }
}

double SolutionSearch::progress() const
{
    switch (phase_) {
    case Phase::Collecting:
        return tree_.progress();
    case Phase::Ordered:
        // The second walk starts again near 0; the maximum keeps the figure from dropping, say
        // from 0.4, until that walk has passed it.
        return std::max(progressBefore_, tree_.progress());
    case Phase::Showing:
    case Phase::Done:
        break;
    }
    return 1.0;
}
