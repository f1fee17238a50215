#pragma once
// Where every element of the board lies, in pixels of the board box, where the box lies in the
// main window, and what lies under a point. Nothing here draws.

#include "layout/geometry.h"
#include "model/game.h"

inline constexpr int CellPitch = 70;
inline constexpr int BoardMargin = 10;
inline constexpr int CellFrame = 55;
inline constexpr int NumberArea = 45;
inline constexpr int OptionBoxWidth = 10;
inline constexpr int OptionBoxHeight = 13;
// A sign place is long across the cell it belongs to and short along the gap.
inline constexpr int SignPlaceLong = 25;
inline constexpr int SignPlaceShort = 10;

// The board box in the main window: its top never moves; it is centred in the strip left of
// the size buttons.
inline constexpr int BoardBoxTop = 64;
inline constexpr int SizeButtonsLeft = 688;

TPoint CellPos(int col, int row);      // top-left corner of the cell frame
TPoint CellInnerPos(int col, int row); // top-left corner of the number area
TPoint OptionOffset(int n);            // offset of option n (1..9) from CellPos
TPoint OptionPos(int col, int row, int n);
TPoint HorSignPos(int col, int row); // sign place right of the cell
TPoint VerSignPos(int col, int row); // sign place below the cell
TRect MakeRect(TPoint p, int width, int height);
bool PointInRect(const TRect& rect, int x, int y); // strict on all four sides
bool PointToCell(const TPuzzle& p, int x, int y, std::uint8_t& col, std::uint8_t& row);
int BoardPixelSize(int n); // 70 n + 5
// Reads gamesize, gamemode, showoptions and the numbers of the grid.
TBoardHit HitTest(const TGame& g, int x, int y);

// The boxes that are drawn and hit: an option's, the sign places right of and below a cell, and
// a cell's number area.
TRect OptionBox(int col, int row, int n);
TRect HorSignPlace(int col, int row);
TRect VerSignPlace(int col, int row);
TRect NumberAreaRect(int col, int row);

// The board box of an n x n grid in main window coordinates.
TRect BoardBox(int n);
