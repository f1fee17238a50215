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
    explicit SolutionSearch(const TPuzzle& puzzle);

    // Works on for at most `budget` steps (a step tries one number in one cell).
    //   Solution:   `puzzle` holds the next solution as the row-by-row search leaves it: the
    //               search cells hold their numbers with origin ogSolver, the free sets exact.
    //   Exhausted:  no further solution; the search cells are empty again with origin ogPlayer
    //               and the free sets as at the start. Every later call says so again and
    //               changes nothing.
    //   Unfinished: the budget ran out first; `puzzle` is not touched.
    Outcome Run(TPuzzle& puzzle, std::uint64_t budget);

    std::uint64_t Work() const { return work; } // steps so far
    double Progress() const;                    // rough share of the search tree behind, 0..1

private:
    // One branching cell on the path from the root and the numbers left to try there.
    struct Level
    {
        std::uint8_t cell = 0;
        std::uint8_t open = 0; // cells without their number yet, this one included
        TMask values = 0;      // the numbers the cell could take when the search got here
        TMask untried = 0;
    };
    enum class Phase : std::uint8_t { Start, Searching, AtSolution, Done };

    SolutionSearch(const TPuzzle& start, int); // `start` as SearchStart leaves the puzzle

    TMask* Frame(std::size_t depth) { return frames.data() + depth * CellCount(); }
    std::size_t CellCount() const { return static_cast<std::size_t>(net.cellCount); }
    static PropagationStrength StrengthBelow(int openCells);
    bool Branch(std::size_t depth, int from);
    void ShowStartFreeSets(TPuzzle& puzzle) const;
    void ShowSolution(TPuzzle& puzzle, const TMask* values) const;
    void ShowEnd(TPuzzle& puzzle) const;

    SearchNetwork net;
    TMask startColFree[MaxGameSize + 1] = {};
    TMask startRowFree[MaxGameSize + 1] = {};

    Phase phase = Phase::Start;
    std::vector<Level> levels;
    std::vector<TMask> frames; // frame d: the numbers of every search cell on entering level d
    std::uint64_t work = 0;
};
