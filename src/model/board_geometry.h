#pragma once
// Where every element of the board lies, in pixels of the board box, and what lies under a
// point. Nothing here draws.

#include "model/types.h"

struct TBoardPoint
{
    int x = 0;
    int y = 0;
    friend bool operator==(const TBoardPoint&, const TBoardPoint&) = default;
};

// Left, top, right, bottom; right and bottom are exclusive when drawn.
struct TBoardRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const TBoardRect&, const TBoardRect&) = default;
};

inline constexpr int CellPitch = 70;
inline constexpr int BoardMargin = 10;
inline constexpr int CellFrame = 55;
inline constexpr int NumberArea = 45;
inline constexpr int OptionBoxWidth = 10;
inline constexpr int OptionBoxHeight = 13;

TBoardPoint CellPos(int col, int row);      // top-left corner of the cell frame
TBoardPoint CellInnerPos(int col, int row); // top-left corner of the number area
TBoardPoint OptionOffset(int n);            // offset of option n (1..9) from CellPos
TBoardPoint OptionPos(int col, int row, int n);
TBoardPoint HorSignPos(int col, int row); // sign place right of the cell
TBoardPoint VerSignPos(int col, int row); // sign place below the cell
TBoardRect MakeRect(TBoardPoint p, int width, int height);
bool PointInRect(const TBoardRect& rect, int x, int y); // strict on all four sides
bool PointToCell(int x, int y, std::uint8_t& col, std::uint8_t& row);
int BoardPixelSize(int n);       // 70 n + 5
TBoardHit HitTest(int x, int y); // reads gamesize, gamemode, showoptions, game
