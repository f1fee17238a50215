/*
 * Turns mouse and key events on the board into moves of the model and repaints what they touch.
 * BoardMouseMove must run before BoardMouseDown, because a click acts on the element stored in
 * g.hover and gets no coordinates of its own. Keys work from the cursor cell, where row 0 means
 * there is no cursor, and end in MoveCursor. A typed digit goes to AddNumber and, if accepted,
 * sends the cursor on to the next empty cell.
 */
#include "ui/board_input.h"

#include "layout/board_geometry.h"
#include "model/cursor.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "ui/board_painter.h"

namespace {

constexpr TColor MarkColour = clRed;
constexpr TColor UnmarkColour = clWhite;

bool IsEmpty(const TGame& g, int col, int row) { return g.game[col][row].nr == 1; }

struct CellRef
{
    int col;
    int row;
};

// The next cell in reading order; the last cell stays where it is.
CellRef StepForward(const TGame& g, CellRef c)
{
    if (c.col < g.gamesize)
        return {c.col + 1, c.row};
    if (c.row < g.gamesize)
        return {1, c.row + 1};
    return c;
}

// The previous cell in reading order; the first cell stays where it is.
CellRef StepBack(const TGame& g, CellRef c)
{
    if (c.col > 1)
        return {c.col - 1, c.row};
    if (c.row > 1)
        return {g.gamesize, c.row - 1};
    return c;
}

// sgNone, sgLess, sgGreater, and round again.
std::uint8_t NextSign(std::uint8_t sign)
{
    // Anything from sgGreater upwards goes back to sgNone, so the result stays among the three
    // signs.
    return sign >= sgGreater ? std::uint8_t {sgNone} : std::uint8_t(sign + 1);
}

void CycleSign(TGame& g, BoardPainter& board, const TBoardHit& hit)
{
    const TCell& cell = g.game[hit.col][hit.row];
    // For a sign, hit.nr tells which of the cell's two signs was hit: 1 is the horizontal one,
    // anything else the vertical one.
    if (hit.nr == 1)
        SetHorSign(g, hit.col, hit.row, NextSign(cell.hsign));
    else
        SetVerSign(g, hit.col, hit.row, NextSign(cell.vsign));
    // Filling the sign places wipes their red frames; the options may follow the sign.
    board.PaintSigns(hit.col, hit.row);
    if (hit.col < g.gamesize)
        board.MarkHorSignPlace(hit.col, hit.row);
    if (hit.row < g.gamesize)
        board.MarkVerSignPlace(hit.col, hit.row);
    board.PaintCells();
}

void ClickOption(TGame& g, BoardPainter& board, const TBoardHit& hit, TMouseButton button)
{
    // While a puzzle is being made, either button enters the number, whether or not options are
    // shown.
    if (g.gamemode == gmNew) {
        AddNumber(g, hit.col, hit.row, hit.nr);
        return;
    }
    if (!g.showoptions)
        return;
    if (button == mbLeft)
        AddNumber(g, hit.col, hit.row, hit.nr);
    else
        DeleteOption(g);
    if (g.showoptions)
        board.PaintCells();
}

} // namespace

void MarkOption(const TGame& g, BoardPainter& board, const TBoardHit& hit)
{
    if (g.game[hit.col][hit.row].options & NumberBit(hit.nr))
        board.FrameOption(hit.col, hit.row, hit.nr, MarkColour);
}

void UnmarkOption(const TGame& g, BoardPainter& board, const TBoardHit& hit)
{
    // The option itself is not tested, since it may have been removed after its frame was drawn
    // and the frame would then remain. A filled cell is left alone, as wiping would cut into its
    // number.
    if (IsEmpty(g, hit.col, hit.row) && hit.nr > 0)
        board.FrameOption(hit.col, hit.row, hit.nr, UnmarkColour);
}

void BoardMouseMove(TGame& g, BoardPainter& board, int x, int y)
{
    g.hover = HitTest(g, x, y);
    // Moves within the same element draw nothing; only a change wipes the old frame and then draws
    // the new one.
    if ((g.gamemode == gmNew || g.showoptions) && g.hover != g.lasthover) {
        if (g.lasthover.kind == hkOption)
            UnmarkOption(g, board, g.lasthover);
        if (g.hover.kind == hkOption)
            MarkOption(g, board, g.hover);
    }
    g.lasthover = g.hover;
}

void BoardMouseDown(TGame& g, BoardPainter& board, TMouseButton button)
{
    const TBoardHit hit = g.hover;
    // The last move may have been over a larger board that a new size or a loaded file has
    // replaced since, with the mouse not yet moved onto the new one.
    if (g.gamemode == gmComp || hit.kind == hkNone || !InGrid(g, hit.col, hit.row))
        return;
    switch (hit.kind) {
    case hkOption:
        ClickOption(g, board, hit, button);
        break;
    case hkSign:
        if (g.gamemode == gmNew)
            CycleSign(g, board, hit);
        break;
    case hkNumberCell:
    case hkEmptyCell:
        MoveCursor(g, hit.col, hit.row);
        break;
    default:
        break;
    }
}

void BoardKeyDown(TGame& g, BoardPainter& board, int key)
{
    if (g.cursorrow == 0)
        return;
    // The arrow keys change only this copy; the cursor itself moves at the end, through
    // MoveCursor.
    CellRef c {g.cursorcol, g.cursorrow};
    switch (key) {
    case vkRight:
    case vkSpace:
        c = StepForward(g, c);
        break;
    case vkLeft:
    case vkBack:
        c = StepBack(g, c);
        break;
    // Up and down stop at the edge, while left and right run on in reading order: right from the
    // end of row 2 goes to column 1 of row 3.
    case vkUp:
        if (c.row > 1)
            --c.row;
        break;
    case vkDown:
        if (c.row < g.gamesize)
            ++c.row;
        break;
    case vkDelete:
        if (!IsEmpty(g, c.col, c.row)) {
            RemoveNumber(g, std::uint8_t(c.col), std::uint8_t(c.row));
            board.PaintCells();
        }
        break;
    case vkReturn:
        if (g.gamemode == gmPlay)
            ProcessHints(g);
        break;
    case vkEscape:
        DropPendingHint(g);
        break;
    default:
        break;
    }
    // Tested again because the moves above get g to change, and a cursor that is gone must not be
    // set anew from the old copy.
    if (g.cursorrow > 0)
        MoveCursor(g, c.col, c.row);
}

void BoardKeyPress(TGame& g, char ch)
{
    if (g.hintstate != 0 || g.cursorrow == 0)
        return;
    if (ch < '1' || ch > '9')
        return;
    // A refused digit leaves the cursor where it is. Digits above the board size are not filtered
    // here but passed on to AddNumber.
    if (AddNumber(g, g.cursorcol, g.cursorrow, std::uint8_t(ch - '0')))
        CursorToNextEmpty(g);
}

void CursorToNextEmpty(TGame& g)
{
    const int n = g.gamesize;
    // Cells are numbered from 0 in reading order, which needs a cursor on the board. At size 5,
    // column 5 of row 2 is 9; step 1 gives 10, which is column 1 of row 3. The last step comes
    // back to the start, so the cursor's own cell is tried last.
    const int start = (g.cursorrow - 1) * n + (g.cursorcol - 1);
    const int cells = n * n;
    for (int step = 1; step <= cells; ++step) {
        const int i = (start + step) % cells;
        const int col = i % n + 1;
        const int row = i / n + 1;
        if (IsEmpty(g, col, row)) {
            MoveCursor(g, col, row);
            return;
        }
    }
}
