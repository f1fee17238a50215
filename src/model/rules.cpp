#include "model/rules.h"

#include "model/grid.h"
#include "model/numbers.h"

namespace {

bool IsEmpty(const TCell& cell) { return cell.nr == 1; }

// What the subset rules count for a cell: its options, or its number when it has none. A cell
// the solver filled keeps its options, and then those count.
TMask LineCandidates(const TCell& cell)
{
    return cell.options != 0 ? cell.options : static_cast<TMask>(cell.nr & ~1u);
}

// A file may bring a sign on the outer edge; there is no neighbour to compare with there.
std::uint8_t RightSign(const TPuzzle& p, int c, int r)
{
    return c < p.gamesize ? p.game[c][r].hsign : std::uint8_t {sgNone};
}

std::uint8_t DownSign(const TPuzzle& p, int c, int r)
{
    return r < p.gamesize ? p.game[c][r].vsign : std::uint8_t {sgNone};
}

THint Entry(int col, int row, TMask setmask, TMask delmask)
{
    return THint {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), setmask, delmask};
}

// Rules 1 and 2: the cell (ac, ar) with `sign` towards its neighbour (bc, br).
bool SignRule(const TPuzzle& p, THintList& list, int ac, int ar, int bc, int br, std::uint8_t sign)
{
    if (sign != sgLess && sign != sgGreater)
        return false;
    TMask a = Candidates(p, p.game[ac][ar]);
    TMask b = Candidates(p, p.game[bc][br]);
    if (!(sign == sgLess ? ComparePair(p, a, b) : ComparePair(p, b, a)))
        return false;
    // A filled cell has no options to lose; a broken sign between two numbers still counts
    // as a finding, so that the player is pointed at it.
    if (IsEmpty(p.game[ac][ar]))
        list.hints[1] = Entry(ac, ar, 0, a);
    if (IsEmpty(p.game[bc][br]))
        list.hints[2] = Entry(bc, br, 0, b);
    return true;
}

// Rules 3 and 4: cell (c, r) between the neighbours `before` (left or above) and `after` of
// its line. `beforeSign` relates `before` to the cell, `ownSign` the cell to `after`.
bool BetweenRule(const TPuzzle& p, THintList& list, int c, int r, const TCell& before,
                 const TCell& after, std::uint8_t beforeSign, std::uint8_t ownSign)
{
    const TCell& cell = p.game[c][r];
    if (!IsEmpty(cell) || !IsEmpty(before) || !IsEmpty(after))
        return false;
    // The two neighbours are in one line, so they hold different numbers.
    const TMask around = static_cast<TMask>(before.options | after.options);
    TMask allowed = 0;
    if (ownSign == sgLess && beforeSign == sgGreater)
        allowed = BelowSecondMax(p, around);
    else if (ownSign == sgGreater && beforeSign == sgLess)
        allowed = AboveSecondMin(p, around);
    else
        return false;
    const TMask excluded = static_cast<TMask>(p.fullmask & ~allowed);
    if ((cell.options & excluded) == 0)
        return false;
    list.hints[1] = Entry(c, r, 0, excluded);
    return true;
}

const TCell& LineCell(const TPuzzle& p, bool isRow, int line, int position)
{
    return isRow ? p.game[position][line] : p.game[line][position];
}

std::uint8_t SubsetRule(const TPuzzle& p, THintList& list, bool isRow, int line, std::uint8_t k,
                        std::uint8_t result)
{
    ClearHints(list);
    TMask candidates[MaxGameSize + 1] = {};
    for (int pos = 1; pos <= p.gamesize; ++pos)
        candidates[pos] = LineCandidates(LineCell(p, isRow, line, pos));
    FirstCombination(p, list, k);
    do {
        TMask found = 0;
        TMask others = 0;
        for (int pos = 1; pos <= p.gamesize; ++pos)
            (list.combimask & NumberBit(pos) ? found : others) |= candidates[pos];
        if (CountBits(p, found) == k && (found & others) != 0) {
            for (int pos = 1; pos <= p.gamesize; ++pos) {
                const TMask mine =
                        static_cast<TMask>(LineCell(p, isRow, line, pos).options & found);
                THint& entry = list.hints[pos];
                entry = isRow ? Entry(pos, line, 0, 0) : Entry(line, pos, 0, 0);
                if (list.combimask & NumberBit(pos))
                    entry.setmask = mine;
                else
                    entry.delmask = mine;
            }
            return result;
        }
    } while (NextCombination(p, list, k));
    return 0;
}

} // namespace

