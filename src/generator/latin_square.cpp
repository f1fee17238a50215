/*
 * Fills the grid cell by cell with an explicit backtracking loop instead of recursion. The
 * entering flag tells a first arrival at a cell, which draws its candidates, from a return to it,
 * which undoes its number and goes on to the next candidate. The free sets must match the placed
 * numbers at every step.
 */
#include "generator/latin_square.h"

#include "model/grid.h"
#include "model/numbers.h"

#include <array>

Puzzle randomLatinSquare(std::uint8_t size, SeededRandom& random)
{
    Puzzle p = emptyPuzzle(size);
    const int cells = size * size;
    // Per cell in reading order: the numbers still to try there, in the order drawn.
    std::array<std::array<std::uint8_t, MaxGameSize>, MaxGameSize * MaxGameSize> order {};
    std::array<int, MaxGameSize * MaxGameSize> tried {};
    std::array<int, MaxGameSize * MaxGameSize> count {};
    int cell = 0;
    bool entering = true;
    while (cell < cells) {
        const auto i = static_cast<std::size_t>(cell);
        // Grid indexes start at 1: with size 4, cell 6 is column 3, row 2.
        const int col = cell % size + 1;
        const int row = cell / size + 1;
        Cell& here = p.cells[col][row];
        if (entering) {
            const NumberSet free = p.colFree[col] & p.rowFree[row];
            count[i] = 0;
            for (std::uint8_t n = 1; n <= size; ++n)
                if (free & numberBit(n))
                    order[i][static_cast<std::size_t>(count[i]++)] = n;
            random.shuffle(std::span(order[i].data(), static_cast<std::size_t>(count[i])));
            tried[i] = 0;
        } else {
            // Back from the next cell: take this cell's number back into the free sets.
            p.colFree[col] |= here.number;
            p.rowFree[row] |= here.number;
            here.number = 1;
        }
        // True for a cell entered with nothing free (0 of 0) and for one whose last candidate
        // failed. It holds no number now, so stepping back leaves nothing of it to undo.
        if (tried[i] == count[i]) {
            --cell;
            entering = false;
            continue;
        }
        const NumberSet nr = numberBit(order[i][static_cast<std::size_t>(tried[i]++)]);
        here.number = nr;
        here.origin = Origin::Given;
        here.options = 0;
        p.colFree[col] &= static_cast<NumberSet>(~nr);
        p.rowFree[row] &= static_cast<NumberSet>(~nr);
        ++cell;
        entering = true;
    }
    return p;
}
