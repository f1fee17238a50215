/*
 * Draws the simple consequences of a board in place until nothing changes, a limit is reached or a
 * contradiction shows. Each pass of propagateSimple settles cells with one candidate, then numbers
 * with one place in a row or column, then narrows the cells at signs; a change in any of these
 * calls for another pass, since it may open up the others. traceText puts the settled cells into
 * words.
 */
#include "teacher/propagation.h"

#include <bit>

namespace {

int lowest(NumberSet m) { return std::countr_zero(m); }
// Gives -1 for an empty set, so callers that shift by it must rule that out first.
int highest(NumberSet m) { return std::bit_width(m) - 1u; }

// Narrows both cells of each sign; false when a cell is left without candidates.
bool narrowSigns(Board& b, bool& changed, std::string& why)
{
    for (const SignPair& sign : b.signs()) {
        NumberSet& small = b.candidates[sign.smaller];
        NumberSet& large = b.candidates[sign.larger];
        // An empty set has no smallest or largest number to build the masks from.
        if (small == 0 || large == 0)
            continue;
        // Both masks come from the sets as they were before this sign. With {3,5} smaller than
        // {2,4}, the first keeps numbers below 4 and leaves {3}; the second keeps those above 3
        // and leaves {4}.
        const NumberSet belowLargest = static_cast<NumberSet>((1u << highest(large)) - 1);
        const NumberSet aboveSmallest = static_cast<NumberSet>(~((2u << lowest(small)) - 1));
        const NumberSet newSmall = small & belowLargest;
        const NumberSet newLarge = large & aboveSmallest;
        if (newSmall != small || newLarge != large)
            changed = true;
        small = newSmall;
        large = newLarge;
        if (small == 0 || large == 0) {
            why = nameOf(b, small == 0 ? sign.smaller : sign.larger) + " has no number left";
            return false;
        }
    }
    return true;
}

} // namespace

void settle(Board& b, CellIndex cell, int value)
{
    const NumberSet bit = static_cast<NumberSet>(1u << value);
    const int col = b.colOf(cell);
    const int row = b.rowOf(cell);
    for (int i = 0; i < b.size; ++i) {
        b.candidates[b.at(i, row)] &= static_cast<NumberSet>(~bit);
        b.candidates[b.at(col, i)] &= static_cast<NumberSet>(~bit);
    }
    // The loop also passes over the cell itself and clears its bit, so the cell must be set after
    // it.
    b.candidates[cell] = bit;
    b.settled[cell] = true;
}

bool propagateSimple(Board& b, int maxPlacements, std::vector<Placement>& trace, std::string& why)
{
    // Reaching the limit also returns true, so true does not mean the board has come to rest. On
    // false the board and trace keep what was done up to then, and the trace is added to without
    // being cleared.
    int placements = 0;
    for (bool changed = true; changed && placements < maxPlacements;) {
        changed = false;
        for (CellIndex cell = 0; cell < b.cellCount() && placements < maxPlacements; ++cell) {
            if (b.settled[cell])
                continue;
            if (b.candidates[cell] == 0) {
                why = nameOf(b, cell) + " has no number left";
                return false;
            }
            if (bitCount(b.candidates[cell]) == 1) {
                settle(b, cell, lowest(b.candidates[cell]));
                trace.push_back({cell, lowest(b.candidates[cell])});
                ++placements;
                changed = true;
            }
        }
        for (int isRow = 1; isRow >= 0 && placements < maxPlacements; --isRow)
            for (int index = 0; index < b.size && placements < maxPlacements; ++index) {
                const Line line {isRow == 1, index};
                NumberSet once = 0;
                NumberSet twice = 0;
                NumberSet settledHere = 0;
                for (int i = 0; i < b.size; ++i) {
                    const CellIndex cell = lineCell(b, line, i);
                    const NumberSet c = b.candidates[cell];
                    if (b.settled[cell]) {
                        if (settledHere & c) {
                            why = numbersText(c) + " stands twice in " + lineName(line);
                            return false;
                        }
                        settledHere |= c;
                    }
                    // twice must be updated before once; the other way round every number would
                    // count as seen twice.
                    twice |= once & c;
                    once |= c;
                }
                // Settled cells are in once too, so a number missing here has neither a cell nor a
                // candidate in the line.
                if (const NumberSet missing = b.allNumbers & ~once) {
                    why = std::to_string(lowest(missing)) + " has no place in " + lineName(line);
                    return false;
                }
                // A settled number also shows up once but needs no placing. In cells {1,2}, {2,3},
                // {2,3}, once is {1,2,3} and twice {2,3}, which leaves 1 as the single.
                NumberSet single = once & ~twice & ~settledHere;
                for (int i = 0; i < b.size && single; ++i) {
                    const CellIndex cell = lineCell(b, line, i);
                    if (b.settled[cell] || (b.candidates[cell] & single) == 0)
                        continue;
                    const NumberSet mine = b.candidates[cell] & single;
                    // One cell cannot take two numbers that both have no other place in the line.
                    if (bitCount(mine) > 1) {
                        why = nameOf(b, cell) + " is the only place for both " + numbersText(mine)
                                + " in " + lineName(line);
                        return false;
                    }
                    settle(b, cell, lowest(mine));
                    trace.push_back({cell, lowest(mine)});
                    ++placements;
                    changed = true;
                    single &= static_cast<NumberSet>(~mine);
                }
            }
        if (!narrowSigns(b, changed, why))
            return false;
    }
    return true;
}

std::string traceText(const Board& b, const std::vector<Placement>& trace, std::size_t shown)
{
    std::string text;
    for (std::size_t i = 0; i < trace.size() && i < shown; ++i)
        text += (i ? ", " : "") + nameOf(b, trace[i].cell) + " is "
                + std::to_string(trace[i].value);
    // With 14 placements and 12 shown, the text ends in ", ... (2 more)".
    if (trace.size() > shown)
        text += ", ... (" + std::to_string(trace.size() - shown) + " more)";
    return text;
}
