/*
 * Draws puzzles, the preview's grid and the selection marks on a canvas. Inside a puzzle,
 * positions come from the board geometry in board pixels; drawPuzzle scales and rounds them and
 * adds the puzzle's top left corner, so the same code serves preview and paper. The public
 * functions hold a Canvas::Batch while they draw and set the pen, brush and font they need without
 * restoring the old ones.
 */
#include "print/puzzle_drawing.h"

#include "layout/board_geometry.h"
#include "model/numbers.h"
#include "platform/canvas.h"

#include <algorithm>
#include <string>

namespace {

constexpr Colour PrintedGivenColour = Colours::Blue;
constexpr Colour PrintedOptionColour = Colours::Grey;
constexpr Colour PreviewGridColour = 0xFFE0E0;
constexpr Colour SelectionMarkColour = Colours::Blue;
constexpr int GridStep = 20;
constexpr int MarkSize = 10;

// An outline from the top left down, right, up and back.
void outline(Canvas& c, int left, int top, int right, int bottom)
{
    // The first point is repeated to close the frame; a last point left out by the pen does no
    // harm, since the line began there.
    c.polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// The classic ellipse takes its box corners in any order.
void dot(Canvas& c, int x0, int y0, int x1, int y1)
{
    c.ellipse(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

// A sign: two strokes meeting at `b`. The caller puts `end` a pixel beyond the second arm,
// because a one-pixel line leaves out its last point.
void angle(Canvas& c, Point a, Point b, Point end) { c.polyline({a, b, end}); }

} // namespace

void drawPuzzle(Canvas& c, const PrintPage& page, std::uint8_t k, float f, bool withOptions)
{
    if (k < 1 || k > page.entryCount)
        return;
    const PageEntry& entry = page.entries[k];
    // Two different indices: entries are found by k, puzzles by the slot that the entry names.
    const PagePuzzle& puzzle = page.puzzles[entry.slot];
    const int N = puzzle.size;
    if (N == 0)
        return;
    Canvas::Batch batch(c);
    const int B = boardPixelSize(N);
    const float s = f * page.scale; // device pixels per board pixel

    c.font.name = "arial";
    c.font.style = 0;
    c.brush.style = BrushStyle::Clear;
    // Adding 0.8 before cutting off rounds up from a fraction of about 0.2: f = 0.5 gives 1, 4.1
    // gives 4 and 4.3 gives 5. The width follows f and not s, so it stays the same at any page
    // scale.
    c.pen = {Colours::Black, int(double(f) + 0.8)};

    // The entry holds the puzzle's centre in page units. With x = 400, f = 0.5 and a scaled side
    // of 150, left is 200 - 75 = 125.
    const int left = roundHalfEven(entry.x * double(f) - B * double(s) / 2);
    const int top = roundHalfEven(entry.y * double(f) - B * double(s) / 2);
    const int side = roundHalfEven(B * double(s));
    outline(c, left, top, left + side, top + side);

    const int cellsize = roundHalfEven(45 * double(s));
    const int signsize = roundHalfEven(10 * double(s));
    // Rounds an offset before left or top is added, so a puzzle's inner spacing is the same
    // wherever it lies on the page.
    const auto at = [s](double boardPixels) { return roundHalfEven(boardPixels * double(s)); };

    for (int j = 1; j <= N; ++j) {
        for (int i = 1; i <= N; ++i) {
            const Cell& cell = puzzle.cells[i][j];
            // Set again for each cell, because the options below change it, and before the digit
            // is measured, because the centring depends on it. At s = 1 it is 29.7, rounded to 30.
            c.font.height = roundHalfEven(45 * double(s) * 0.66);

            const Point inner = cellInnerPos(i, j);
            const int cx = left + at(inner.x);
            const int cy = top + at(inner.y);
            outline(c, cx, cy, cx + cellsize, cy + cellsize);

            if (cell.holdsNumber()) {
                const std::string digit = std::to_string(highestNumber(cell.number));
                const int dx = (cellsize - c.textWidth(digit)) / 2;
                const int dy = (cellsize - c.textHeight(digit)) / 2;
                c.font.colour = cell.origin == Origin::Given ? PrintedGivenColour : Colours::Black;
                c.textOut(cx + dx, cy + dy, digit);
            }

            if (withOptions) {
                c.font.height = roundHalfEven(13 * double(s));
                c.font.colour = PrintedOptionColour;
                for (int n = 1; n <= N; ++n) {
                    // The options are a bit set with one bit for each number.
                    if (!(cell.options & numberBit(n)))
                        continue;
                    const Point o = optionPos(i, j, n);
                    c.textOut(left + at(o.x + 3), top + at(o.y + 1), std::to_string(n));
                }
            }

            if (cell.rightSign != Sign::None) {
                const Point h = rightSignPos(i, j);
                const int X0 = left + at(h.x);
                const int X1 = X0 + signsize;
                // The sign's box is one signsize wide and two high, with its tip at the middle
                // height Ym.
                const int Y0 = top + at(h.y + 2);
                const int Ym = Y0 + signsize;
                const int Y1 = Ym + signsize;
                // Less has its tip on the left, the other sign on the right. The end point lies
                // one pixel further along the second arm, so its x grows for Less and shrinks for
                // the other.
                if (cell.rightSign == Sign::Less)
                    angle(c, {X1, Y0}, {X0, Ym}, {X1 + 1, Y1 + 1});
                else
                    angle(c, {X0, Y0}, {X1, Ym}, {X0 - 1, Y1 + 1});
            }

            if (cell.belowSign != Sign::None) {
                const Point v = belowSignPos(i, j);
                const int X0 = left + at(v.x + 2);
                const int Xm = X0 + signsize;
                const int X1 = Xm + signsize;
                const int Y0 = top + at(v.y);
                const int Y1 = Y0 + signsize;
                // The same sign turned upright: Less has its tip at the top, towards this cell,
                // the other at the bottom. The second arm of the other runs upwards, hence Y0 - 1.
                if (cell.belowSign == Sign::Less)
                    angle(c, {X0, Y1}, {Xm, Y0}, {X1 + 1, Y1 + 1});
                else
                    angle(c, {X0, Y0}, {Xm, Y1}, {X1 + 1, Y0 - 1});
            }
        }
    }
}

void drawPageGrid(Canvas& c)
{
    Canvas::Batch batch(c);
    const int width = c.width();
    const int height = c.height();
    c.brush = {Colours::White, BrushStyle::Solid};
    c.fillRect({0, 0, width, height});
    c.pen = {PreviewGridColour, 1};
    // A width of 50 gets lines at 0, 20 and 40; the far edge gets none of its own.
    for (int x = 0; x < width; x += GridStep) {
        c.moveTo(x, 0);
        c.lineTo(x, height);
    }
    for (int y = 0; y < height; y += GridStep) {
        c.moveTo(0, y);
        c.lineTo(width, y);
    }
}

void drawSelectionMarks(Canvas& c, const PrintPage& page, std::uint8_t k)
{
    Canvas::Batch batch(c);
    const Rect r = puzzleRect(page, k);
    const int l = r.left;
    const int t = r.top;
    const int rt = r.right;
    const int b = r.bottom;
    c.pen = {Colours::Black, 1};
    c.brush = {SelectionMarkColour, BrushStyle::Solid};
    // Each dot is given from its corner inwards, so the boxes at the right or bottom come reversed
    // and dot() puts them in order.
    dot(c, l, t, l + MarkSize, t + MarkSize);
    dot(c, l, b, l + MarkSize, b - MarkSize);
    dot(c, rt, t, rt - MarkSize, t + MarkSize);
    dot(c, rt, b, rt - MarkSize, b - MarkSize);
    // Half a mark inwards, the frame runs through the middle of the four dots.
    const int m = MarkSize / 2;
    c.pen = {SelectionMarkColour, 2};
    outline(c, l + m, t + m, rt - m, b - m);
}
