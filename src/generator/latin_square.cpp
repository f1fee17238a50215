#include "generator/latin_square.h"

#include "model/grid.h"
#include "model/numbers.h"

#include <array>

TPuzzle RandomLatinSquare(std::uint8_t size, SeededRandom& random)
{
    TPuzzle p = EmptyPuzzle(size);
    const int cells = size * size;
    // Per cell in reading order: the numbers still to try there, in the order drawn.
    std::array<std::array<std::uint8_t, MaxGameSize>, MaxGameSize * MaxGameSize> order {};
    std::array<int, MaxGameSize * MaxGameSize> tried {};
    std::array<int, MaxGameSize * MaxGameSize> count {};
    int cell = 0;
    bool entering = true;
    while (cell < cells) {
        const auto i = static_cast<std::size_t>(cell);
        const int col = cell % size + 1;
        const int row = cell / size + 1;
        TCell& here = p.game[col][row];
        if (entering) {
            const TMask free = p.colfree[col] & p.rowfree[row];
            count[i] = 0;
            for (std::uint8_t n = 1; n <= size; ++n)
                if (free & NumberBit(n))
                    order[i][static_cast<std::size_t>(count[i]++)] = n;
            random.Shuffle(std::span(order[i].data(), static_cast<std::size_t>(count[i])));
            tried[i] = 0;
        } else {
            // Back from the next cell: take this cell's number back into the free sets.
            p.colfree[col] |= here.nr;
            p.rowfree[row] |= here.nr;
            here.nr = 1;
        }
        if (tried[i] == count[i]) {
            --cell;
            entering = false;
            continue;
        }
        const TMask nr = NumberBit(order[i][static_cast<std::size_t>(tried[i]++)]);
        here.nr = nr;
        here.origin = ogGiven;
        here.options = 0;
        p.colfree[col] &= static_cast<TMask>(~nr);
        p.rowfree[row] &= static_cast<TMask>(~nr);
        ++cell;
        entering = true;
    }
    return p;
}
