#pragma once
// What the teacher reasons about: each cell's candidates, which cells are settled, and the signs
// as pairs "smaller cell < larger cell". Cells are numbered row by row from 0.

#include "model/puzzle.h"

#include <cstdint>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

using CellIndex = std::uint8_t;

// The members of a set of numbers or of positions in a line (below 1024), from a table: the
// popcount instruction is not in every processor the program is built for.
inline int bitCount(unsigned set)
{
    static constexpr auto counts = [] {
        std::array<std::uint8_t, 1024> table {};
        for (std::size_t i = 1; i < table.size(); ++i)
            table[i] = static_cast<std::uint8_t>(table[i / 2] + (i & 1));
        return table;
    }();
    return counts[set & 1023u];
}

struct SignPair
{
    CellIndex smaller = 0;
    CellIndex larger = 0;
};

struct Board
{
    int size = 0;
    NumberSet allNumbers = 0;
    NumberSet candidates[MaxGameSize * MaxGameSize] = {};
    bool settled[MaxGameSize * MaxGameSize] = {}; // holds its number: given, placed or deduced
    // A plain array, so that copying a board to try something costs no allocation.
    std::array<SignPair, 2 * MaxGameSize*(MaxGameSize - 1)> signList {};
    int signCount = 0;

    std::span<const SignPair> signs() const { return {signList.data(), std::size_t(signCount)}; }
    void addSign(SignPair sign) { signList[static_cast<std::size_t>(signCount++)] = sign; }

    int cellCount() const { return size * size; }
    CellIndex at(int col, int row) const { return static_cast<CellIndex>(row * size + col); }
    int colOf(CellIndex cell) const { return cell % size; }
    int rowOf(CellIndex cell) const { return cell / size; }
};

// A line: a row or a column, 0-based.
struct Line
{
    bool isRow = true;
    int index = 0;
};
// The i-th cell of the line.
inline CellIndex lineCell(const Board& b, Line line, int i)
{
    return line.isRow ? b.at(i, line.index) : b.at(line.index, i);
}
std::string lineName(Line line); // "row C", "column 4"

std::string nameOf(const Board& b, CellIndex cell);                       // "C4"
std::string namesOf(const Board& b, const std::vector<CellIndex>& cells); // "C2, C5 and D5"
std::string numbersText(NumberSet values);                                // "1, 4 and 6"

// The puzzle's numbers settled; with `ownOptions` the empty cells' options as they are, else
// the numbers their row and column leave free.
Board boardOf(const Puzzle& puzzle, bool ownOptions);

// Every cell settled.
bool solved(const Board& b);

// Why the board cannot be completed, as it shows at once: a cell without candidates, a number
// without a place in a line, two settled cells alike in a line, a sign that two settled cells
// break. Nothing when none of these shows.
std::optional<std::string> contradiction(const Board& b);

// Whether the two cells share a row or a column.
bool seeEachOther(const Board& b, CellIndex first, CellIndex second);
