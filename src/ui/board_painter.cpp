#include "ui/board_painter.h"

#include "layout/board_geometry.h"
#include "model/numbers.h"
#include "ui/panel_layout.h"

#include <string>

namespace {

constexpr char BoardFace[] = "arial";
constexpr int NumberFontHeight = 36;
constexpr int OptionFontHeight = 14;
constexpr int LabelFontHeight = 16;
constexpr int FramePenWidth = 1;
constexpr int SignPenWidth = 2;
constexpr int CursorBand = 5;

// Where the number a cell's origin is drawn in.
constexpr TColor originColours[] = {GivenColour, PlayerColour, SolverColour};

bool HoldsNumber(const TCell& cell) { return cell.nr > 1; }

} // namespace

void BoardPainter::ClearBoard()
{
    canvas_.Brush = {clWhite, bsSolid};
    canvas_.FillRect({0, 0, canvas_.Width(), canvas_.Height()});
}

void BoardPainter::PaintCellFrame(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const TPoint p = CellPos(col, row);
    canvas_.Pen = {clBlack, FramePenWidth};
    canvas_.Polyline({{p.x, p.y},
                      {p.x, p.y + CellFrame},
                      {p.x + CellFrame, p.y + CellFrame},
                      {p.x + CellFrame, p.y},
                      {p.x, p.y}});
}

void BoardPainter::MarkHorSignPlace(int col, int row)
{
    canvas_.Brush = {SignPlaceColour, bsSolid};
    canvas_.FrameRect(HorSignPlace(col, row));
}

void BoardPainter::MarkVerSignPlace(int col, int row)
{
    canvas_.Brush = {SignPlaceColour, bsSolid};
    canvas_.FrameRect(VerSignPlace(col, row));
}

void BoardPainter::ClearCellInner(int col, int row)
{
    canvas_.Brush = {clWhite, bsSolid};
    canvas_.FillRect(NumberAreaRect(col, row));
}

void BoardPainter::PaintOptions(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const TMask options = game_.game[col][row].options;
    if (options == 0)
        return;
    canvas_.Brush.Style = bsClear;
    canvas_.Font = {BoardFace, OptionFontHeight, 0, OptionColour};
    for (int n = 1; n <= game_.gamesize; ++n)
        if (options & NumberBit(n)) {
            const TPoint p = OptionPos(col, row, n);
            canvas_.TextOut(p.x + 2, p.y, std::to_string(n));
        }
}

void BoardPainter::PaintSigns(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const TCell& cell = game_.game[col][row];
    canvas_.Brush = {clWhite, bsSolid};
    canvas_.Pen = {clBlack, SignPenWidth};

    TRect r = HorSignPlace(col, row);
    canvas_.FillRect(r);
    int m = (r.top + r.bottom) / 2;
    if (cell.hsign == sgLess)
        canvas_.Polyline({{r.right - 1, r.top + 1}, {r.left + 1, m}, {r.right - 1, r.bottom - 1}});
    else if (cell.hsign == sgGreater)
        canvas_.Polyline({{r.left + 1, r.top + 1}, {r.right - 1, m}, {r.left + 1, r.bottom - 1}});

    r = VerSignPlace(col, row);
    canvas_.FillRect(r);
    m = (r.left + r.right) / 2;
    if (cell.vsign == sgLess)
        canvas_.Polyline({{r.left + 1, r.bottom - 1}, {m, r.top + 1}, {r.right - 1, r.bottom - 1}});
    else if (cell.vsign == sgGreater)
        canvas_.Polyline({{r.left + 1, r.top + 1}, {m, r.bottom - 1}, {r.right - 1, r.top + 1}});
}

void BoardPainter::PaintNumber(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const TCell& cell = game_.game[col][row];
    const int d = MaskNumber(cell.nr);
    if (d == 0)
        return;
    canvas_.Brush.Style = bsClear;
    const TColor colour = cell.origin <= ogSolver ? originColours[cell.origin] : PlayerColour;
    canvas_.Font = {BoardFace, NumberFontHeight, 0, colour};
    const std::string digit = std::to_string(d);
    const int dx = (NumberArea - canvas_.TextWidth(digit)) / 2;
    const int dy = (NumberArea - canvas_.TextHeight(digit)) / 2;
    const TPoint p = CellInnerPos(col, row);
    canvas_.TextOut(p.x + dx, p.y + dy, digit);
}

