#include "model/search_network.h"

#include "model/numbers.h"

namespace {

// As the row-by-row search judges a sign: broken when `sign` (this side's view of the pair) is
// contradicted by `mine` against `theirs`, masks compared as the numbers they stand for.
bool Breaks(std::uint8_t sign, TMask mine, TMask theirs)
{
    return (sign == sgLess && mine > theirs) || (sign == sgGreater && mine < theirs);
}

// The numbers `value` of 1..n that keep a sign towards a fixed cell; `ownSide` tells whether the
// sign belongs to the search cell (right and lower neighbours) or to the fixed one.
TMask KeepingSign(int n, std::uint8_t sign, TMask fixedNr, bool ownSide)
{
    if (sign != sgLess && sign != sgGreater)
        return static_cast<TMask>(~0u);
    TMask kept = 0;
    for (int v = 1; v <= n; ++v) {
        const TMask a = NumberBit(v);
        if (!(ownSide ? Breaks(sign, a, fixedNr) : Breaks(sign, fixedNr, a)))
            kept |= a;
    }
    return kept;
}

void AddSign(SearchNetwork& net, int small, int large)
{
    const auto s = static_cast<std::size_t>(small);
    const auto l = static_cast<std::size_t>(large);
    net.larger[s][net.largerCount[s]++] = static_cast<std::uint8_t>(large);
    net.smaller[l][net.smallerCount[l]++] = static_cast<std::uint8_t>(small);
}

// The sign of `from` towards its right or lower neighbour `to`, both search cells.
void AddSign(SearchNetwork& net, std::uint8_t sign, int from, int to)
{
    if (sign == sgLess)
        AddSign(net, from, to);
    else if (sign == sgGreater)
        AddSign(net, to, from);
}

} // namespace

TPuzzle SearchStart(const TPuzzle& puzzle)
{
    TPuzzle start = puzzle;
    for (int c = 1; c <= start.gamesize; ++c)
        for (int r = 1; r <= start.gamesize; ++r) {
            TCell& cell = start.game[c][r];
            if (cell.origin == ogSolver && cell.nr > 1) {
                const auto a = static_cast<TMask>(cell.nr & start.fullmask);
                start.colfree[c] |= a;
                start.rowfree[r] |= a;
                cell.nr = 1;
            }
            if (cell.nr == 1)
                cell.origin = ogSolver;
        }
    return start;
}

SearchNetwork BuildNetwork(const TPuzzle& start)
{
    SearchNetwork net;
    const int n = start.gamesize;
    net.size = n;
    const auto numbers = static_cast<TMask>(NumberBit(n + 1) - 2);
    auto searched = [&](int c, int r) { return start.game[c][r].origin == ogSolver; };

    int index[MaxGameSize + 1][MaxGameSize + 1] = {};
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            if (!searched(c, r))
                continue;
            const int i = net.cellCount++;
            const auto k = static_cast<std::size_t>(i);
            index[c][r] = i;
            net.col[k] = static_cast<std::uint8_t>(c);
            net.row[k] = static_cast<std::uint8_t>(r);
            const auto rowLine = static_cast<std::size_t>(r - 1);
            const auto colLine = static_cast<std::size_t>(n + c - 1);
            net.lines[k] = 1u << rowLine | 1u << colLine;
            net.lineCells[rowLine][net.lineSize[rowLine]++] = static_cast<std::uint8_t>(i);
            net.lineCells[colLine][net.lineSize[colLine]++] = static_cast<std::uint8_t>(i);

            const TCell& cell = start.game[c][r];
            TMask values = start.colfree[c] & start.rowfree[r] & numbers;
            if (c > 1 && !searched(c - 1, r))
                values &=
                        KeepingSign(n, start.game[c - 1][r].hsign, start.game[c - 1][r].nr, false);
            if (r > 1 && !searched(c, r - 1))
                values &=
                        KeepingSign(n, start.game[c][r - 1].vsign, start.game[c][r - 1].nr, false);
            if (c < n && !searched(c + 1, r))
                values &= KeepingSign(n, cell.hsign, start.game[c + 1][r].nr, true);
            if (r < n && !searched(c, r + 1))
                values &= KeepingSign(n, cell.vsign, start.game[c][r + 1].nr, true);
            net.values[k] = values;

            if (c > 1 && searched(c - 1, r))
                AddSign(net, start.game[c - 1][r].hsign, index[c - 1][r], i);
            if (r > 1 && searched(c, r - 1))
                AddSign(net, start.game[c][r - 1].vsign, index[c][r - 1], i);
        }
    for (int line = 0; line < 2 * n; ++line) {
        const auto l = static_cast<std::size_t>(line);
        for (int a = 0; a < net.lineSize[l]; ++a)
            for (int b = 0; b < net.lineSize[l]; ++b)
                if (a != b) {
                    const std::size_t cell = net.lineCells[l][static_cast<std::size_t>(a)];
                    net.peers[cell][net.peerCount[cell]++] =
                            net.lineCells[l][static_cast<std::size_t>(b)];
                }
    }
    net.lastCellSearched = searched(n, n);
    return net;
}