void ClearHints(THintList& list)
{
    for (auto& hint : list.hints)
        hint = THint {};
}

bool ComparePair(const TPuzzle& p, TMask& smaller, TMask& larger)
{
    const TMask aboveSmallest = AboveMin(p, smaller);
    const TMask belowLargest = BelowMax(p, larger);
    smaller = static_cast<TMask>(smaller & ~belowLargest);
    larger = static_cast<TMask>(larger & ~aboveSmallest);
    return smaller != 0 || larger != 0;
}

TMask BelowSecondMax(const TPuzzle& p, TMask u)
{
    TMask result = 0;
    int greater = 0;
    for (int b = p.gamesize; b >= 1; --b) {
        if (greater >= 2)
            result |= NumberBit(b);
        if (u & NumberBit(b))
            ++greater;
    }
    return result;
}

TMask AboveSecondMin(const TPuzzle& p, TMask u)
{
    TMask result = 0;
    int smaller = 0;
    for (int b = 1; b <= p.gamesize; ++b) {
        if (smaller >= 2)
            result |= NumberBit(b);
        if (u & NumberBit(b))
            ++smaller;
    }
    return result;
}

std::uint8_t CheckCellRules(const TPuzzle& p, THintList& list, std::uint8_t c, std::uint8_t r)
{
    ClearHints(list);
    const auto& game = p.game;
    if (SignRule(p, list, c, r, c + 1, r, RightSign(p, c, r)))
        return RuleRowCompare;
    if (SignRule(p, list, c, r, c, r + 1, DownSign(p, c, r)))
        return RuleColumnCompare;
    if (c > 1 && c < p.gamesize
        && BetweenRule(p, list, c, r, game[c - 1][r], game[c + 1][r], game[c - 1][r].hsign,
                       game[c][r].hsign))
        return RuleRowBetween;
    if (r > 1 && r < p.gamesize
        && BetweenRule(p, list, c, r, game[c][r - 1], game[c][r + 1], game[c][r - 1].vsign,
                       game[c][r].vsign))
        return RuleColumnBetween;
    return 0;
}

std::uint8_t RowSubsetRule(const TPuzzle& p, THintList& list, std::uint8_t r, std::uint8_t k)
{
    return SubsetRule(p, list, true, r, k, RuleRowSubset);
}

std::uint8_t ColumnSubsetRule(const TPuzzle& p, THintList& list, std::uint8_t c, std::uint8_t k)
{
    return SubsetRule(p, list, false, c, k, RuleColumnSubset);
}

void FirstCombination(const TPuzzle& p, THintList& list, std::uint8_t k)
{
    list.combimask = 0;
    for (int pos = 1; pos <= k && pos <= p.gamesize; ++pos)
        list.combimask |= NumberBit(pos);
}

bool NextCombination(const TPuzzle& p, THintList& list, std::uint8_t k)
{
    // Take selected positions off the top until one can move right with the taken ones
    // packed just after it.
    const TMask start = list.combimask;
    int taken = 0;
    for (int pos = p.gamesize; pos >= 1 && taken < k; --pos) {
        if (!(list.combimask & NumberBit(pos)))
            continue;
        list.combimask &= static_cast<TMask>(~NumberBit(pos));
        ++taken;
        if (pos + taken <= p.gamesize) {
            for (int q = pos + 1; q <= pos + taken; ++q)
                list.combimask |= NumberBit(q);
            return true;
        }
    }
    list.combimask = start;
    return false;
}
