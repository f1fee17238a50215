#include "fuzz_checks.h"

#include "io/puzzle_value.h"
#include "model/grid.h"

#include <cstdio>
#include <cstdlib>

void Require(bool holds, const char* target, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", target, what.c_str());
        std::abort();
    }
}

bool SameGivensAndSigns(const TPuzzle& a, const TPuzzle& b)
{
    if (a.gamesize != b.gamesize)
        return false;
    for (int c = 1; c <= a.gamesize; ++c)
        for (int r = 1; r <= a.gamesize; ++r) {
            const TCell& x = a.game[c][r];
            const TCell& y = b.game[c][r];
            if (GivenNumber(x) != GivenNumber(y) || x.hsign != y.hsign || x.vsign != y.vsign)
                return false;
        }
    return true;
}

TPuzzle UntouchedPuzzle()
{
    TPuzzle p = EmptyPuzzle(MaxGameSize);
    p.game[1][1] = {TMask(1u << 7), ogSolver, 0x0204, sgGreater, sgLess};
    p.game[9][9].options = 0;
    p.rowfree[3] = 0x0100;
    return p;
}

std::string FreshlyEnteredFault(const TPuzzle& p)
{
    if (p.gamesize < MinGameSize || p.gamesize > MaxGameSize)
        return "size " + std::to_string(p.gamesize);
    if (FindRepeat(p))
        return "a number twice in a line";
    TPuzzle entered = p;
    CalcAllOptions(entered);
    for (int c = 1; c <= p.gamesize; ++c)
        for (int r = 1; r <= p.gamesize; ++r) {
            const TCell& cell = p.game[c][r];
            const bool given = cell.nr > 1 && cell.origin == ogGiven;
            const bool empty = cell.nr == 1 && cell.origin == ogPlayer;
            if (!given && !empty)
                return "a cell neither given nor empty";
            if (cell.options != entered.game[c][r].options)
                return "options that the lines do not allow";
            if (cell.hsign > sgGreater || cell.vsign > sgGreater
                || (c == p.gamesize && cell.hsign != sgNone)
                || (r == p.gamesize && cell.vsign != sgNone))
                return "a sign out of the grid";
        }
    if (!SamePuzzle(p, entered))
        return "free sets that the numbers do not leave";
    return {};
}

bool IsOneLine(const std::string& error)
{
    return !error.empty() && error.find('\n') == std::string::npos;
}
