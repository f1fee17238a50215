#pragma once
// The grid as the fast search sees it: the cells it fills, in the order the row-by-row search
// visits them, the numbers each may take, the lines they share and the signs between two of
// them. A sign towards a fixed cell is already folded into the numbers the cell may take; signs
// between two fixed cells and the fixed numbers themselves play no part, as in the row-by-row
// search, which sees them only through the free sets.

#include "model/puzzle.h"

#include <array>
#include <cstdint>

inline constexpr int MaxSearchCells = MaxGameSize * MaxGameSize;
inline constexpr int MaxLines = 2 * MaxGameSize; // rows 0..N-1, then columns N..2N-1
inline constexpr int MaxSignsPerCell = 4;

struct SearchNetwork
{
    int size = 0;
    int cellCount = 0;
    // (N, N) is a search cell: after a solution its other numbers are never shown.
    bool lastCellSearched = false;

    std::array<std::uint8_t, MaxSearchCells> col {}; // 1..N
    std::array<std::uint8_t, MaxSearchCells> row {};
    std::array<NumberSet, MaxSearchCells> values {};    // the numbers a cell may take at the start
    std::array<std::uint32_t, MaxSearchCells> lines {}; // bits of the cell's row and column

    std::array<std::array<std::uint8_t, MaxGameSize>, MaxLines> lineCells {};
    std::array<std::uint8_t, MaxLines> lineSize {};
    // The other search cells of a cell's row and column.
    std::array<std::array<std::uint8_t, 2 * (MaxGameSize - 1)>, MaxSearchCells> peers {};
    std::array<std::uint8_t, MaxSearchCells> peerCount {};

    // Search cells that must hold a smaller or a larger number than this one.
    std::array<std::array<std::uint8_t, MaxSignsPerCell>, MaxSearchCells> smaller {};
    std::array<std::array<std::uint8_t, MaxSignsPerCell>, MaxSearchCells> larger {};
    std::array<std::uint8_t, MaxSearchCells> smallerCount {};
    std::array<std::uint8_t, MaxSearchCells> largerCount {};

    // Two smaller (larger) neighbours of a cell in one line hold two different numbers, so the
    // cell lies above the second smallest (below the second largest) of their numbers.
    using CellPair = std::array<std::uint8_t, 2>;
    std::array<std::array<CellPair, 2>, MaxSearchCells> smallerPairs {};
    std::array<std::array<CellPair, 2>, MaxSearchCells> largerPairs {};
    std::array<std::uint8_t, MaxSearchCells> smallerPairCount {};
    std::array<std::uint8_t, MaxSearchCells> largerPairCount {};
    // The cells whose pairs this one belongs to: a change here may bound them.
    std::array<std::array<std::uint8_t, MaxSignsPerCell>, MaxSearchCells> pairOwners {};
    std::array<std::uint8_t, MaxSearchCells> pairOwnerCount {};
};

// The puzzle as a new row-by-row search leaves it before its first step: solver numbers (from
// a file saved during a computer solution) are taken back into the free sets, and every empty
// cell becomes a search cell with origin Origin::Solver.
Puzzle searchStart(const Puzzle& puzzle);

// The network of a puzzle as searchStart leaves it.
SearchNetwork buildNetwork(const Puzzle& start);
