#pragma once
// A fresh game, what its actions report, and the grid written and read as text.

#include "puzzle_text.h"

#include "model/game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace modeltest {

class ModelFixture : public ::testing::Test
{
protected:
    // Enters a puzzle in the tests/puzzles block format and forgets what that reported.
    void enter(const std::string& text)
    {
        enterPuzzle(g, puzzleFromText(text));
        g.takeChanges();
    }

    Game g;
};

// Whether the changes hold no message and no trace line.
bool reportsNothing(const Changes& changes);

// The set of the given numbers.
NumberSet setOf(std::initializer_list<int> numbers);

// The numbers of the grid in use, one line per row, 0 for an empty cell: "1234\n2143\n...".
std::string numbers(const Puzzle& p);

// One letter per cell, rows as in Numbers(): G given, P player, S solver.
std::string origins(const Puzzle& p);

// True when every row and column of the grid in use holds 1..N once and every sign between
// two cells of it holds.
bool isSolved(const Puzzle& p);

// Places n at (col, row) directly, with the given origin; free sets and options are the
// caller's business.
void put(Puzzle& p, int col, int row, int n, Origin origin);

} // namespace modeltest
