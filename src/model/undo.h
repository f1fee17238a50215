#pragma once
// Undo and redo of the game's grid. Every change of the grid in modes new and play is kept in the
// game's history with the mode it was made in, and only that mode takes it back or does it
// again: a puzzle entered in mode new stays as it is while it is played, and the backups of play
// always meet the givens they were saved with. Mode comp keeps no history.

#include "model/game.h"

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

// Whether undo or redo would do something now.
bool canUndo(const Game& g);
bool canRedo(const Game& g);

// The grid as it was before the last change kept, or after the last one undone, with the
// message "undone: ..." or "redone: ...". False, with nothing changed, when there is none.
bool undoChange(Game& g);
bool redoChange(Game& g);
