/*
 * Tells whether two puzzles match over the grid in use, stopping at the first difference.
 */
#include "puzzle_compare.h"

bool samePuzzle(const Puzzle& a, const Puzzle& b)
{
    if (a.size != b.size || a.allNumbers != b.allNumbers)
        return false;
    // Index 0 and the slots beyond size are not compared, so leftovers of a larger grid do not
    // matter.
    for (int i = 1; i <= a.size; ++i)
        if (a.colFree[i] != b.colFree[i] || a.rowFree[i] != b.rowFree[i])
            return false;
    for (int c = 1; c <= a.size; ++c)
        for (int r = 1; r <= a.size; ++r) {
            const Cell& x = a.cells[c][r];
            const Cell& y = b.cells[c][r];
            if (x.number != y.number || x.origin != y.origin || x.options != y.options
                || x.rightSign != y.rightSign || x.belowSign != y.belowSign)
                return false;
        }
    return true;
}
