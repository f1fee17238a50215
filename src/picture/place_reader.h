#pragma once
// What one cell and one sign place of a straightened grid show.

#include "model/types.h"
#include "picture/board_picture.h"

struct CellRead
{
    int digit = 0;         // 0 for an empty cell
    double confidence = 0; // 0..1
};

// The digit in the cell at col, row (0-based), or none: small digits (a program's options) and
// specks are no given.
CellRead readCell(const BoardPicture& board, int col, int row);

struct SignRead
{
    Sign sign = Sign::None; // from the first cell's side: Less when it holds the smaller number
    double confidence = 0;
};

// The sign between the cell at col, row (0-based) and its neighbour to the right (`across`)
// or below: a chevron, a triangle or a glyph, its point towards the smaller number.
SignRead readSign(const BoardPicture& board, int col, int row, bool across);
