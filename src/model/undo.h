#pragma once
// Undo and redo of the game's grid. Every change of the grid in modes new and play is kept in the
// game's history with the mode it was made in, and only that mode takes it back or does it
// again: a puzzle entered in mode new stays as it is while it is played, and the backups of play
// always meet the givens they were saved with. Mode comp keeps no history. A step that replaced
// the whole game (a new puzzle, a load) brings the old game back whole, in mode new or play.

#include "model/game.h"

#include <memory>
#include <string>

// Runs `action` and keeps the change of the grid it made, if any; `label` says what it was, or,
// when empty, the change itself tells ("C4: added nr.5").
template<class Action>
void recorded(Game& g, const std::string& label, Action action)
{
    if (g.play.mode == GameMode::Comp) {
        action();
        return;
    }
    const Puzzle before = g.puzzle;
    action();
    if (!sameGrid(before, g.puzzle))
        g.history.record(before, g.puzzle,
                         label.empty() ? describeChange(before, g.puzzle, "a change") : label,
                         g.play.mode);
}

// The game as undo keeps it: without its history, its pending changes and a running search.
std::shared_ptr<const Game> snapshotOf(const Game& g);

// Runs `action`, which may replace the whole game (and clear its history) and says whether it
// did; a replacement is kept as one step `label` on top of the history as it was.
template<class Action>
bool replacing(Game& g, const std::string& label, Action action)
{
    const GameMode mode = g.play.mode;
    std::shared_ptr<const Game> before = snapshotOf(g);
    UndoHistory history = std::move(g.history);
    g.history.clear();
    const bool replaced = action();
    g.history = std::move(history);
    if (!replaced)
        return false;
    g.history.recordGame(std::move(before), snapshotOf(g), label, mode);
    return true;
}

// Whether undo or redo would do something now.
bool canUndo(const Game& g);
bool canRedo(const Game& g);

// The grid (or the game) as it was before the last change kept, or after the last one undone,
// with the message "undone: ..." or "redone: ...". False, with nothing changed, when there is
// none.
bool undoChange(Game& g);
bool redoChange(Game& g);
