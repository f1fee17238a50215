#include "model/rules.h"

#include "model/grid.h"
#include "model/numbers.h"
#include "model/state.h"

namespace {

bool IsEmpty(const TCell& cell) { return cell.nr == 1; }

// What the subset rules count for a cell: its options, or its number when it has none. A cell
// the solver filled keeps its options, and then those count.
TMask LineCandidates(const TCell& cell)
{
    return cell.options != 0 ? cell.options : static_cast<TMask>(cell.nr & ~1u);
}

// A file may bring a sign on the outer edge; there is no neighbour to compare with there.
std::uint8_t RightSign(int c, int r)
{
    return c < gamesize ? game[c][r].hsign : std::uint8_t {sgNone};
}

std::uint8_t DownSign(int c, int r)
{
    return r < gamesize ? game[c][r].vsign : std::uint8_t {sgNone};
}

THint Entry(int col, int row, TMask setmask, TMask delmask)
{
    return THint {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), setmask, delmask};
}

// Rules 1 and 2: the cell (ac, ar) with `sign` towards its neighbour (bc, br).
bool SignRule(int ac, int ar, int bc, int br, std::uint8_t sign)
{
    if (sign != sgLess && sign != sgGreater)
        return false;
    TMask a = Candidates(game[ac][ar]);
    TMask b = Candidates(game[bc][br]);
    if (!(sign == sgLess ? ComparePair(a, b) : ComparePair(b, a)))
        return false;
    // A filled cell has no options to lose; a broken sign between two numbers still counts
    // as a finding, so that the player is pointed at it.
    if (IsEmpty(game[ac][ar]))
        hints[1] = Entry(ac, ar, 0, a);
    if (IsEmpty(game[bc][br]))
        hints[2] = Entry(bc, br, 0, b);
    return true;
}

// Rules 3 and 4: cell (c, r) between the neighbours `before` (left or above) and `after` of
// its line. `beforeSign` relates `before` to the cell, `ownSign` the cell to `after`.
bool BetweenRule(int c, int r, const TCell& before, const TCell& after, std::uint8_t beforeSign,
                 std::uint8_t ownSign)
{
    const TCell& cell = game[c][r];
    if (!IsEmpty(cell) || !IsEmpty(before) || !IsEmpty(after))
        return false;
    // The two neighbours are in one line, so they hold different numbers.
    const TMask around = static_cast<TMask>(before.options | after.options);
    TMask allowed = 0;
    if (ownSign == sgLess && beforeSign == sgGreater)
        allowed = BelowSecondMax(around);
    else if (ownSign == sgGreater && beforeSign == sgLess)
        allowed = AboveSecondMin(around);
    else
        return false;
    const TMask excluded = static_cast<TMask>(fullmask & ~allowed);
    if ((cell.options & excluded) == 0)
        return false;
    hints[1] = Entry(c, r, 0, excluded);
    return true;
}

TCell& LineCell(bool isRow, int line, int position)
{
    return isRow ? game[position][line] : game[line][position];
}

std::uint8_t SubsetRule(bool isRow, int line, std::uint8_t k, std::uint8_t result)
{
    ClearHints();
    TMask candidates[MaxGameSize + 1] = {};
    for (int p = 1; p <= gamesize; ++p)
        candidates[p] = LineCandidates(LineCell(isRow, line, p));
    FirstCombination(k);
    do {
        TMask found = 0;
        TMask others = 0;
        for (int p = 1; p <= gamesize; ++p)
            (combimask & NumberBit(p) ? found : others) |= candidates[p];
        if (CountBits(found) == k && (found & others) != 0) {
            for (int p = 1; p <= gamesize; ++p) {
                const TMask mine = static_cast<TMask>(LineCell(isRow, line, p).options & found);
                THint& entry = hints[p];
                entry = isRow ? Entry(p, line, 0, 0) : Entry(line, p, 0, 0);
                if (combimask & NumberBit(p))
                    entry.setmask = mine;
                else
                    entry.delmask = mine;
            }
            return result;
        }
    } while (NextCombination(k));
    return 0;
}

} // namespace

void ClearHints()
{
    for (auto& hint : hints)
        hint = THint {};
}

bool ComparePair(TMask& smaller, TMask& larger)
{
    const TMask aboveSmallest = AboveMin(smaller);
    const TMask belowLargest = BelowMax(larger);
    smaller = static_cast<TMask>(smaller & ~belowLargest);
    larger = static_cast<TMask>(larger & ~aboveSmallest);
    return smaller != 0 || larger != 0;
}

TMask BelowSecondMax(TMask u)
{
    TMask result = 0;
    int greater = 0;
    for (int b = gamesize; b >= 1; --b) {
        if (greater >= 2)
            result |= NumberBit(b);
        if (u & NumberBit(b))
            ++greater;
    }
    return result;
}

TMask AboveSecondMin(TMask u)
{
    TMask result = 0;
    int smaller = 0;
    for (int b = 1; b <= gamesize; ++b) {
        if (smaller >= 2)
            result |= NumberBit(b);
        if (u & NumberBit(b))
            ++smaller;
    }
    return result;
}

std::uint8_t CheckCellRules(std::uint8_t c, std::uint8_t r)
{
    ClearHints();
    if (SignRule(c, r, c + 1, r, RightSign(c, r)))
        return RuleRowCompare;
    if (SignRule(c, r, c, r + 1, DownSign(c, r)))
        return RuleColumnCompare;
    if (c > 1 && c < gamesize
        && BetweenRule(c, r, game[c - 1][r], game[c + 1][r], game[c - 1][r].hsign,
                       game[c][r].hsign))
        return RuleRowBetween;
    if (r > 1 && r < gamesize
        && BetweenRule(c, r, game[c][r - 1], game[c][r + 1], game[c][r - 1].vsign,
                       game[c][r].vsign))
        return RuleColumnBetween;
    return 0;
}

std::uint8_t RowSubsetRule(std::uint8_t r, std::uint8_t k)
{
    return SubsetRule(true, r, k, RuleRowSubset);
}

std::uint8_t ColumnSubsetRule(std::uint8_t c, std::uint8_t k)
{
    return SubsetRule(false, c, k, RuleColumnSubset);
}

void FirstCombination(std::uint8_t k)
{
    combimask = 0;
    for (int p = 1; p <= k && p <= gamesize; ++p)
        combimask |= NumberBit(p);
}

bool NextCombination(std::uint8_t k)
{
    // Take selected positions off the top until one can move right with the taken ones
    // packed just after it.
    const TMask start = combimask;
    int taken = 0;
    for (int p = gamesize; p >= 1 && taken < k; --p) {
        if (!(combimask & NumberBit(p)))
            continue;
        combimask &= static_cast<TMask>(~NumberBit(p));
        ++taken;
        if (p + taken <= gamesize) {
            for (int q = p + 1; q <= p + taken; ++q)
                combimask |= NumberBit(q);
            return true;
        }
    }
    combimask = start;
    return false;
}
