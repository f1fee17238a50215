#include "teacher/quick_propagation.h"

#include "teacher/propagation.h"

#include <algorithm>
#include <bit>

namespace {

bool oneBit(NumberSet set) { return set && !(set & (set - 1)); }

} // namespace

QuickPropagation::QuickPropagation(const Board& base) : base_(base)
{
    for (CellIndex cell = 0; cell < base.cellCount(); ++cell) {
        int n = 0;
        for (int i = 0; i < base.size; ++i) {
            if (i != base.colOf(cell))
                peers_[cell][n++] = base.at(i, base.rowOf(cell));
            if (i != base.rowOf(cell))
                peers_[cell][n++] = base.at(base.colOf(cell), i);
        }
        for (NumberSet c = base.candidates[cell]; c; c &= static_cast<NumberSet>(c - 1)) {
            ++places_[base.rowOf(cell)][std::countr_zero(c)];
            ++places_[base.size + base.colOf(cell)][std::countr_zero(c)];
        }
    }
    for (int i = 0; i < base.signCount; ++i)
        for (CellIndex cell : {base.signList[i].smaller, base.signList[i].larger})
            signsOf_[cell][signCountOf_[cell]++] = static_cast<std::uint8_t>(i);
}

std::vector<Placement> Refutation::placements() const
{
    return {trace.begin(), trace.begin() + length};
}

std::string Refutation::why(const Board& b) const
{
    if (number == 0)
        return nameOf(b, emptyCell) + " has no number left";
    const Line where {line < b.size, line < b.size ? line : line - b.size};
    return std::to_string(number) + " has no place in " + lineName(where);
}

bool QuickPropagation::refutes(CellIndex cell, int value, int reach, Refutation& refutation) const
{
    refutation.length = 0;
    refutation.number = 0;
    const Board& b = base_;
    NumberSet candidates[MaxCells];
    bool settled[MaxCells];
    std::copy_n(b.candidates, b.cellCount(), candidates);
    std::copy_n(b.settled, b.cellCount(), settled);
    auto places = places_;
    // Cells whose candidates changed, and numbers left with one place in a line.
    CellIndex cellQueue[MaxCells];
    bool queued[MaxCells] = {};
    int cellHead = 0;
    int cellTail = 0;
    struct LineNumber
    {
        std::uint8_t line;
        std::uint8_t number;
    };
    LineNumber lastPlaces[MaxLines * (MaxGameSize + 1)];
    int lastHead = 0;
    int lastTail = 0;

    const auto lose = [&](int line, NumberSet lost) {
        for (; lost; lost &= static_cast<NumberSet>(lost - 1)) {
            const int number = std::countr_zero(lost);
            const int left = --places[line][number];
            if (left == 0) {
                refutation.line = line;
                refutation.number = number;
                return false;
            }
            if (left == 1)
                lastPlaces[lastTail++] = {static_cast<std::uint8_t>(line),
                                          static_cast<std::uint8_t>(number)};
        }
        return true;
    };
    // False when the cell or a number of its lines is left without a place. The cell is looked
    // at again when it is down to one number or, beside a sign, its smallest or largest went.
    const auto narrow = [&](CellIndex at, NumberSet kept) {
        const NumberSet before = candidates[at];
        const NumberSet lost = before & static_cast<NumberSet>(~kept);
        if (!lost)
            return true;
        candidates[at] &= kept;
        if (candidates[at] == 0) {
            refutation.emptyCell = at;
            return false;
        }
        if (!lose(b.rowOf(at), lost) || !lose(b.size + b.colOf(at), lost))
            return false;
        const bool boundLost =
                (lost & (before & -before)) || (lost >> (std::bit_width(before) - 1));
        if (!queued[at] && (oneBit(candidates[at]) || (signCountOf_[at] && boundLost))) {
            queued[at] = true;
            cellQueue[cellTail++ % MaxCells] = at;
        }
        return true;
    };
    const int peerCount = 2 * (b.size - 1);
    const auto place = [&](CellIndex at, int number) {
        const NumberSet bit = static_cast<NumberSet>(1u << number);
        settled[at] = true;
        if (at != cell)
            refutation.trace[static_cast<std::size_t>(refutation.length++)] = {at, number};
        if (!narrow(at, bit))
            return false;
        for (int i = 0; i < peerCount; ++i) {
            const CellIndex peer = peers_[at][static_cast<std::size_t>(i)];
            if ((candidates[peer] & bit)
                && !narrow(peer, static_cast<NumberSet>(candidates[peer] & ~bit)))
                return false;
        }
        return true;
    };

    if (!place(cell, value))
        return true;
    while (cellHead != cellTail || lastHead != lastTail) {
        while (cellHead != cellTail) {
            const CellIndex at = cellQueue[cellHead++ % MaxCells];
            queued[at] = false;
            if (!settled[at] && oneBit(candidates[at])) {
                if (refutation.length + 1 >= reach)
                    return false;
                if (!place(at, std::countr_zero(candidates[at])))
                    return true;
            }
            for (int s = 0; s < signCountOf_[at]; ++s) {
                const SignPair& sign = b.signList[signsOf_[at][static_cast<std::size_t>(s)]];
                const NumberSet small = candidates[sign.smaller];
                const NumberSet large = candidates[sign.larger];
                const unsigned belowLargest = (1u << (std::bit_width(large) - 1)) - 1;
                const unsigned aboveSmallest = ~((2u << std::countr_zero(small)) - 1);
                if (!narrow(sign.smaller, static_cast<NumberSet>(small & belowLargest))
                    || !narrow(sign.larger, static_cast<NumberSet>(large & aboveSmallest)))
                    return true;
            }
        }
        if (lastHead != lastTail) {
            const auto [line, number] = lastPlaces[lastHead++];
            const NumberSet bit = static_cast<NumberSet>(1u << number);
            const bool isRow = line < b.size;
            const int index = isRow ? line : line - b.size;
            for (int i = 0; i < b.size; ++i) {
                const CellIndex at = isRow ? b.at(i, index) : b.at(index, i);
                if (candidates[at] & bit) {
                    if (settled[at])
                        break;
                    if (refutation.length + 1 >= reach)
                        return false;
                    if (!place(at, number))
                        return true;
                    break;
                }
            }
        }
    }
    return false;
}

bool QuickPropagation::atRest(const Board& b)
{
    Board copy = b;
    std::vector<Placement> trace;
    std::string why;
    if (!propagateSimple(copy, b.cellCount(), trace, why) || !trace.empty())
        return false;
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell)
        if (copy.candidates[cell] != b.candidates[cell])
            return false;
    return true;
}