void BoardPainter::FrameOption(int col, int row, int n, TColor colour)
{
    canvas_.Brush = {colour, bsSolid};
    canvas_.FrameRect(OptionBox(col, row, n));
}

void BoardPainter::DrawCursorFrame(TColor colour)
{
    Canvas::Batch batch(canvas_);
    const TPoint p = CellPos(game_.cursorcol, game_.cursorrow);
    canvas_.Pen = {colour, FramePenWidth};
    for (int i = 1; i <= CursorBand; ++i) {
        const int inner = CellFrame - i;
        canvas_.Polyline({{p.x + i, p.y + i},
                          {p.x + i, p.y + inner},
                          {p.x + inner, p.y + inner},
                          {p.x + inner, p.y + i},
                          {p.x + i, p.y + i}});
    }
}

void BoardPainter::PaintGame()
{
    Canvas::Batch batch(canvas_);
    ClearBoard();
    const int n = game_.gamesize;
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            PaintCellFrame(col, row);
            PaintSigns(col, row);
        }
    if (game_.gamemode != gmNew)
        return;
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            if (col < n)
                MarkHorSignPlace(col, row);
            if (row < n)
                MarkVerSignPlace(col, row);
        }
}

void BoardPainter::PaintCells()
{
    Canvas::Batch batch(canvas_);
    for (int row = 1; row <= game_.gamesize; ++row)
        for (int col = 1; col <= game_.gamesize; ++col) {
            ClearCellInner(col, row);
            if (HoldsNumber(game_.game[col][row]))
                PaintNumber(col, row);
            else if (game_.showoptions)
                PaintOptions(col, row);
        }
}

void BoardPainter::PaintHintMarks()
{
    Canvas::Batch batch(canvas_);
    canvas_.Font = {BoardFace, OptionFontHeight, 0, clBlack};
    for (int i = 1; i <= game_.gamesize; ++i) {
        const THint& hint = game_.hints[i];
        if (hint.col == 0 || hint.row == 0)
            continue;
        for (int n = 1; n <= game_.gamesize; ++n) {
            const TMask bit = NumberBit(n);
            bool filled = false;
            canvas_.Brush.Style = bsSolid;
            if (hint.setmask & bit) {
                canvas_.Brush.Color = HintSetColour;
                canvas_.FillRect(OptionBox(hint.col, hint.row, n));
                filled = true;
            }
            if (hint.delmask & bit) {
                canvas_.Brush.Color = HintDeleteColour;
                canvas_.FillRect(OptionBox(hint.col, hint.row, n));
                filled = true;
            }
            if (filled) {
                canvas_.Brush.Style = bsClear;
                const TPoint p = OptionPos(hint.col, hint.row, n);
                canvas_.TextOut(p.x + 2, p.y, std::to_string(n));
            }
        }
    }
}

void PaintBoardSurround(Canvas& window, const TRect& box, int gamesize)
{
    Canvas::Batch batch(window);
    const int x1 = box.left - 2;
    const int y1 = box.top - 2;
    const int x2 = box.right + 1;
    const int y2 = box.bottom + 1;
    window.Pen.Width = FramePenWidth;
    for (int i = 0; i <= 1; ++i) {
        window.Pen.Color = BoardFrameShadow;
        window.MoveTo(x2 - i, y1 + i);
        window.LineTo(x1 + i, y1 + i);
        window.LineTo(x1 + i, y2 - i);
        window.Pen.Color = BoardFrameColour;
        window.LineTo(x2 - i, y2 - i);
        window.LineTo(x2 - i, y1 + i);
    }

    window.Brush.Style = bsClear;
    window.Font = {BoardFace, LabelFontHeight, 0, clBlack};
    for (int a = 1; a <= gamesize; ++a) {
        const int c = CellPitch * a - CellPitch / 2;
        window.TextOut(box.left + c, box.top - 20, std::to_string(a));
        window.TextOut(box.left - 15, box.top + c, std::string(1, char(64 + a)));
    }

    window.Pen = {BoardFrameColour, 2};
    for (const ConnectorLine& line : panelConnectors) {
        window.MoveTo(line.from.x, line.from.y);
        window.LineTo(line.to.x, line.to.y);
    }
}
