/*
 * Draws the board from the game's state onto a canvas, and the frame, labels and connecting lines
 * around it onto the window. paint builds the picture in layers: grid and signs, cell contents,
 * cursor, teacher's marks, hint marks, and last the frame under the mouse. The order matters,
 * because later layers cover earlier ones and paintCells wipes each number area before filling it.
 * The painter reads the game but does not change it; the canvas's pen, brush and font are shared
 * by all its methods, so each sets what it needs before drawing.
 */
#include "ui/board_painter.h"

#include "layout/board_geometry.h"
#include "model/cell_name.h"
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
constexpr Colour OriginColours[] = {BoardGivenColour, BoardPlayerColour, BoardSolverColour};

// How one kind of teacher's mark looks: its colour, and whether it goes round the whole cell or
// behind single options.
struct MarkLook
{
    Colour colour;
    bool framesCell; // else it fills the boxes of its numbers
};

// By MarkKind: the explained step's causes and placed number in the hint's lime, what it takes
// away and the mistakes in its red.
constexpr MarkLook MarkLooks[] = {
        {HintSetColour, true},     // Cause
        {HintSetColour, false},    // Placed
        {HintDeleteColour, false}, // Removed
        {HintDeleteColour, true},  // Mistake
        {HintSetColour, true},     // Open
};
constexpr int MarkFrameWidth = 2;

} // namespace

void BoardPainter::clearBoard()
{
    canvas_.brush = {Colours::White, BrushStyle::Solid};
    canvas_.fillRect({0, 0, canvas_.width(), canvas_.height()});
}

void BoardPainter::paintCellFrame(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const Point p = cellPos(col, row);
    canvas_.pen = {Colours::Black, FramePenWidth};
    // Five points for four sides: the last repeats the first, as a polyline does not close itself.
    canvas_.polyline({{p.x, p.y},
                      {p.x, p.y + CellFrame},
                      {p.x + CellFrame, p.y + CellFrame},
                      {p.x + CellFrame, p.y},
                      {p.x, p.y}});
}

void BoardPainter::markRightSignPlace(int col, int row)
{
    canvas_.brush = {SignPlaceColour, BrushStyle::Solid};
    canvas_.frameRect(rightSignPlace(col, row));
}

void BoardPainter::markBelowSignPlace(int col, int row)
{
    canvas_.brush = {SignPlaceColour, BrushStyle::Solid};
    canvas_.frameRect(belowSignPlace(col, row));
}

void BoardPainter::clearCellInner(int col, int row)
{
    canvas_.brush = {Colours::White, BrushStyle::Solid};
    // Only the number area is filled, so the cell's frame and the signs beside it stay.
    canvas_.fillRect(numberAreaRect(col, row));
}

void BoardPainter::paintOptions(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const NumberSet options = game_.puzzle.cells[col][row].options;
    if (options == 0)
        return;
    // With a clear brush the digits are drawn without a background of their own. The same step
    // comes before the other texts on the board, where it keeps the coloured boxes visible behind
    // the digits.
    canvas_.brush.style = BrushStyle::Clear;
    canvas_.font = {BoardFace, OptionFontHeight, 0, BoardOptionColour};
    for (int n = 1; n <= game_.puzzle.size; ++n)
        if (options & numberBit(n)) {
            const Point p = optionPos(col, row, n);
            canvas_.textOut(p.x + 2, p.y, std::to_string(n));
        }
}

void BoardPainter::paintSigns(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const Cell& cell = game_.puzzle.cells[col][row];
    canvas_.brush = {Colours::White, BrushStyle::Solid};
    canvas_.pen = {Colours::Black, SignPenWidth};

    Rect r = rightSignPlace(col, row);
    // The fill wipes the former sign, so Sign::None needs no branch. It also wipes a frame round
    // the sign place, which has to be drawn again afterwards if it is wanted.
    canvas_.fillRect(r);
    int m = (r.top + r.bottom) / 2;
    // The tip points at the smaller number: Less has it on the left, towards this cell, and
    // Greater on the right, towards the neighbour.
    if (cell.rightSign == Sign::Less)
        canvas_.polyline({{r.right - 1, r.top + 1}, {r.left + 1, m}, {r.right - 1, r.bottom - 1}});
    else if (cell.rightSign == Sign::Greater)
        canvas_.polyline({{r.left + 1, r.top + 1}, {r.right - 1, m}, {r.left + 1, r.bottom - 1}});

    r = belowSignPlace(col, row);
    canvas_.fillRect(r);
    m = (r.left + r.right) / 2;
    // The same turned downwards: Less has its tip at the top, towards this cell, and Greater at
    // the bottom, towards the cell below.
    if (cell.belowSign == Sign::Less)
        canvas_.polyline({{r.left + 1, r.bottom - 1}, {m, r.top + 1}, {r.right - 1, r.bottom - 1}});
    else if (cell.belowSign == Sign::Greater)
        canvas_.polyline({{r.left + 1, r.top + 1}, {m, r.bottom - 1}, {r.right - 1, r.top + 1}});
}

