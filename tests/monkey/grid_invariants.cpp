#include "grid_invariants.h"

#include "model/rules.h"

#include <bit>

namespace {

constexpr int UpToSize = -1; // a bound that is the size in use

struct Range
{
    const char* name;
    int (*value)(const TGame& g);
    int low;
    int high;
};

const Range ranges[] = {
        {"gamesize", [](const TGame& g) { return int(g.gamesize); }, MinGameSize, MaxGameSize},
        {"gamemode", [](const TGame& g) { return int(g.gamemode); }, gmNew, gmComp},
        {"hintstate", [](const TGame& g) { return int(g.hintstate); }, 0, RuleColumnSubset},
        {"solvestate", [](const TGame& g) { return int(g.solvestate); }, 0, 2},
        {"solutioncount", [](const TGame& g) { return int(g.solutioncount); }, 0, 200},
        {"backuplevel", [](const TGame& g) { return int(g.backuplevel); }, 0, MaxBackups},
        {"cursorcol", [](const TGame& g) { return int(g.cursorcol); }, 1, UpToSize},
        {"cursorrow", [](const TGame& g) { return int(g.cursorrow); }, 1, UpToSize},
};

std::string Cell(int col, int row)
{
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

std::string Line(bool isRow, int i) { return (isRow ? "row " : "column ") + std::to_string(i); }

// The numbers placed in a line, and whether one of them is there twice.
TMask Placed(const TGame& g, bool isRow, int i, bool& twice)
{
    TMask placed = 0;
    twice = false;
    for (int k = 1; k <= g.gamesize; ++k) {
        const TMask nr = isRow ? g.game[k][i].nr : g.game[i][k].nr;
        if (nr <= 1)
            continue;
        twice = twice || (placed & nr) != 0;
        placed = TMask(placed | nr);
    }
    return placed;
}

std::string BrokenCell(const TGame& g, int col, int row)
{
    const TCell& cell = g.game[col][row];
    const int n = g.gamesize;
    if (cell.nr != 1 && !(std::has_single_bit(cell.nr) && (cell.nr & g.fullmask)))
        return "the number field " + std::to_string(cell.nr) + " of " + Cell(col, row);
    if (cell.options & ~g.fullmask)
        return "options beyond the size in " + Cell(col, row);
    if (cell.origin > ogSolver)
        return "origin " + std::to_string(cell.origin) + " of " + Cell(col, row);
    if (cell.hsign > sgGreater || cell.vsign > sgGreater || (col == n && cell.hsign != sgNone)
        || (row == n && cell.vsign != sgNone))
        return "a sign out of the grid at " + Cell(col, row);
    return {};
}

std::string BrokenLine(const TGame& g, bool isRow, int i, bool kept)
{
    bool twice = false;
    const TMask placed = Placed(g, isRow, i, twice);
    const TMask free = isRow ? g.rowfree[i] : g.colfree[i];
    const TMask unplaced = TMask(g.fullmask & ~placed);
    if ((free & unplaced) != unplaced)
        return "the free set of " + Line(isRow, i) + " lacks a number that the line does not hold";
    if (!kept)
        return {};
    if (twice)
        return "a number twice in " + Line(isRow, i);
    if (free != unplaced)
        return "the free set of " + Line(isRow, i) + " is not the numbers missing there";
    return {};
}

} // namespace

std::string BrokenInvariant(const TGame& g, bool kept)
{
    for (const Range& range : ranges) {
        const int value = range.value(g);
        const int high = range.high == UpToSize ? g.gamesize : range.high;
        if (value < range.low || value > high)
            return std::string(range.name) + " is " + std::to_string(value);
    }
    if (g.fullmask != TMask((1u << (g.gamesize + 1)) - 2))
        return "fullmask is not the numbers 1.." + std::to_string(g.gamesize);
    for (int col = 1; col <= g.gamesize; ++col)
        for (int row = 1; row <= g.gamesize; ++row)
            if (std::string broken = BrokenCell(g, col, row); !broken.empty())
                return broken;
    for (int i = 1; i <= g.gamesize; ++i)
        for (const bool isRow : {true, false})
            if (std::string broken = BrokenLine(g, isRow, i, kept); !broken.empty())
                return broken;
    if (!kept)
        return {};
    for (int col = 1; col <= g.gamesize; ++col)
        for (int row = 1; row <= g.gamesize; ++row) {
            const TCell& cell = g.game[col][row];
            if (cell.nr == 1 && (cell.options & ~(g.colfree[col] & g.rowfree[row])))
                return "an option of " + Cell(col, row) + " that its lines have placed";
        }
    return {};
}

bool IsFreshGrid(const TGame& g)
{
    for (int i = 1; i <= g.gamesize; ++i)
        if (g.rowfree[i] != g.fullmask || g.colfree[i] != g.fullmask)
            return false;
    for (int col = 1; col <= g.gamesize; ++col)
        for (int row = 1; row <= g.gamesize; ++row)
            if (g.game[col][row].nr != 1 || g.game[col][row].options != g.fullmask)
                return false;
    return true;
}
