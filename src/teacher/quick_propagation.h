#pragma once
// Singles and single signs (teacher/propagation.h) followed from one settled cell only, without a
// trace or words: trials ask this first whether a number in a cell ends in a contradiction, and
// only the ones that do are followed again in words. The rules narrow towards one end whatever
// their order, so the verdict is the same.

#include "teacher/board.h"

#include <array>
#include <cstdint>

class QuickPropagation
{
public:
    // For trials on `base`, a board where singles and signs change nothing (atRest).
    explicit QuickPropagation(const Board& base);

    // Whether settling `cell` to `value` on the base board and following singles and signs ends
    // in a contradiction.
    bool contradicts(CellIndex cell, int value) const;

    // Whether singles and signs change nothing on `b` and show no contradiction there.
    static bool atRest(const Board& b);

private:
    static constexpr int MaxCells = MaxGameSize * MaxGameSize;
    static constexpr int MaxLines = 2 * MaxGameSize;

    Board base_;
    std::array<std::array<CellIndex, 2 * (MaxGameSize - 1)>, MaxCells> peers_ {};
    // Each cell's signs, as places in the base board's list: at most one per neighbour.
    std::array<std::array<std::uint8_t, 4>, MaxCells> signsOf_ {};
    std::array<std::uint8_t, MaxCells> signCountOf_ {};
    // The places of each number in each line (rows, then columns) on the base board.
    std::array<std::array<std::uint8_t, MaxGameSize + 1>, MaxLines> places_ {};
};
