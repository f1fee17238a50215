#include "model/rules.h"

#include "model/grid.h"
#include "model/numbers.h"

namespace {

// What the subset rules count for a cell: its options, or its number when it has none. A cell
// the solver filled keeps its options, and then those count.
NumberSet lineCandidates(const Cell& cell)
{
    return cell.options != 0 ? cell.options : static_cast<NumberSet>(cell.number & ~NoNumber);
}

// A file may bring a sign on the outer edge; there is no neighbour to compare with there.
Sign rightSignOf(const Puzzle& p, int c, int r)
{
    return c < p.size ? p.cells[c][r].rightSign : Sign::None;
}

Sign belowSignOf(const Puzzle& p, int c, int r)
{
    return r < p.size ? p.cells[c][r].belowSign : Sign::None;
}

HintEntry hintEntry(int col, int row, NumberSet found, NumberSet removed)
{
    return HintEntry {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), found,
                      removed};
}

// Rules 1 and 2: the cell (ac, ar) with `sign` towards its neighbour (bc, br).
bool signRule(const Puzzle& p, HintList& list, int ac, int ar, int bc, int br, Sign sign)
{
    if (sign != Sign::Less && sign != Sign::Greater)
        return false;
    NumberSet a = candidates(p, p.cells[ac][ar]);
    NumberSet b = candidates(p, p.cells[bc][br]);
    if (!(sign == Sign::Less ? comparePair(p, a, b) : comparePair(p, b, a)))
        return false;
    // A filled cell has no options to lose; a broken sign between two numbers still counts
    // as a finding, so that the player is pointed at it.
    if (p.cells[ac][ar].isEmpty())
        list.entries[1] = hintEntry(ac, ar, 0, a);
    if (p.cells[bc][br].isEmpty())
        list.entries[2] = hintEntry(bc, br, 0, b);
    return true;
}

// Rules 3 and 4: cell (c, r) between the neighbours `before` (left or above) and `after` of
// its line. `beforeSign` relates `before` to the cell, `ownSign` the cell to `after`.
bool betweenRule(const Puzzle& p, HintList& list, int c, int r, const Cell& before,
                 const Cell& after, Sign beforeSign, Sign ownSign)
{
    const Cell& cell = p.cells[c][r];
    if (!cell.isEmpty() || !before.isEmpty() || !after.isEmpty())
        return false;
    // The two neighbours are in one line, so they hold different numbers.
    const NumberSet around = static_cast<NumberSet>(before.options | after.options);
    NumberSet allowed = 0;
    if (ownSign == Sign::Less && beforeSign == Sign::Greater)
        allowed = belowSecondMax(p, around);
    else if (ownSign == Sign::Greater && beforeSign == Sign::Less)
        allowed = aboveSecondMin(p, around);
    else
        return false;
    const NumberSet excluded = static_cast<NumberSet>(p.allNumbers & ~allowed);
    if ((cell.options & excluded) == 0)
        return false;
    list.entries[1] = hintEntry(c, r, 0, excluded);
    return true;
}

const Cell& lineCell(const Puzzle& p, bool isRow, int line, int position)
{
    return isRow ? p.cells[position][line] : p.cells[line][position];
}

HintRule subsetRule(const Puzzle& p, HintList& list, bool isRow, int line, std::uint8_t k,
                    HintRule result)
{
    clearHints(list);
    NumberSet candidates[MaxGameSize + 1] = {};
    for (int pos = 1; pos <= p.size; ++pos)
        candidates[pos] = lineCandidates(lineCell(p, isRow, line, pos));
    firstCombination(p, list, k);
    do {
        NumberSet found = 0;
        NumberSet others = 0;
        for (int pos = 1; pos <= p.size; ++pos)
            (list.combination & numberBit(pos) ? found : others) |= candidates[pos];
        if (countNumbers(p, found) == k && (found & others) != 0) {
            for (int pos = 1; pos <= p.size; ++pos) {
                const NumberSet mine =
                        static_cast<NumberSet>(lineCell(p, isRow, line, pos).options & found);
                HintEntry& entry = list.entries[pos];
                entry = isRow ? hintEntry(pos, line, 0, 0) : hintEntry(line, pos, 0, 0);
                if (list.combination & numberBit(pos))
                    entry.found = mine;
                else
                    entry.removed = mine;
            }
            return result;
        }
    } while (nextCombination(p, list, k));
    return HintRule::None;
}

} // namespace

