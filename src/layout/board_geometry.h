#pragma once
// Where every element of the board lies, in pixels of the board box, where the box lies in the
// main window, and what lies under a point. Nothing here draws.

#include "base/geometry.h"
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

Point cellPos(int col, int row);      // top-left corner of the cell frame
Point cellInnerPos(int col, int row); // top-left corner of the number area
Point optionOffset(int n);            // offset of option n (1..9) from cellPos
Point optionPos(int col, int row, int n);
Point rightSignPos(int col, int row); // sign place right of the cell
Point belowSignPos(int col, int row); // sign place below the cell
Rect makeRect(Point p, int width, int height);
bool pointInRect(const Rect& rect, int x, int y); // strict on all four sides
bool pointToCell(const Puzzle& p, int x, int y, std::uint8_t& col, std::uint8_t& row);
int boardPixelSize(int n); // 70 n + 5
// Reads the size, the mode, whether the options are shown, and the numbers of the grid.
BoardHit hitTest(const Game& g, int x, int y);

// The boxes that are drawn and hit: an option's, the sign places right of and below a cell, and
// a cell's number area.
Rect optionBox(int col, int row, int n);
Rect rightSignPlace(int col, int row);
Rect belowSignPlace(int col, int row);
Rect numberAreaRect(int col, int row);

// The board box of an n x n grid in main window coordinates.
Rect boardBoxOf(int n);
