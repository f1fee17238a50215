#pragma once
// Undo and redo of the changes of a puzzle's grid: every step keeps the grid before and after
// it. A step that replaced the whole game (a new puzzle, a load, a new size) keeps the two games,
// so that the history spans puzzles. The last MaxSteps steps are kept.

#include "model/puzzle.h"
#include "model/types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct Game;

struct UndoStep
{
    Puzzle before;
    Puzzle after;
    std::string what;              // what the step did, for the message line: "C4: added nr.5"
    GameMode mode = GameMode::New; // the mode it was made in, the only one that takes it back
    // The whole games before and after a step that replaced the game, without their histories;
    // such a step is taken back and done again in modes new and play.
    std::shared_ptr<const Game> gameBefore;
    std::shared_ptr<const Game> gameAfter;

    bool replacedGame() const { return gameBefore != nullptr; }
};

class UndoHistory
{
public:
    static constexpr std::size_t MaxSteps = 1000; // beyond it the oldest steps go

    void clear();
    // A change from `before` to `after`; the steps undone so far can no longer be redone.
    void record(const Puzzle& before, const Puzzle& after, std::string what, GameMode mode);
    // A step that replaced game `before` by `after`.
    void recordGame(std::shared_ptr<const Game> before, std::shared_ptr<const Game> after,
                    std::string what, GameMode mode);
    // A history read back: `done` of `steps` are done (at most all of them).
    void assign(std::vector<UndoStep> steps, std::size_t done);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step undo or redo would take; the history must allow it.
    const UndoStep& nextUndo() const { return steps_[done_ - 1]; }
    const UndoStep& nextRedo() const { return steps_[done_]; }
    // The step to take back (restore its `before`), or to do again (restore its `after`).
    const UndoStep& undo();
    const UndoStep& redo();
    // After undo or redo of a step that replaced the game: the game as the player left it
    // (its moves since, its time played), for the next redo or undo to bring back.
    void keepGameLeft(std::shared_ptr<const Game> left, bool byUndo);

    const std::vector<UndoStep>& steps() const { return steps_; }
    std::size_t doneCount() const { return done_; }

private:
    void push(UndoStep step);
    std::vector<UndoStep> steps_;
    std::size_t done_ = 0; // steps_[0 .. done_) are done
};

// Whether two puzzles differ in what the player sees of the grid: size, numbers, origins,
// options and signs of the cells in use, and the free sets.
bool sameGrid(const Puzzle& a, const Puzzle& b);

// A short account of a change: one number placed or removed, options deleted from one cell, a
// sign set; otherwise `otherwise`.
std::string describeChange(const Puzzle& before, const Puzzle& after, const std::string& otherwise);
