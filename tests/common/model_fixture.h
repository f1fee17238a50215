#pragma once
// A fresh game with a recording view, and the grid written and read as text.

#include "puzzle_text.h"
#include "recording_view.h"

#include "model/game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace modeltest {

class ModelFixture : public ::testing::Test
{
protected:
    ModelFixture() { g.view = &view; }

    // Enters a puzzle in the tests/puzzles block format and forgets what that asked of the view.
    void Enter(const std::string& text)
    {
        EnterPuzzle(g, Puzzle(text));
        view.Clear();
    }

    TGame g;
    RecordingView view {g};
};

// The set of the given numbers.
TMask Set(std::initializer_list<int> numbers);

// The numbers of the grid in use, one line per row, 0 for an empty cell: "1234\n2143\n...".
std::string Numbers(const TPuzzle& p);

// One letter per cell, rows as in Numbers(): G given, P player, S solver.
std::string Origins(const TPuzzle& p);

// True when every row and column of the grid in use holds 1..N once and every sign between
// two cells of it holds.
bool IsSolved(const TPuzzle& p);

// Places n at (col, row) directly, with the given origin; free sets and options are the
// caller's business.
void Put(TPuzzle& p, int col, int row, int n, TOrigin origin);

} // namespace modeltest
