/*
 * Maps cells, options and sign places to pixels of the board box, and a point back to what lies
 * under it. The hit test first narrows the point to one cell and the gap after it, then tries the
 * cell frame with its option boxes and, in gmNew mode, the two sign places. It builds its boxes
 * from the position functions used for the layout, and reads the grid size, mode, option display
 * and numbers from shared state.
 */
#include "model/board_geometry.h"

#include "model/state.h"

namespace {

// Sign places lie in the gap after a cell frame, centred across the cell.
constexpr int SignGapOffset = 57;
constexpr int SignAcrossOffset = 15;
constexpr int SignPlaceLong = 25;
constexpr int SignPlaceShort = 10;
constexpr int NumberAreaOffset = 5;

TBoardPoint Offset(TBoardPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

} // namespace

TBoardPoint CellPos(int col, int row)
{
    return {CellPitch * (col - 1) + BoardMargin, CellPitch * (row - 1) + BoardMargin};
}

TBoardPoint CellInnerPos(int col, int row)
{
    return Offset(CellPos(col, row), NumberAreaOffset, NumberAreaOffset);
}

// Three options to a row, 15 pixels apart: option 5 lies at (7 + 15, 6 + 15) = (22, 21).
TBoardPoint OptionOffset(int n) { return {7 + 15 * ((n - 1) % 3), 6 + 15 * ((n - 1) / 3)}; }

TBoardPoint OptionPos(int col, int row, int n)
{
    const TBoardPoint offset = OptionOffset(n);
    return Offset(CellPos(col, row), offset.x, offset.y);
}

TBoardPoint HorSignPos(int col, int row)
{
    return Offset(CellPos(col, row), SignGapOffset, SignAcrossOffset);
}

TBoardPoint VerSignPos(int col, int row)
{
    return Offset(CellPos(col, row), SignAcrossOffset, SignGapOffset);
}

TBoardRect MakeRect(TBoardPoint p, int width, int height)
{
    return {p.x, p.y, p.x + width, p.y + height};
}

bool PointInRect(const TBoardRect& rect, int x, int y)
{
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

int BoardPixelSize(int n) { return CellPitch * n + 5; }

bool PointToCell(int x, int y, std::uint8_t& col, std::uint8_t& row)
{
    // Mouse positions left of or above the box arrive negative while the mouse is captured;
    // as 16-bit unsigned values they lie far right or below and so miss the board.
    const int ux = static_cast<std::uint16_t>(x);
    const int uy = static_cast<std::uint16_t>(y);
    // For size 4 this is 275, where the last frame ends: 10 + 3 * 70 + 55.
    const int lastFrameEnd = CellPitch * gamesize - 5;
    if (ux >= lastFrameEnd || uy >= lastFrameEnd)
        return false;
    // The gap after a frame counts to that cell: x = 70 gives column 1 and x = 80 column 2. In the
    // margin before the first frame the division truncates towards zero, so x = 3 gives column 1
    // too.
    col = static_cast<std::uint8_t>((ux - BoardMargin) / CellPitch + 1);
    row = static_cast<std::uint8_t>((uy - BoardMargin) / CellPitch + 1);
    return true;
}

TBoardHit HitTest(int x, int y)
{
    TBoardHit hit;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    if (!PointToCell(x, y, col, row))
        return hit;
    const int ux = static_cast<std::uint16_t>(x);
    const int uy = static_cast<std::uint16_t>(y);
    const TBoardPoint p = CellPos(col, row);
    if (PointInRect(MakeRect(p, CellFrame, CellFrame), ux, uy)) {
        const bool holdsNumber = game[col][row].nr > 1;
        hit.kind = holdsNumber ? hkNumberCell : hkEmptyCell;
        if (!holdsNumber && showoptions)
            for (int n = 1; n <= gamesize; ++n) {
                const TBoardPoint offset = OptionOffset(n);
                if (PointInRect(MakeRect(Offset(p, offset.x, offset.y), OptionBoxWidth,
                                         OptionBoxHeight),
                                ux, uy)) {
                    hit.kind = hkOption;
                    hit.nr = static_cast<std::uint8_t>(n);
                    break;
                }
            }
    }
    // The places after the last column and row are never hit: they start at 70 n - 3, and
    // PointToCell has already refused everything from 70 n - 5 on.
    if (hit.kind == hkNone && gamemode == gmNew) {
        if (PointInRect(MakeRect(HorSignPos(col, row), SignPlaceShort, SignPlaceLong), ux, uy)) {
            hit.kind = hkSign;
            hit.nr = 1;
        } else if (PointInRect(MakeRect(VerSignPos(col, row), SignPlaceLong, SignPlaceShort), ux,
                               uy)) {
            hit.kind = hkSign;
            hit.nr = 2;
        }
    }
    if (hit.kind != hkNone) {
        hit.col = col;
        hit.row = row;
    }
    return hit;
}
