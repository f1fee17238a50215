#pragma once
// The search behind "GO": the solutions of the row-by-row search (solver.h), in its order and
// with its quirks, found with propagation and run in slices of bounded work. A plain value:
// copy it, keep it beside the puzzle, and call Run again to go on where it stopped.
//
// A walk in the written order cannot branch on the most constrained cell, and on puzzles with
// many signs and few givens it wanders through large subtrees without a solution. So the search
// first walks first-fail and keeps what it finds; when that walk ends with few solutions they
// are sorted into the written order and shown from the store, and only on a grid with many
// solutions (where the written order finds them without long detours) does it walk again in
// that order.

#include "model/search_network.h"
#include "model/search_tree.h"

#include <cstdint>
#include <vector>

class SolutionSearch
{
public:
    enum class Outcome : std::uint8_t { Solution, Exhausted, Unfinished };

    // A new search of `puzzle`, started as the row-by-row search starts one; nothing is changed
    // until the first Run that finds something.
    explicit SolutionSearch(const Puzzle& puzzle);

    // Works on for at most `budget` steps (a step tries one number in one cell, or shows a
    // solution found before).
    //   Solution:   `puzzle` holds the next solution as the row-by-row search leaves it: the
    //               search cells hold their numbers with origin Origin::Solver, the free sets
    //               exact.
    //   Exhausted:  no further solution; the search cells are empty again with origin
    //               Origin::Player and the free sets as at the start. Every later call says so
    //               again and changes nothing.
    //   Unfinished: the budget ran out first; `puzzle` is not touched.
    Outcome run(Puzzle& puzzle, std::uint64_t budget);

    std::uint64_t work() const { return work_; } // steps so far
    double progress() const;                     // rough share of the search behind, 0..1

    // Solutions the first-fail walk keeps before it leaves the grid to the written order.
    static constexpr std::size_t MaxKept = 512;

private:
    enum class Phase : std::uint8_t { Collecting, Showing, Ordered, Done };

    SolutionSearch(const Puzzle& start, int); // `start` as searchStart leaves the puzzle

    std::size_t cellCount() const { return static_cast<std::size_t>(net_.cellCount); }
    void putInWrittenOrder();
    void showSolution(Puzzle& puzzle, const NumberSet* values) const;
    void showEnd(Puzzle& puzzle) const;

    SearchNetwork net_;
    NumberSet startColFree_[MaxGameSize + 1] = {};
    NumberSet startRowFree_[MaxGameSize + 1] = {};

    Phase phase_ = Phase::Collecting;
    SearchTree tree_;
    std::vector<NumberSet> kept_; // the solutions found first-fail, cellCount numbers each
    std::size_t keptCount_ = 0;
    std::size_t shown_ = 0;       // of those, once in the written order
    double progressBefore_ = 0.0; // reached by the first-fail walk, when it was given up
    std::uint64_t work_ = 0;
};
