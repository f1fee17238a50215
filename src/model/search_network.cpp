/*
 * Turns a puzzle into the flat tables that propagation narrows. searchStart copies the grid, takes
 * back the solver's numbers and marks empty cells with Origin::Solver; buildNetwork tells search
 * cells from fixed ones by that mark alone, so it has to be given such a prepared grid. Its first
 * pass numbers the search cells row by row and fills in their lines, starting numbers and signs.
 * Peers and sign pairs come in two later passes, because they read the finished line and neighbour
 * lists.
 */
#include "model/search_network.h"

#include "model/numbers.h"

namespace {

// As the row-by-row search judges a sign: broken when `sign` (this side's view of the pair) is
// contradicted by `mine` against `theirs`, masks compared as the numbers they stand for.
bool breaks(Sign sign, NumberSet mine, NumberSet theirs)
{
    // Single-bit masks order as their numbers do, 3 being 8 and 5 being 32. Equal masks break
    // neither sign; the free sets of the line deal with repeats.
    return (sign == Sign::Less && mine > theirs) || (sign == Sign::Greater && mine < theirs);
}

// The numbers `value` of 1..n that keep a sign towards a fixed cell; `ownSide` tells whether the
// sign belongs to the search cell (right and lower neighbours) or to the fixed one.
NumberSet keepingSign(int n, Sign sign, NumberSet fixedNr, bool ownSide)
{
    // Without a sign nothing is excluded. The bits outside 1..n do no harm, as the caller ANDs
    // this into a set already cut to that range.
    if (sign != Sign::Less && sign != Sign::Greater)
        return static_cast<NumberSet>(~0u);
    NumberSet kept = 0;
    for (int v = 1; v <= n; ++v) {
        const NumberSet a = numberBit(v);
        // With n = 5 and a fixed 3 on the left whose sign is Less, breaks(Less, 8, a) drops 1 and
        // 2 and keeps 3, 4 and 5.
        if (!(ownSide ? breaks(sign, a, fixedNr) : breaks(sign, fixedNr, a)))
            kept |= a;
    }
    return kept;
}

void addSign(SearchNetwork& net, int small, int large)
{
    // The sign is stored from both ends, so that a change in either cell can narrow the other.
    const auto s = static_cast<std::size_t>(small);
    const auto l = static_cast<std::size_t>(large);
    net.larger[s][net.largerCount[s]++] = static_cast<std::uint8_t>(large);
    net.smaller[l][net.smallerCount[l]++] = static_cast<std::uint8_t>(small);
}

// The sign of `from` towards its right or lower neighbour `to`, both search cells.
void addSign(SearchNetwork& net, Sign sign, int from, int to)
{
    if (sign == Sign::Less)
        addSign(net, from, to);
    else if (sign == Sign::Greater)
        addSign(net, to, from);
}

// The pairs of `neighbours` (all on one side of `cell`'s signs) that share a line.
void addPairs(SearchNetwork& net, std::size_t cell, const std::uint8_t* neighbours, int count,
              std::array<SearchNetwork::CellPair, 2>& pairs, std::uint8_t& pairCount)
{
    // Two neighbours in one line hold different numbers and bound the cell more tightly together
    // than singly: two smaller ones that both have {1, 2} force it to at least 3. Left with right
    // and upper with lower are the possible pairs, hence room for two.
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const std::uint8_t first = neighbours[a];
            const std::uint8_t second = neighbours[b];
            if (net.row[first] != net.row[second] && net.col[first] != net.col[second])
                continue;
            pairs[pairCount++] = {first, second};
            // Each member remembers the cell its pair bounds, so that propagation looks at that
            // cell again when the member changes.
            for (const std::uint8_t member : {first, second})
                net.pairOwners[member][net.pairOwnerCount[member]++] =
                        static_cast<std::uint8_t>(cell);
        }
}

} // namespace

Puzzle searchStart(const Puzzle& puzzle)
{
    Puzzle start = puzzle;
    for (int c = 1; c <= start.size; ++c)
        for (int r = 1; r <= start.size; ++r) {
            Cell& cell = start.cells[c][r];
            if (cell.origin == Origin::Solver && cell.holdsNumber()) {
                // The number has to return to the free sets before the cell is reset, or the
                // search could not use it again in this column and row.
                const auto a = static_cast<NumberSet>(cell.number & start.allNumbers);
                start.colFree[c] |= a;
                start.rowFree[r] |= a;
                cell.number = 1;
            }
            // Player cells without a number are searched too, so they need the mark as well.
            if (cell.isEmpty())
                cell.origin = Origin::Solver;
        }
    return start;
}

SearchNetwork buildNetwork(const Puzzle& start)
{
    SearchNetwork net;
    const int n = start.size;
    net.size = n;
    const auto numbers = static_cast<NumberSet>(numberBit(n + 1) - 2);
    auto searched = [&](int c, int r) { return start.cells[c][r].origin == Origin::Solver; };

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

            const Cell& cell = start.cells[c][r];
            NumberSet values = start.colFree[c] & start.rowFree[r] & numbers;
            // Fixed neighbours get no index in the network, so their signs are applied once, to
            // the starting numbers.
            if (c > 1 && !searched(c - 1, r))
                values &= keepingSign(n, start.cells[c - 1][r].rightSign,
                                      start.cells[c - 1][r].number, false);
            if (r > 1 && !searched(c, r - 1))
                values &= keepingSign(n, start.cells[c][r - 1].belowSign,
                                      start.cells[c][r - 1].number, false);
            if (c < n && !searched(c + 1, r))
                values &= keepingSign(n, cell.rightSign, start.cells[c + 1][r].number, true);
            if (r < n && !searched(c, r + 1))
                values &= keepingSign(n, cell.belowSign, start.cells[c][r + 1].number, true);
            // This can be 0 when the fixed numbers leave nothing; propagate fails on such a cell
            // when it is listed as changed.
            net.values[k] = values;

            // Left and upper neighbours already have their index in this visiting order. Looking
            // back to them alone also enters each sign between search cells once.
            if (c > 1 && searched(c - 1, r))
                addSign(net, start.cells[c - 1][r].rightSign, index[c - 1][r], i);
            if (r > 1 && searched(c, r - 1))
                addSign(net, start.cells[c][r - 1].belowSign, index[c][r - 1], i);
        }
    // Two different cells share at most one line, so going through rows and columns lists no peer
    // twice.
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
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(net.cellCount); ++cell) {
        addPairs(net, cell, net.smaller[cell].data(), net.smallerCount[cell],
                 net.smallerPairs[cell], net.smallerPairCount[cell]);
        addPairs(net, cell, net.larger[cell].data(), net.largerCount[cell], net.largerPairs[cell],
                 net.largerPairCount[cell]);
    }
    net.lastCellSearched = searched(n, n);
    return net;
}
