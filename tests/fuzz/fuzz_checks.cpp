/*
 * Turns what a fuzz target has read into a verdict. The two judging functions only return their
 * finding, a text or a bool, and the target hands it to require, the one place here that ends the
 * process. untouchedPuzzle gives the state to start from and to compare with after a refusal.
 */
#include "fuzz_checks.h"

#include "io/puzzle_value.h"
#include "model/grid.h"

#include <cstdio>
#include <cstdlib>

void require(bool holds, const char* target, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", target, what.c_str());
        std::abort();
    }
}

Puzzle untouchedPuzzle()
{
    Puzzle p = emptyPuzzle(MaxGameSize);
    p.cells[1][1] = {NumberSet(1u << 7), Origin::Solver, 0x0204, Sign::Greater, Sign::Less};
    p.cells[9][9].options = 0;
    p.rowFree[3] = 0x0100;
    return p;
}

std::string freshlyEnteredFault(const Puzzle& p)
{
    // The size bounds the loops over the cells below, so it is checked before anything else.
    if (p.size < MinGameSize || p.size > MaxGameSize)
        return "size " + std::to_string(p.size);
    if (findRepeat(p))
        return "a number twice in a line";
    // The options and free sets of the copy are worked out anew from its numbers. The loop
    // compares the options cell by cell, and samePuzzle at the end catches free sets that differ.
    Puzzle entered = p;
    calcAllOptions(entered);
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            const Cell& cell = p.cells[c][r];
            const bool given = cell.holdsNumber() && cell.origin == Origin::Given;
            const bool empty = cell.isEmpty() && cell.origin == Origin::Player;
            if (!given && !empty)
                return "a cell neither given nor empty";
            if (cell.options != entered.cells[c][r].options)
                return "options that the lines do not allow";
            if (cell.rightSign > Sign::Greater || cell.belowSign > Sign::Greater
                || (c == p.size && cell.rightSign != Sign::None)
                || (r == p.size && cell.belowSign != Sign::None))
                return "a sign out of the grid";
        }
    if (!samePuzzle(p, entered))
        return "free sets that the numbers do not leave";
    return {};
}

bool isOneLine(const std::string& error)
{
    return !error.empty() && error.find('\n') == std::string::npos;
}