void BoardPainter::paintNumber(int col, int row)
{
    Canvas::Batch batch(canvas_);
    const Cell& cell = game_.puzzle.cells[col][row];
    const int d = highestNumber(cell.number);
    if (d == 0)
        return;
    canvas_.brush.style = BrushStyle::Clear;
    // The origin is used as an index into OriginColours, so a value past Solver is caught here and
    // drawn in the player's colour instead of reading beyond the table.
    const Colour colour = cell.origin <= Origin::Solver
            ? OriginColours[static_cast<int>(cell.origin)]
            : BoardPlayerColour;
    canvas_.font = {BoardFace, NumberFontHeight, 0, colour};
    const std::string digit = std::to_string(d);
    // Half of the room left over goes before the digit: one 20 wide in an area of 40 would start
    // 10 in. Measuring needs the font, so it is set before this.
    const int dx = (NumberArea - canvas_.textWidth(digit)) / 2;
    const int dy = (NumberArea - canvas_.textHeight(digit)) / 2;
    const Point p = cellInnerPos(col, row);
    canvas_.textOut(p.x + dx, p.y + dy, digit);
}

void BoardPainter::frameOption(int col, int row, int n, Colour colour)
{
    canvas_.brush = {colour, BrushStyle::Solid};
    canvas_.frameRect(optionBox(col, row, n));
}

void BoardPainter::drawCursorFrame(int col, int row, Colour colour)
{
    Canvas::Batch batch(canvas_);
    const Point p = cellPos(col, row);
    canvas_.pen = {colour, FramePenWidth};
    // Nested one-pixel squares make up the band. Square i runs from i to CellFrame - i, so the
    // first lies just inside the cell's black frame and leaves it uncovered, and the fifth is the
    // innermost.
    for (int i = 1; i <= CursorBand; ++i) {
        const int inner = CellFrame - i;
        canvas_.polyline({{p.x + i, p.y + i},
                          {p.x + i, p.y + inner},
                          {p.x + inner, p.y + inner},
                          {p.x + inner, p.y + i},
                          {p.x + i, p.y + i}});
    }
}

void BoardPainter::paintGrid()
{
    Canvas::Batch batch(canvas_);
    clearBoard();
    const int n = game_.puzzle.size;
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            paintCellFrame(col, row);
            paintSigns(col, row);
        }
    // Outside mode new signs cannot be edited, so their places get no frames.
    if (game_.play.mode != GameMode::New)
        return;
    // A pass of its own after the signs, because paintSigns fills the sign places and would wipe
    // frames drawn before it. The last column has no place to its right and the last row none
    // below.
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            if (col < n)
                markRightSignPlace(col, row);
            if (row < n)
                markBelowSignPlace(col, row);
        }
}

void BoardPainter::paintCells()
{
    Canvas::Batch batch(canvas_);
    for (int row = 1; row <= game_.puzzle.size; ++row)
        for (int col = 1; col <= game_.puzzle.size; ++col) {
            // Wiping first removes old digits, and also whatever marks and frames lay in the
            // number area; a caller that still wants those draws them after paintCells.
            clearCellInner(col, row);
            // A number takes precedence: the options of a filled cell are not drawn even when
            // options are shown.
            if (game_.puzzle.cells[col][row].holdsNumber())
                paintNumber(col, row);
            else if (game_.play.showOptions)
                paintOptions(col, row);
        }
}

void BoardPainter::paintHintMarks()
{
    Canvas::Batch batch(canvas_);
    canvas_.font = {BoardFace, OptionFontHeight, 0, Colours::Black};
    for (int i = 1; i <= game_.puzzle.size; ++i) {
        // Entries are counted from 1, and one without a column or row is skipped, since it names
        // no cell.
        const HintEntry& hint = game_.hints.list.entries[i];
        if (hint.col == 0 || hint.row == 0)
            continue;
        for (int n = 1; n <= game_.puzzle.size; ++n) {
            const NumberSet bit = numberBit(n);
            bool filled = false;
            // Set again for each number, because drawing a digit leaves the brush clear and the
            // next box would not be filled.
            canvas_.brush.style = BrushStyle::Solid;
            if (hint.found & bit) {
                canvas_.brush.colour = HintSetColour;
                canvas_.fillRect(optionBox(hint.col, hint.row, n));
                filled = true;
            }
            // Drawn after the found colour, so a number in both sets ends up in the delete colour.
            if (hint.removed & bit) {
                canvas_.brush.colour = HintDeleteColour;
                canvas_.fillRect(optionBox(hint.col, hint.row, n));
                filled = true;
            }
            // Filling the box covered the digit, so it is written again, once, after both colours
            // had their turn.
            if (filled) {
                canvas_.brush.style = BrushStyle::Clear;
                const Point p = optionPos(hint.col, hint.row, n);
                canvas_.textOut(p.x + 2, p.y, std::to_string(n));
            }
        }
    }
}

