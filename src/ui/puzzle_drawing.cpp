/*
 * Draws the puzzles of a print page, the page's grid and the marks of a selected puzzle on a given
 * canvas. A puzzle's place is scaled by the factor `f` alone, its size by `f` and the page's scale
 * together, so it grows around a fixed centre. Board geometry comes in unscaled board pixels and
 * is converted as it is drawn.
 */
#include "ui/puzzle_drawing.h"

#include "layout/board_geometry.h"
#include "model/numbers.h"
#include "platform/canvas.h"

#include <algorithm>
#include <string>

namespace {

constexpr TColor GivenColour = clBlue;
constexpr TColor OptionColour = clGray;
constexpr TColor GridColour = 0xFFE0E0;
constexpr TColor MarkColour = clBlue;
constexpr int GridStep = 20;
constexpr int MarkSize = 10;

// An outline from the top left down, right, up and back.
void Outline(Canvas& c, int left, int top, int right, int bottom)
{
    c.Polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// The classic ellipse takes its box corners in any order.
void Dot(Canvas& c, int x0, int y0, int x1, int y1)
{
    c.Ellipse(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

// A sign: two strokes meeting at `b`. The caller puts `end` a pixel beyond the second arm,
// because a one-pixel line leaves out its last point.
void Angle(Canvas& c, TPoint a, TPoint b, TPoint end) { c.Polyline({a, b, end}); }

} // namespace

void DrawPuzzle(Canvas& c, const TPrintPage& page, std::uint8_t k, float f, bool withOptions)
{
    // Entries count from 1; a number outside the page draws nothing.
    if (k < 1 || k > page.entrycount)
        return;
    const TPageEntry& entry = page.pageentries[k];
    // An entry holds the place on the page and the number of the slot where the puzzle itself is
    // kept.
    const TPagePuzzle& puzzle = page.pagepuzzles[entry.slot];
    const int N = puzzle.size;
    if (N == 0)
        return;
    Canvas::Batch batch(c);
    const int B = BoardPixelSize(N);
    const float s = f * page.printscale; // device pixels per board pixel

    c.Font.Name = "arial";
    c.Font.Style = 0;
    c.Brush.Style = bsClear;
    // The width follows `f` but not the page's scale. Adding 0.8 before cutting off rounds up
    // early: 2.1 gives 2, 2.5 gives 3.
    c.Pen = {clBlack, int(double(f) + 0.8)};

    // The entry stores the centre, so half the side is taken off. At factor and scale 1, a board
    // of 300 pixels centred at 200 starts at 50.
    const int left = RoundHalfEven(entry.x * double(f) - B * double(s) / 2);
    const int top = RoundHalfEven(entry.y * double(f) - B * double(s) / 2);
    const int side = RoundHalfEven(B * double(s));
    Outline(c, left, top, left + side, top + side);

    const int cellsize = RoundHalfEven(45 * double(s));
    const int signsize = RoundHalfEven(10 * double(s));
    // Offsets are scaled from the board's corner and rounded one by one, so rounding errors do not
    // add up from cell to cell.
    const auto at = [s](double boardPixels) { return RoundHalfEven(boardPixels * double(s)); };

    for (int j = 1; j <= N; ++j) {
        for (int i = 1; i <= N; ++i) {
            const TCell& cell = puzzle.cells[i][j];
            // Set again for each cell, because the options below switch to a smaller font. At
            // scale 1 it is 29.7, rounded to 30.
            c.Font.Height = RoundHalfEven(45 * double(s) * 0.66);

            const TPoint inner = CellInnerPos(i, j);
            const int cx = left + at(inner.x);
            const int cy = top + at(inner.y);
            Outline(c, cx, cy, cx + cellsize, cy + cellsize);

            // `nr` is a mask, not the digit; 0 and 1 draw no number.
            if (cell.nr > 1) {
                const std::string digit = std::to_string(MaskNumber(cell.nr));
                // Measured with the font height already set, so the digit is centred at its real
                // size.
                const int dx = (cellsize - c.TextWidth(digit)) / 2;
                const int dy = (cellsize - c.TextHeight(digit)) / 2;
                c.Font.Color = cell.origin == ogGiven ? GivenColour : clBlack;
                c.TextOut(cx + dx, cy + dy, digit);
            }

            if (withOptions) {
                c.Font.Height = RoundHalfEven(13 * double(s));
                c.Font.Color = OptionColour;
                for (int n = 1; n <= N; ++n) {
                    if (!(cell.options & NumberBit(n)))
                        continue;
                    const TPoint o = OptionPos(i, j, n);
                    c.TextOut(left + at(o.x + 3), top + at(o.y + 1), std::to_string(n));
                }
            }

            if (cell.hsign != sgNone) {
                const TPoint h = HorSignPos(i, j);
                const int X0 = left + at(h.x);
                const int X1 = X0 + signsize;
                const int Y0 = top + at(h.y + 2);
                const int Ym = Y0 + signsize;
                const int Y1 = Ym + signsize;
                // With a sign size of 10 and its corner at 0, 0, "less" runs from 10, 0 to the tip
                // at 0, 10 and on to 11, 21.
                if (cell.hsign == sgLess)
                    Angle(c, {X1, Y0}, {X0, Ym}, {X1 + 1, Y1 + 1});
                else
                    Angle(c, {X0, Y0}, {X1, Ym}, {X0 - 1, Y1 + 1});
            }

            if (cell.vsign != sgNone) {
                const TPoint v = VerSignPos(i, j);
                const int X0 = left + at(v.x + 2);
                const int Xm = X0 + signsize;
                const int X1 = Xm + signsize;
                const int Y0 = top + at(v.y);
                const int Y1 = Y0 + signsize;
                // Here "less" has its tip at the top and the other sign at the bottom, in a box
                // twice as wide as high.
                if (cell.vsign == sgLess)
                    Angle(c, {X0, Y1}, {Xm, Y0}, {X1 + 1, Y1 + 1});
                else
                    Angle(c, {X0, Y0}, {Xm, Y1}, {X1 + 1, Y0 - 1});
            }
        }
    }
}

void DrawPageGrid(Canvas& c)
{
    Canvas::Batch batch(c);
    const int width = c.Width();
    const int height = c.Height();
    c.Brush = {clWhite, bsSolid};
    // The fill wipes out the earlier picture, so a redraw can start with this call.
    c.FillRect({0, 0, width, height});
    c.Pen = {GridColour, 1};
    for (int x = 0; x < width; x += GridStep) {
        c.MoveTo(x, 0);
        c.LineTo(x, height);
    }
    for (int y = 0; y < height; y += GridStep) {
        c.MoveTo(0, y);
        c.LineTo(width, y);
    }
}

void DrawSelectionMarks(Canvas& c, const TPrintPage& page, std::uint8_t k)
{
    Canvas::Batch batch(c);
    const TRect r = PuzzleRect(page, k);
    const int l = r.left;
    const int t = r.top;
    const int rt = r.right;
    const int b = r.bottom;
    c.Pen = {clBlack, 1};
    c.Brush = {MarkColour, bsSolid};
    Dot(c, l, t, l + MarkSize, t + MarkSize);
    // The corners are given from the outside inwards, so all four dots lie inside the puzzle's
    // rectangle.
    Dot(c, l, b, l + MarkSize, b - MarkSize);
    Dot(c, rt, t, rt - MarkSize, t + MarkSize);
    Dot(c, rt, b, rt - MarkSize, b - MarkSize);
    const int m = MarkSize / 2;
    c.Pen = {MarkColour, 2};
    // Inset by half a mark, the outline passes through the middle of the dots: a left edge at 100
    // puts both at 105.
    Outline(c, l + m, t + m, rt - m, b - m);
}
