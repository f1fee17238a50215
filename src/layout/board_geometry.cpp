/*
 * Places the cells, options and signs of a board in pixels, and finds what lies under a point.
 * Columns, rows and options count from 1. hitTest reverses the placing in two steps: pointToCell
 * divides by the pitch to find the cell, then the same rectangles that the placing functions give
 * decide which part of it was hit.
 */
#include "layout/board_geometry.h"

namespace {

// Sign places lie in the gap after a cell frame, centred across the cell.
constexpr int SignGapOffset = 57;
constexpr int SignAcrossOffset = 15;
constexpr int NumberAreaOffset = 5;

Point offset(Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

} // namespace

Point cellPos(int col, int row)
{
    return {CellPitch * (col - 1) + BoardMargin, CellPitch * (row - 1) + BoardMargin};
}

Point cellInnerPos(int col, int row)
{
    return offset(cellPos(col, row), NumberAreaOffset, NumberAreaOffset);
}

// Three options to a row: n = 5 has column 4 % 3 = 1 and row 4 / 3 = 1, so it lies at (22, 21)
// from the cell's corner.
Point optionOffset(int n) { return {7 + 15 * ((n - 1) % 3), 6 + 15 * ((n - 1) / 3)}; }

Point optionPos(int col, int row, int n)
{
    const Point shift = optionOffset(n);
    return offset(cellPos(col, row), shift.x, shift.y);
}

Point rightSignPos(int col, int row)
{
    return offset(cellPos(col, row), SignGapOffset, SignAcrossOffset);
}

// The place of a right sign with the two offsets swapped; belowSignPlace swaps width and height to
// match.
Point belowSignPos(int col, int row)
{
    return offset(cellPos(col, row), SignAcrossOffset, SignGapOffset);
}

Rect makeRect(Point p, int width, int height) { return {p.x, p.y, p.x + width, p.y + height}; }

bool pointInRect(const Rect& rect, int x, int y)
{
    // All four edges are outside: a rectangle from 0 to 10 holds 1 to 9.
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

int boardPixelSize(int n) { return CellPitch * n + 5; }

Rect optionBox(int col, int row, int n)
{
    return makeRect(optionPos(col, row, n), OptionBoxWidth, OptionBoxHeight);
}

Rect rightSignPlace(int col, int row)
{
    return makeRect(rightSignPos(col, row), SignPlaceShort, SignPlaceLong);
}

Rect belowSignPlace(int col, int row)
{
    return makeRect(belowSignPos(col, row), SignPlaceLong, SignPlaceShort);
}

Rect numberAreaRect(int col, int row)
{
    return makeRect(cellInnerPos(col, row), NumberArea, NumberArea);
}

Rect boardBoxOf(int n)
{
    const int side = boardPixelSize(n);
    // Centred between the left edge and the size buttons.
    return makeRect({(SizeButtonsLeft - side) / 2, BoardBoxTop}, side, side);
}

bool pointToCell(const Puzzle& p, int x, int y, std::uint8_t& col, std::uint8_t& row)
{
    // Mouse positions left of or above the box arrive negative while the mouse is captured;
    // as 16-bit unsigned values they lie far right or below and so miss the board.
    const int ux = static_cast<std::uint16_t>(x);
    const int uy = static_cast<std::uint16_t>(y);
    const int lastFrameEnd = CellPitch * p.size - 5;
    // `col` and `row` are left untouched on a miss. A position of -1 has become 65535 and ends
    // here.
    if (ux >= lastFrameEnd || uy >= lastFrameEnd)
        return false;
    // A point in the gap after a cell still gets that cell, which is how hitTest finds the signs
    // there.
    col = static_cast<std::uint8_t>((ux - BoardMargin) / CellPitch + 1);
    row = static_cast<std::uint8_t>((uy - BoardMargin) / CellPitch + 1);
    return true;
}

BoardHit hitTest(const Game& g, int x, int y)
{
    BoardHit hit;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    if (!pointToCell(g.puzzle, x, y, col, row))
        return hit;
    // The same 16-bit values that pointToCell used, so that both judge the same point.
    const int ux = static_cast<std::uint16_t>(x);
    const int uy = static_cast<std::uint16_t>(y);
    if (pointInRect(makeRect(cellPos(col, row), CellFrame, CellFrame), ux, uy)) {
        const bool holdsNumber = g.puzzle.cells[col][row].holdsNumber();
        hit.kind = holdsNumber ? HitKind::NumberCell : HitKind::EmptyCell;
        // A point between the option boxes stays an EmptyCell hit.
        if (!holdsNumber && g.play.showOptions)
            for (int n = 1; n <= g.puzzle.size; ++n)
                if (pointInRect(optionBox(col, row, n), ux, uy)) {
                    hit.kind = HitKind::Option;
                    hit.option = static_cast<std::uint8_t>(n);
                    break;
                }
    }
    // Signs can be hit only in this mode, and only where the cell's frame was not.
    if (hit.kind == HitKind::None && g.play.mode == GameMode::New) {
        if (pointInRect(rightSignPlace(col, row), ux, uy))
            hit.kind = HitKind::RightSign;
        else if (pointInRect(belowSignPlace(col, row), ux, uy))
            hit.kind = HitKind::BelowSign;
    }
    // On a miss `col` and `row` keep their defaults, so `kind` must be looked at first.
    if (hit.kind != HitKind::None) {
        hit.col = col;
        hit.row = row;
    }
    return hit;
}
