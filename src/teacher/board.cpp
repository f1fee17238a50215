/*
 * Turns a puzzle into the board the teacher reasons on, tells whether that board is finished or
 * already broken, and puts cells, lines and sets of numbers into words. The puzzle counts columns
 * and rows from 1 and the board from 0: boardOf takes 1 off, and the naming functions add it back.
 * In a number set bit n stands for number n, so a settled cell's candidates are a single bit.
 */
#include "teacher/board.h"

#include "model/cell_name.h"

#include <bit>

std::string lineName(Line line)
{
    return line.isRow ? std::string("row ") + rowLetter(line.index + 1)
                      : "column " + std::to_string(line.index + 1);
}

std::string nameOf(const Board& b, CellIndex cell)
{
    return cellName(b.colOf(cell) + 1, b.rowOf(cell) + 1);
}

namespace {

// Two parts give "C2 and C5", three give "C2, C5 and D5"; one stands alone, and none gives an
// empty text.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

} // namespace

std::string namesOf(const Board& b, const std::vector<CellIndex>& cells)
{
    std::vector<std::string> parts;
    for (CellIndex cell : cells)
        parts.push_back(nameOf(b, cell));
    return joined(parts);
}

std::string numbersText(NumberSet values)
{
    std::vector<std::string> parts;
    for (int n = 1; n <= MaxGameSize; ++n)
        if (values & (1u << n))
            parts.push_back(std::to_string(n));
    return joined(parts);
}

Board boardOf(const Puzzle& p, bool ownOptions)
{
    Board b;
    b.size = p.size;
    b.allNumbers = p.allNumbers;
    NumberSet rowUsed[MaxGameSize + 1] = {};
    NumberSet colUsed[MaxGameSize + 1] = {};
    // All numbers must be gathered before the second pass, because a cell's candidates also depend
    // on numbers to its right and below it.
    for (int row = 1; row <= p.size; ++row)
        for (int col = 1; col <= p.size; ++col)
            if (p.cells[col][row].holdsNumber()) {
                rowUsed[row] |= p.cells[col][row].number;
                colUsed[col] |= p.cells[col][row].number;
            }
    for (int row = 1; row <= p.size; ++row)
        for (int col = 1; col <= p.size; ++col) {
            const Cell& cell = p.cells[col][row];
            const CellIndex at = b.at(col - 1, row - 1);
            b.settled[at] = cell.holdsNumber();
            // For example, with 1 to 4 allowed, a 2 in the row and a 3 in the column, an empty
            // cell gets 1 and 4.
            b.candidates[at] = cell.holdsNumber() ? cell.number
                    : ownOptions                  ? NumberSet(cell.options & p.allNumbers)
                                 : NumberSet(p.allNumbers & ~rowUsed[row] & ~colUsed[col]);
            // A sign is kept by the cell on its left or above it, so looking right and below adds
            // each pair once. The 1-based col is already the 0-based column of the right
            // neighbour.
            if (col < p.size && cell.rightSign != Sign::None) {
                const CellIndex right = b.at(col, row - 1);
                b.addSign(cell.rightSign == Sign::Less ? SignPair {at, right}
                                                       : SignPair {right, at});
            }
            if (row < p.size && cell.belowSign != Sign::None) {
                const CellIndex below = b.at(col - 1, row);
                b.addSign(cell.belowSign == Sign::Less ? SignPair {at, below}
                                                       : SignPair {below, at});
            }
        }
    return b;
}

bool solved(const Board& b)
{
    for (int i = 0; i < b.cellCount(); ++i)
        if (!b.settled[i])
            return false;
    return true;
}

bool seeEachOther(const Board& b, CellIndex first, CellIndex second)
{
    return b.rowOf(first) == b.rowOf(second) || b.colOf(first) == b.colOf(second);
}

std::optional<std::string> contradiction(const Board& b)
{
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell)
        if (b.candidates[cell] == 0)
            return nameOf(b, cell) + " has no number left";
    for (int isRow = 1; isRow >= 0; --isRow)
        for (int index = 0; index < b.size; ++index) {
            const Line line {isRow == 1, index};
            NumberSet anywhere = 0;
            NumberSet settledSeen = 0;
            for (int i = 0; i < b.size; ++i) {
                const CellIndex cell = lineCell(b, line, i);
                anywhere |= b.candidates[cell];
                if (!b.settled[cell])
                    continue;
                if (settledSeen & b.candidates[cell])
                    return numbersText(b.candidates[cell]) + " stands twice in " + lineName(line);
                settledSeen |= b.candidates[cell];
            }
            // The lowest missing number is named: with 2 and 4 missing, the mask 10100 has two
            // trailing zeros, which gives 2.
            if (const NumberSet missing = b.allNumbers & ~anywhere)
                return std::to_string(std::countr_zero(missing)) + " has no place in "
                        + lineName(line);
        }
    // Two settled cells hold one bit each, so comparing the masks compares the numbers: 2 is 4 and
    // 5 is 32. Equal numbers break the sign too.
    for (const SignPair& sign : b.signs())
        if (b.settled[sign.smaller] && b.settled[sign.larger]
            && b.candidates[sign.smaller] >= b.candidates[sign.larger])
            return nameOf(b, sign.smaller) + " < " + nameOf(b, sign.larger) + " does not hold";
    return std::nullopt;
}
