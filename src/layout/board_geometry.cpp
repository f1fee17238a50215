#include "layout/board_geometry.h"

namespace {

// Sign places lie in the gap after a cell frame, centred across the cell.
constexpr int SignGapOffset = 57;
constexpr int SignAcrossOffset = 15;
constexpr int NumberAreaOffset = 5;

TPoint Offset(TPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

} // namespace

TPoint CellPos(int col, int row)
{
    return {CellPitch * (col - 1) + BoardMargin, CellPitch * (row - 1) + BoardMargin};
}

TPoint CellInnerPos(int col, int row)
{
    return Offset(CellPos(col, row), NumberAreaOffset, NumberAreaOffset);
}

TPoint OptionOffset(int n) { return {7 + 15 * ((n - 1) % 3), 6 + 15 * ((n - 1) / 3)}; }

TPoint OptionPos(int col, int row, int n)
{
    const TPoint offset = OptionOffset(n);
    return Offset(CellPos(col, row), offset.x, offset.y);
}

TPoint HorSignPos(int col, int row)
{
    return Offset(CellPos(col, row), SignGapOffset, SignAcrossOffset);
}

TPoint VerSignPos(int col, int row)
{
    return Offset(CellPos(col, row), SignAcrossOffset, SignGapOffset);
}

TRect MakeRect(TPoint p, int width, int height) { return {p.x, p.y, p.x + width, p.y + height}; }

bool PointInRect(const TRect& rect, int x, int y)
{
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

int BoardPixelSize(int n) { return CellPitch * n + 5; }

TRect OptionBox(int col, int row, int n)
{
    return MakeRect(OptionPos(col, row, n), OptionBoxWidth, OptionBoxHeight);
}

TRect HorSignPlace(int col, int row)
{
    return MakeRect(HorSignPos(col, row), SignPlaceShort, SignPlaceLong);
}

TRect VerSignPlace(int col, int row)
{
    return MakeRect(VerSignPos(col, row), SignPlaceLong, SignPlaceShort);
}

TRect NumberAreaRect(int col, int row)
{
    return MakeRect(CellInnerPos(col, row), NumberArea, NumberArea);
}

TRect BoardBox(int n)
{
    const int side = BoardPixelSize(n);
    return MakeRect({(SizeButtonsLeft - side) / 2, BoardBoxTop}, side, side);
}

bool PointToCell(const TPuzzle& p, int x, int y, std::uint8_t& col, std::uint8_t& row)
{
    // Mouse positions left of or above the box arrive negative while the mouse is captured;
    // as 16-bit unsigned values they lie far right or below and so miss the board.
    const int ux = static_cast<std::uint16_t>(x);
    const int uy = static_cast<std::uint16_t>(y);
    const int lastFrameEnd = CellPitch * p.gamesize - 5;
    if (ux >= lastFrameEnd || uy >= lastFrameEnd)
        return false;
    col = static_cast<std::uint8_t>((ux - BoardMargin) / CellPitch + 1);
    row = static_cast<std::uint8_t>((uy - BoardMargin) / CellPitch + 1);
    return true;
}

TBoardHit HitTest(const TGame& g, int x, int y)
{
    TBoardHit hit;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    if (!PointToCell(g, x, y, col, row))
        return hit;
    const int ux = static_cast<std::uint16_t>(x);
    const int uy = static_cast<std::uint16_t>(y);
    if (PointInRect(MakeRect(CellPos(col, row), CellFrame, CellFrame), ux, uy)) {
        const bool holdsNumber = g.game[col][row].nr > 1;
        hit.kind = holdsNumber ? hkNumberCell : hkEmptyCell;
        if (!holdsNumber && g.showoptions)
            for (int n = 1; n <= g.gamesize; ++n)
                if (PointInRect(OptionBox(col, row, n), ux, uy)) {
                    hit.kind = hkOption;
                    hit.nr = static_cast<std::uint8_t>(n);
                    break;
                }
    }
    if (hit.kind == hkNone && g.gamemode == gmNew) {
        if (PointInRect(HorSignPlace(col, row), ux, uy)) {
            hit.kind = hkSign;
            hit.nr = 1;
        } else if (PointInRect(VerSignPlace(col, row), ux, uy)) {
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
