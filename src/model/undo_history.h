#pragma once
// Undo and redo of the changes of a puzzle's grid: every step keeps the grid before and after
// it. Unlimited within a puzzle; a new puzzle (a load, a new size) starts a new history.

#include "model/puzzle.h"

#include <cstddef>
#include <string>
#include <vector>

struct TUndoStep
{
    TPuzzle before;
    TPuzzle after;
    std::string what; // what the step did, for the message line: "C4: added nr.5"
};

class TUndoHistory
{
public:
    void Clear();
    // A change from `before` to `after`; the steps undone so far can no longer be redone.
    void Record(const TPuzzle& before, const TPuzzle& after, std::string what);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back (restore its `before`), or to do again (restore its `after`).
    const TUndoStep& Undo();
    const TUndoStep& Redo();

private:
    std::vector<TUndoStep> steps_;
    std::size_t done_ = 0; // steps_[0 .. done_) are done
};

// Whether two puzzles differ in what the player sees of the grid: size, numbers, origins,
// options and signs of the cells in use, and the free sets.
bool SameGrid(const TPuzzle& a, const TPuzzle& b);

// A short account of a change: one number placed or removed, options deleted from one cell, a
// sign set; otherwise `otherwise`.
std::string DescribeChange(const TPuzzle& before, const TPuzzle& after,
                           const std::string& otherwise);
