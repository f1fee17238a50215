/*
 * Translates clicks and keys on the board into moves of the model. A click is sorted by the kind
 * of element hit and by the game's mode, a key by its code, and a typed digit goes to the cursor
 * cell. Columns and rows count from 1; a cursor row of 0 means that there is no cursor, and both
 * key handlers then do nothing.
 */
#include "session/board_input.h"

#include "model/cursor.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"

namespace {

struct CellRef
{
    int col;
    int row;
};

// The next cell in reading order; the last cell stays where it is.
CellRef stepForward(const Game& g, CellRef c)
{
    // On a board of size 5, (5, 2) goes on to (1, 3), while (5, 5) stays.
    if (c.col < g.puzzle.size)
        return {c.col + 1, c.row};
    if (c.row < g.puzzle.size)
        return {1, c.row + 1};
    return c;
}

// The previous cell in reading order; the first cell stays where it is.
CellRef stepBack(const Game& g, CellRef c)
{
    if (c.col > 1)
        return {c.col - 1, c.row};
    if (c.row > 1)
        return {g.puzzle.size, c.row - 1};
    return c;
}

void clickOption(Game& g, const BoardHit& hit, MouseButton button)
{
    // In New mode either button enters the number, whether or not the options are shown; in the
    // other modes the button decides.
    if (g.play.mode == GameMode::New) {
        addNumber(g, hit.col, hit.row, hit.option);
        return;
    }
    if (!g.play.showOptions)
        return;
    if (button == MouseButton::Left)
        addNumber(g, hit.col, hit.row, hit.option);
    else
        deleteOption(g, hit);
}

} // namespace

void clickOnBoard(Game& g, const BoardHit& hit, MouseButton button)
{
    // The hit may have been found on a larger board that a new size or a loaded file has
    // replaced since, with the mouse not yet moved onto the new one.
    if (g.play.mode == GameMode::Comp || hit.kind == HitKind::None
        || !inGrid(g.puzzle, hit.col, hit.row))
        return;
    switch (hit.kind) {
    case HitKind::Option:
        clickOption(g, hit, button);
        break;
    case HitKind::RightSign:
    case HitKind::BelowSign:
        // Signs change only in New mode; elsewhere a click on one does nothing.
        if (g.play.mode == GameMode::New)
            cycleSign(g, hit.col, hit.row, hit.kind == HitKind::RightSign);
        break;
    case HitKind::NumberCell:
    case HitKind::EmptyCell:
        moveCursor(g, hit.col, hit.row);
        break;
    case HitKind::None:
        break;
    }
}

void keyDownOnBoard(Game& g, int key)
{
    if (g.play.cursorRow == 0)
        return;
    CellRef c {g.play.cursorCol, g.play.cursorRow};
    switch (key) {
    case KeyCode::Right:
    case KeyCode::Space:
        c = stepForward(g, c);
        break;
    case KeyCode::Left:
    case KeyCode::Backspace:
        c = stepBack(g, c);
        break;
    case KeyCode::Up:
        if (c.row > 1)
            --c.row;
        break;
    case KeyCode::Down:
        if (c.row < g.puzzle.size)
            ++c.row;
        break;
    case KeyCode::Delete:
        if (g.puzzle.cells[c.col][c.row].holdsNumber())
            removeNumber(g, std::uint8_t(c.col), std::uint8_t(c.row));
        break;
    case KeyCode::Return:
        if (g.play.mode == GameMode::Play)
            processHints(g);
        break;
    case KeyCode::Escape:
        dropPendingHint(g);
        break;
    default:
        break;
    }
    // Runs after every key, also when c is still the old cell. The row is tested again because the
    // calls above work on the whole game, cursor included.
    if (g.play.cursorRow > 0)
        moveCursor(g, c.col, c.row);
}

void keyPressOnBoard(Game& g, char ch)
{
    // While a hint is pending, digits are ignored; Escape in keyDownOnBoard drops it.
    if (g.hints.pending != HintRule::None || g.play.cursorRow == 0)
        return;
    if (ch < '1' || ch > '9')
        return;
    // A digit that addNumber refuses leaves the cursor where it is.
    if (addNumber(g, g.play.cursorCol, g.play.cursorRow, std::uint8_t(ch - '0')))
        cursorToNextEmpty(g);
}

void cursorToNextEmpty(Game& g)
{
    const int n = g.puzzle.size;
    // The cursor's cell counted from 0 in reading order, so there must be a cursor: row 0 would
    // make it negative. On size 5, (5, 5) is 24, and the first step gives 25 % 25 = 0, the cell
    // (1, 1). The last step comes back to the cursor's own cell.
    const int start = (g.play.cursorRow - 1) * n + (g.play.cursorCol - 1);
    const int cells = n * n;
    for (int step = 1; step <= cells; ++step) {
        const int i = (start + step) % cells;
        const int col = i % n + 1;
        const int row = i / n + 1;
        if (g.puzzle.cells[col][row].isEmpty()) {
            moveCursor(g, col, row);
            return;
        }
    }
}
