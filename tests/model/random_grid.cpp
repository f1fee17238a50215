/*
 * Fills a small puzzle cell by cell from the caller's random generator. Numbers are drawn without
 * a look at the free sets or the signs, which is how repeats and broken signs come about. Each
 * number goes in through a helper that also takes it out of its row's and its column's free set.
 */
#include "random_grid.h"

#include "model/numbers.h"

namespace modeltest {

void place(Puzzle& p, int c, int r, int n, Origin origin)
{
    p.cells[c][r].number = numberBit(n);
    p.cells[c][r].origin = origin;
    p.colFree[c] &= static_cast<NumberSet>(~numberBit(n));
    p.rowFree[r] &= static_cast<NumberSet>(~numberBit(n));
}

Puzzle randomGrid(std::mt19937& rng)
{
    auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(rng) < percent; };
    const int n = chance(60) ? 4 : 5;
    const int filled = std::uniform_int_distribution(0, 45)(rng);
    Puzzle p;
    p.size = static_cast<std::uint8_t>(n);
    // Bits 1 to n: for n = 4 this is 32 - 2 = 30. Bit 0 stays out, as it marks an empty cell.
    p.allNumbers = static_cast<NumberSet>(numberBit(n + 1) - 2);
    for (int i = 1; i <= n; ++i)
        p.colFree[i] = p.rowFree[i] = p.allNumbers;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            Cell& cell = p.cells[c][r];
            cell = Cell {1, Origin::Player, p.allNumbers, Sign::None, Sign::None};
            if (c < n && chance(25))
                cell.rightSign = chance(50) ? Sign::Less : Sign::Greater;
            if (r < n && chance(25))
                cell.belowSign = chance(50) ? Sign::Less : Sign::Greater;
            if (chance(filled)) {
                const int number = std::uniform_int_distribution(1, n)(rng);
                const auto origin = static_cast<Origin>(std::uniform_int_distribution(0, 2)(rng));
                place(p, c, r, number, origin);
                // place() leaves the options alone, so a filled cell loses them here.
                cell.options = 0;
            }
        }
    if (chance(5)) {
        const int line = std::uniform_int_distribution(1, n)(rng);
        // Flipping one bit either hides a free number or offers a used one again.
        p.colFree[line] ^= numberBit(std::uniform_int_distribution(1, n)(rng));
    }
    return p;
}

} // namespace modeltest
