/*
 * Helpers that turn a grid into text, check a finished grid and set up single cells for model
 * tests. They read and write the cells directly, as cells[col][row] counted from 1, with each
 * number held as one bit of a NumberSet.
 */
#include "model_fixture.h"

#include "model/numbers.h"

#include <algorithm>
#include <iterator>

namespace modeltest {

NumberSet setOf(std::initializer_list<int> numbers)
{
    NumberSet m = 0;
    for (int n : numbers)
        m |= numberBit(n);
    return m;
}

std::string numbers(const Puzzle& p)
{
    std::string text;
    for (int r = 1; r <= p.size; ++r) {
        for (int c = 1; c <= p.size; ++c)
            text += static_cast<char>('0' + highestNumber(p.cells[c][r].number));
        text += '\n';
    }
    return text;
}

// Origins 0, 1 and 2 pick G, P and S; a higher value is capped at 3 and shows as '?'.
std::string origins(const Puzzle& p)
{
    std::string text;
    for (int r = 1; r <= p.size; ++r) {
        for (int c = 1; c <= p.size; ++c)
            text += "GPS?"[std::min(static_cast<int>(p.cells[c][r].origin), 3)];
        text += '\n';
    }
    return text;
}

// With one bit per cell, N cells can only add up to allNumbers if no number repeats: 1, 2, 2, 4 in
// a 4 x 4 leaves bit 3 unset.
bool isSolved(const Puzzle& p)
{
    for (int i = 1; i <= p.size; ++i) {
        NumberSet row = 0;
        NumberSet col = 0;
        for (int j = 1; j <= p.size; ++j) {
            row |= p.cells[j][i].number;
            col |= p.cells[i][j].number;
        }
        if (row != p.allNumbers || col != p.allNumbers)
            return false;
    }
    // Single bits sort like their numbers, so the sets compare directly: 2 is 0x04 and 3 is 0x08.
    auto holds = [](Sign sign, NumberSet a, NumberSet b) {
        return sign == Sign::None || (sign == Sign::Less && a < b)
                || (sign == Sign::Greater && a > b);
    };
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            // The last column has no right neighbour, nor the last row one below, so signs there
            // are not looked at.
            if (c < p.size
                && !holds(p.cells[c][r].rightSign, p.cells[c][r].number, p.cells[c + 1][r].number))
                return false;
            if (r < p.size
                && !holds(p.cells[c][r].belowSign, p.cells[c][r].number, p.cells[c][r + 1].number))
                return false;
        }
    return true;
}

void put(Puzzle& p, int col, int row, int n, Origin origin)
{
    p.cells[col][row].number = numberBit(n);
    p.cells[col][row].options = 0;
    p.cells[col][row].origin = origin;
}

bool reportsNothing(const Changes& changes)
{
    return !changes.message && changes.trace.empty();
}

} // namespace modeltest
