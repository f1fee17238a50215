#include "ui/board_input.h"

#include "model/board_geometry.h"
#include "model/cursor.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/state.h"
#include "ui/board_painter.h"

namespace {

constexpr TColor MarkColour = clRed;
constexpr TColor UnmarkColour = clWhite;

bool IsEmpty(int col, int row) { return game[col][row].nr == 1; }

struct CellRef
{
    int col;
    int row;
};

// The next cell in reading order; the last cell stays where it is.
CellRef StepForward(CellRef c)
{
    if (c.col < gamesize)
        return {c.col + 1, c.row};
    if (c.row < gamesize)
        return {1, c.row + 1};
    return c;
}

// The previous cell in reading order; the first cell stays where it is.
CellRef StepBack(CellRef c)
{
    if (c.col > 1)
        return {c.col - 1, c.row};
    if (c.row > 1)
        return {gamesize, c.row - 1};
    return c;
}

// sgNone, sgLess, sgGreater, and round again.
std::uint8_t NextSign(std::uint8_t sign) { return sign >= sgGreater ? sgNone : sign + 1; }

void CycleSign(BoardPainter& board, const TBoardHit& hit)
{
    TCell& cell = game[hit.col][hit.row];
    if (hit.nr == 1)
        SetHorSign(hit.col, hit.row, NextSign(cell.hsign));
    else
        SetVerSign(hit.col, hit.row, NextSign(cell.vsign));
    // Filling the sign places wipes their red frames; the options may follow the sign.
    board.PaintSigns(hit.col, hit.row);
    if (hit.col < gamesize)
        board.MarkHorSignPlace(hit.col, hit.row);
    if (hit.row < gamesize)
        board.MarkVerSignPlace(hit.col, hit.row);
    board.PaintCells();
}

void ClickOption(BoardPainter& board, const TBoardHit& hit, TMouseButton button)
{
    if (gamemode == gmNew) {
        AddNumber(hit.col, hit.row, hit.nr);
        return;
    }
    if (!showoptions)
        return;
    if (button == mbLeft)
        AddNumber(hit.col, hit.row, hit.nr);
    else
        DeleteOption();
    if (showoptions)
        board.PaintCells();
}

} // namespace

void MarkOption(BoardPainter& board, const TBoardHit& hit)
{
    if (game[hit.col][hit.row].options & NumberBit(hit.nr))
        board.FrameOption(hit.col, hit.row, hit.nr, MarkColour);
}

void UnmarkOption(BoardPainter& board, const TBoardHit& hit)
{
    if (IsEmpty(hit.col, hit.row) && hit.nr > 0)
        board.FrameOption(hit.col, hit.row, hit.nr, UnmarkColour);
}

void BoardMouseMove(BoardPainter& board, int x, int y)
{
    hover = HitTest(x, y);
    if ((gamemode == gmNew || showoptions) && hover != lasthover) {
        if (lasthover.kind == hkOption)
            UnmarkOption(board, lasthover);
        if (hover.kind == hkOption)
            MarkOption(board, hover);
    }
    lasthover = hover;
}

void BoardMouseDown(BoardPainter& board, TMouseButton button)
{
    const TBoardHit hit = hover;
    if (gamemode == gmComp || hit.kind == hkNone)
        return;
    switch (hit.kind) {
    case hkOption:
        ClickOption(board, hit, button);
        break;
    case hkSign:
        if (gamemode == gmNew)
            CycleSign(board, hit);
        break;
    case hkNumberCell:
    case hkEmptyCell:
        MoveCursor(hit.col, hit.row);
        break;
    default:
        break;
    }
}

void BoardKeyDown(BoardPainter& board, int key)
{
    if (cursorrow == 0)
        return;
    CellRef c {cursorcol, cursorrow};
    switch (key) {
    case vkRight:
    case vkSpace:
        c = StepForward(c);
        break;
    case vkLeft:
    case vkBack:
        c = StepBack(c);
        break;
    case vkUp:
        if (c.row > 1)
            --c.row;
        break;
    case vkDown:
        if (c.row < gamesize)
            ++c.row;
        break;
    case vkDelete:
        if (!IsEmpty(c.col, c.row)) {
            RemoveNumber(c.col, c.row);
            board.PaintCells();
        }
        break;
    case vkReturn:
        if (gamemode == gmPlay)
            ProcessHints();
        break;
    case vkEscape:
        DropPendingHint();
        break;
    default:
        break;
    }
    if (cursorrow > 0)
        MoveCursor(c.col, c.row);
}

void BoardKeyPress(char ch)
{
    if (hintstate != 0 || cursorrow == 0)
        return;
    if (ch < '1' || ch > '9')
        return;
    if (AddNumber(cursorcol, cursorrow, std::uint8_t(ch - '0')))
        CursorToNextEmpty();
}

void CursorToNextEmpty()
{
    const int start = (cursorrow - 1) * gamesize + (cursorcol - 1);
    const int cells = gamesize * gamesize;
    for (int step = 1; step <= cells; ++step) {
        const int i = (start + step) % cells;
        const int col = i % gamesize + 1;
        const int row = i / gamesize + 1;
        if (IsEmpty(col, row)) {
            MoveCursor(col, row);
            return;
        }
    }
}
