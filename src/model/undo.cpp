#include "model/undo.h"

#include "model/checks.h"
#include "model/cursor.h"

namespace {

void restoreGrid(Game& g, const Puzzle& grid, const std::string& message)
{
    g.puzzle = grid;
    g.hints.pending = HintRule::None; // a pending finding was about the grid as it was
    checkOptions(g);
    g.changes.say(message);
}

void restoreGame(Game& g, const Game& kept, const std::string& message)
{
    UndoHistory history = std::move(g.history);
    Changes changes = std::move(g.changes);
    g = kept;
    g.history = std::move(history);
    g.changes = std::move(changes);
    g.changes.say(message);
}

bool takesBack(const UndoStep& step, GameMode mode)
{
    return step.replacedGame() ? mode != GameMode::Comp : step.mode == mode;
}

void takeStep(Game& g, const UndoStep& step, bool back)
{
    const std::string message = (back ? "undone: " : "redone: ") + step.what;
    if (step.replacedGame())
        restoreGame(g, back ? *step.gameBefore : *step.gameAfter, message);
    else
        restoreGrid(g, back ? step.before : step.after, message);
}

} // namespace

std::shared_ptr<const Game> snapshotOf(const Game& g)
{
    auto kept = std::make_shared<Game>(g);
    kept->history.clear();
    kept->changes = {};
    kept->solver.search.reset();
    return kept;
}

bool canUndo(const Game& g)
{
    return g.history.canUndo() && takesBack(g.history.nextUndo(), g.play.mode);
}

bool canRedo(const Game& g)
{
    return g.history.canRedo() && takesBack(g.history.nextRedo(), g.play.mode);
}

namespace {

// A step that brings back another game leaves this one as it is now, not as it was when the
// step was made: moves made since and the time played are kept for the way back.
bool takeStepKeepingGameLeft(Game& g, bool back)
{
    const UndoStep& next = back ? g.history.nextUndo() : g.history.nextRedo();
    std::shared_ptr<const Game> left = next.replacedGame() ? snapshotOf(g) : nullptr;
    takeStep(g, back ? g.history.undo() : g.history.redo(), back);
    if (left)
        g.history.keepGameLeft(std::move(left), back);
    return true;
}

} // namespace

bool undoChange(Game& g) { return canUndo(g) && takeStepKeepingGameLeft(g, true); }

bool redoChange(Game& g) { return canRedo(g) && takeStepKeepingGameLeft(g, false); }
