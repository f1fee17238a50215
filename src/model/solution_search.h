#pragma once
// The search behind "GO": the solutions of the row-by-row search (solver.h), in its order and
// with its quirks, found with propagation and run in slices of bounded work. A plain value:
// copy it, keep it beside the puzzle, and call Run again to go on where it stopped.

#include "model/propagation.h"
#include "model/search_network.h"

#include <cstdint>
#include <vector>

class SolutionSearch
{
public:
    enum class Outcome : std::uint8_t { Solution, Exhausted, Unfinished };

    // A new search of `puzzle`, started as the row-by-row search starts one; nothing is changed
    // until the first Run that finds something.
    explicit SolutionSearch(const Puzzle& puzzle);

    // Works on for at most `budget` steps (a step tries one number in one cell).
    //   Solution:   `puzzle` holds the next solution as the row-by-row search leaves it: the
    //               search cells hold their numbers with origin Origin::Solver, the free sets
    //               exact.
    //   Exhausted:  no further solution; the search cells are empty again with origin
    //   Origin::Player
    //               and the free sets as at the start. Every later call says so again and
    //               changes nothing.
    //   Unfinished: the budget ran out first; `puzzle` is not touched.
    Outcome run(Puzzle& puzzle, std::uint64_t budget);

    std::uint64_t work() const { return work_; } // steps so far
    double progress() const;                     // rough share of the search tree behind, 0..1

private:
    // One branching cell on the path from the root and the numbers left to try there.
    struct BranchPoint
    {
        std::uint8_t cell = 0;
        std::uint8_t open = 0; // cells without their number yet, this one included
        NumberSet values = 0;  // the numbers the cell could take when the search got here
        NumberSet untried = 0;
    };
    enum class Phase : std::uint8_t { Start, Searching, AtSolution, Done };

    SolutionSearch(const Puzzle& start, int); // `start` as searchStart leaves the puzzle

    NumberSet* frame(std::size_t depth) { return frames_.data() + depth * cellCount(); }
    std::size_t cellCount() const { return static_cast<std::size_t>(net_.cellCount); }
    static PropagationStrength strengthBelow(int openCells);
    bool branch(std::size_t depth, int from);
    void showStartFreeSets(Puzzle& puzzle) const;
    void showSolution(Puzzle& puzzle, const NumberSet* values) const;
    void showEnd(Puzzle& puzzle) const;

    SearchNetwork net_;
    NumberSet startColFree_[MaxGameSize + 1] = {};
    NumberSet startRowFree_[MaxGameSize + 1] = {};

    Phase phase_ = Phase::Start;
    std::vector<BranchPoint> levels_;
    std::vector<NumberSet> frames_; // frame d: the numbers of every search cell on entering level d
    std::uint64_t work_ = 0;
};