void BoardPainter::paintTeacherMark(const BoardMark& mark)
{
    const MarkLook look = MarkLooks[static_cast<int>(mark.kind)];
    canvas_.brush = {look.colour, BrushStyle::Solid};
    // A framing mark ignores its numbers and returns before the boxes are filled.
    if (look.framesCell) {
        Rect r = numberAreaRect(mark.col, mark.row);
        for (int i = 0; i < MarkFrameWidth; ++i) {
            canvas_.frameRect(r);
            // Each round draws one pixel further in, so the frame grows inwards and stays within
            // the number area.
            r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        }
        return;
    }
    canvas_.font = {BoardFace, OptionFontHeight, 0, Colours::Black};
    for (int n = 1; n <= game_.puzzle.size; ++n)
        if (mark.numbers & numberBit(n)) {
            // The brush was left clear by the digit before, so the solid one has to be put back
            // for every box.
            canvas_.brush = {look.colour, BrushStyle::Solid};
            canvas_.fillRect(optionBox(mark.col, mark.row, n));
            canvas_.brush.style = BrushStyle::Clear;
            const Point p = optionPos(mark.col, mark.row, n);
            canvas_.textOut(p.x + 2, p.y, std::to_string(n));
        }
}

void BoardPainter::paintTeacherMarks()
{
    Canvas::Batch batch(canvas_);
    for (const BoardMark& mark : game_.teacher.marks)
        paintTeacherMark(mark);
}

// Redraws the whole board; hover is the element under the mouse, whose frame would otherwise be
// lost with the repaint.
void BoardPainter::paint(const BoardHit& hover)
{
    paintGrid();
    paintCells();
    // The band's inner edge lies on the number area's: marks drawn there stay on top.
    if (game_.play.cursorRow > 0)
        drawCursorFrame(game_.play.cursorCol, game_.play.cursorRow, CursorColour);
    paintTeacherMarks();
    // A finding stays pending in the other modes and with the options hidden, but its marks are
    // of the options as mode play shows them.
    if (game_.hints.pending != HintRule::None && game_.play.mode == GameMode::Play
        && game_.play.showOptions)
        paintHintMarks();
    markOption(hover);
}

void BoardPainter::markOption(const BoardHit& hover)
{
    // Only where options can be clicked: in mode new, and in the other modes while shown.
    if (hover.kind != HitKind::Option
        || (game_.play.mode != GameMode::New && !game_.play.showOptions)
        || hover.col > game_.puzzle.size || hover.row > game_.puzzle.size)
        return;
    // A hit only says where the mouse is, so the option's bit is tested too: no frame is drawn
    // round a number the cell does not offer. The size test above comes first and keeps a hit from
    // a larger board out of the current one.
    if (game_.puzzle.cells[hover.col][hover.row].options & numberBit(hover.option))
        frameOption(hover.col, hover.row, hover.option, HoverColour);
}

// Draws what lies around the board box, in the window's coordinates and on the window's canvas
// rather than the board's.
void paintBoardSurround(Canvas& window, const Rect& box, int size)
{
    Canvas::Batch batch(window);
    const int x1 = box.left - 2;
    const int y1 = box.top - 2;
    const int x2 = box.right + 1;
    const int y2 = box.bottom + 1;
    window.pen.width = FramePenWidth;
    // Two nested frames, each one pixel wide: on the left the first is at box.left - 2 and the
    // second at box.left - 1. Top and left sides are drawn in the shadow colour, bottom and right
    // in the frame colour, and the path ends where it began.
    for (int i = 0; i <= 1; ++i) {
        window.pen.colour = BoardFrameShadow;
        window.moveTo(x2 - i, y1 + i);
        window.lineTo(x1 + i, y1 + i);
        window.lineTo(x1 + i, y2 - i);
        window.pen.colour = BoardFrameColour;
        window.lineTo(x2 - i, y2 - i);
        window.lineTo(x2 - i, y1 + i);
    }

    window.brush.style = BrushStyle::Clear;
    window.font = {BoardFace, LabelFontHeight, 0, Colours::Black};
    for (int a = 1; a <= size; ++a) {
        // The middle of the a-th cell along the board: with a pitch of 60, the second label would
        // be at 120 - 30 = 90. One offset serves both the column digits above and the row letters
        // on the left.
        const int c = CellPitch * a - CellPitch / 2;
        window.textOut(box.left + c, box.top - 20, std::to_string(a));
        window.textOut(box.left - 15, box.top + c, std::string(1, rowLetter(a)));
    }

    window.pen = {BoardFrameColour, 2};
    // The connectors' ends are window coordinates already, so box is not added to them.
    for (const ConnectorLine& line : PanelConnectors) {
        window.moveTo(line.from.x, line.from.y);
        window.lineTo(line.to.x, line.to.y);
    }
}