void clearHints(HintList& list)
{
    for (auto& hint : list.entries)
        hint = HintEntry {};
}

bool comparePair(const Puzzle& p, NumberSet& smaller, NumberSet& larger)
{
    const NumberSet aboveSmallest = aboveMin(p, smaller);
    const NumberSet belowLargest = belowMax(p, larger);
    smaller = static_cast<NumberSet>(smaller & ~belowLargest);
    larger = static_cast<NumberSet>(larger & ~aboveSmallest);
    return smaller != 0 || larger != 0;
}

NumberSet belowSecondMax(const Puzzle& p, NumberSet u)
{
    NumberSet result = 0;
    int greater = 0;
    for (int b = p.size; b >= 1; --b) {
        if (greater >= 2)
            result |= numberBit(b);
        if (u & numberBit(b))
            ++greater;
    }
    return result;
}

NumberSet aboveSecondMin(const Puzzle& p, NumberSet u)
{
    NumberSet result = 0;
    int smaller = 0;
    for (int b = 1; b <= p.size; ++b) {
        if (smaller >= 2)
            result |= numberBit(b);
        if (u & numberBit(b))
            ++smaller;
    }
    return result;
}

HintRule checkCellRules(const Puzzle& p, HintList& list, std::uint8_t c, std::uint8_t r)
{
    clearHints(list);
    const auto& game = p.cells;
    if (signRule(p, list, c, r, c + 1, r, rightSignOf(p, c, r)))
        return HintRule::RowCompare;
    if (signRule(p, list, c, r, c, r + 1, belowSignOf(p, c, r)))
        return HintRule::ColumnCompare;
    if (c > 1 && c < p.size
        && betweenRule(p, list, c, r, game[c - 1][r], game[c + 1][r], game[c - 1][r].rightSign,
                       game[c][r].rightSign))
        return HintRule::RowBetween;
    if (r > 1 && r < p.size
        && betweenRule(p, list, c, r, game[c][r - 1], game[c][r + 1], game[c][r - 1].belowSign,
                       game[c][r].belowSign))
        return HintRule::ColumnBetween;
    return HintRule::None;
}

HintRule rowSubsetRule(const Puzzle& p, HintList& list, std::uint8_t r, std::uint8_t k)
{
    return subsetRule(p, list, true, r, k, HintRule::RowSubset);
}

HintRule columnSubsetRule(const Puzzle& p, HintList& list, std::uint8_t c, std::uint8_t k)
{
    return subsetRule(p, list, false, c, k, HintRule::ColumnSubset);
}

void firstCombination(const Puzzle& p, HintList& list, std::uint8_t k)
{
    list.combination = 0;
    for (int pos = 1; pos <= k && pos <= p.size; ++pos)
        list.combination |= numberBit(pos);
}

bool nextCombination(const Puzzle& p, HintList& list, std::uint8_t k)
{
    // Take selected positions off the top until one can move right with the taken ones
    // packed just after it.
    const NumberSet start = list.combination;
    int taken = 0;
    for (int pos = p.size; pos >= 1 && taken < k; --pos) {
        if (!(list.combination & numberBit(pos)))
            continue;
        list.combination &= static_cast<NumberSet>(~numberBit(pos));
        ++taken;
        if (pos + taken <= p.size) {
            for (int q = pos + 1; q <= pos + taken; ++q)
                list.combination |= numberBit(q);
            return true;
        }
    }
    list.combination = start;
    return false;
}
