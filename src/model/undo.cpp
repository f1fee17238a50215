#include "model/undo.h"

#include "model/checks.h"
#include "model/cursor.h"

namespace {

void restoreGrid(Game& g, const Puzzle& grid, const std::string& message)
{
    g.puzzle = grid;
    g.hints.pending = HintRule::None; // a pending finding was about the grid as it was
    checkOptions(g);
    g.changes.changed(BoardPart::Grid);
    g.changes.changed(BoardPart::AllCells);
    showCursor(g);
    g.changes.say(message);
}

} // namespace

bool canUndo(const Game& g)
{
    return g.history.canUndo() && g.history.nextUndo().mode == g.play.mode;
}

bool canRedo(const Game& g)
{
    return g.history.canRedo() && g.history.nextRedo().mode == g.play.mode;
}

bool undoChange(Game& g)
{
    if (!canUndo(g))
        return false;
    const UndoStep& step = g.history.undo();
    restoreGrid(g, step.before, "undone: " + step.what);
    return true;
}

bool redoChange(Game& g)
{
    if (!canRedo(g))
        return false;
    const UndoStep& step = g.history.redo();
    restoreGrid(g, step.after, "redone: " + step.what);
    return true;
}
