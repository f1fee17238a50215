#pragma once
// Singles and single signs (teacher/propagation.h) followed from one settled cell only, each
// change looked at once, without words: what trials, nested trials and the screen of chains
// follow for every cell and number. The rules narrow towards one end whatever their order, so
// the verdict is the one propagateSimple gives; the placements on the way may come in another
// order.

#include "teacher/board.h"
#include "teacher/propagation.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// How a trial ended in a contradiction: the cells it settled in order, and what was left empty.
struct Refutation
{
    std::array<Placement, MaxGameSize * MaxGameSize> trace {};
    int length = 0;
    CellIndex emptyCell = 0; // the cell left without a number, when `number` is 0
    int line = 0;            // else the line (rows, then columns) where `number` has no place
    int number = 0;

    std::vector<Placement> placements() const;
    std::string why(const Board& b) const; // "D5 has no number left", "3 has no place in row C"
};

// Where a trial's singles and signs ended: every cell's candidates, which are settled, and the
// places of each number in each line (rows, then columns).
struct TrialState
{
    NumberSet candidates[MaxGameSize * MaxGameSize];
    bool settled[MaxGameSize * MaxGameSize];
    std::array<std::array<std::uint8_t, MaxGameSize + 1>, 2 * MaxGameSize> places;
};

class QuickPropagation
{
public:
    using Peers =
            std::array<std::array<CellIndex, 2 * (MaxGameSize - 1)>, MaxGameSize * MaxGameSize>;

    // For trials on `base`, a board where singles and signs change nothing (atRest).
    explicit QuickPropagation(const Board& base);

    // Whether settling `cell` to `value` on the base board and following singles and signs ends
    // in a contradiction before `reach` further cells are settled; `refutation` says how, and
    // `end`, when given, holds where they ended.
    bool refutes(CellIndex cell, int value, int reach, Refutation& refutation,
                 TrialState* end = nullptr) const;

    // The same for a trial that ended without a contradiction on a board of which the base board
    // is a narrower one, differing in the cells `narrowed` (or fewer): its end narrowed to the
    // base board and followed on. The rules' one end below a board lies below that of any wider
    // board, so this is where the trial would end now. `state` is left where they end.
    bool refutesFrom(TrialState& state, std::span<const CellIndex> narrowed) const;

    // Whether singles and signs change nothing on `b` and show no contradiction there.
    static bool atRest(const Board& b);

private:
    struct Run;
    static constexpr int MaxCells = MaxGameSize * MaxGameSize;
    static constexpr int MaxLines = 2 * MaxGameSize;

    Board base_;
    const Peers& peers_; // the other cells of each cell's row and column
    // Each cell's signs, as places in the base board's list: at most one per neighbour.
    std::array<std::array<std::uint8_t, 4>, MaxCells> signsOf_ {};
    std::array<std::uint8_t, MaxCells> signCountOf_ {};
    // The places of each number in each line (rows, then columns) on the base board.
    std::array<std::array<std::uint8_t, MaxGameSize + 1>, MaxLines> places_ {};
};
