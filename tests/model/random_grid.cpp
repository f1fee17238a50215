#include "random_grid.h"

#include "model/numbers.h"

namespace modeltest {

void Place(TPuzzle& p, int c, int r, int n, TOrigin origin)
{
    p.game[c][r].nr = NumberBit(n);
    p.game[c][r].origin = origin;
    p.colfree[c] &= static_cast<TMask>(~NumberBit(n));
    p.rowfree[r] &= static_cast<TMask>(~NumberBit(n));
}

TPuzzle RandomGrid(std::mt19937& rng)
{
    auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(rng) < percent; };
    const int n = chance(60) ? 4 : 5;
    const int filled = std::uniform_int_distribution(0, 45)(rng);
    TPuzzle p;
    p.gamesize = static_cast<std::uint8_t>(n);
    p.fullmask = static_cast<TMask>(NumberBit(n + 1) - 2);
    for (int i = 1; i <= n; ++i)
        p.colfree[i] = p.rowfree[i] = p.fullmask;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            TCell& cell = p.game[c][r];
            cell = TCell {1, ogPlayer, p.fullmask, sgNone, sgNone};
            if (c < n && chance(25))
                cell.hsign = chance(50) ? sgLess : sgGreater;
            if (r < n && chance(25))
                cell.vsign = chance(50) ? sgLess : sgGreater;
            if (chance(filled)) {
                const int number = std::uniform_int_distribution(1, n)(rng);
                const auto origin = static_cast<TOrigin>(std::uniform_int_distribution(0, 2)(rng));
                Place(p, c, r, number, origin);
                cell.options = 0;
            }
        }
    if (chance(5)) {
        const int line = std::uniform_int_distribution(1, n)(rng);
        p.colfree[line] ^= NumberBit(std::uniform_int_distribution(1, n)(rng));
    }
    return p;
}

} // namespace modeltest
