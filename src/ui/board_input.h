#pragma once
// Mouse and keys on the board: which move of the model a mouse action or a key stands for.
// The moves decide themselves whether they are allowed.

#include "model/types.h"
#include "platform/input.h"

class BoardPainter;

// Records the element under (x, y) in `hover` and moves the red frame of the option under
// the mouse. x, y are board box coordinates, negative while the mouse is captured outside.
void BoardMouseMove(BoardPainter& board, int x, int y);
// Acts, by mode, on the element found at the last mouse move.
void BoardMouseDown(BoardPainter& board, TMouseButton button);
// A key code of the main window: cursor moves, Delete, Enter, Escape.
void BoardKeyDown(BoardPainter& board, int key);
// A typed character: the digits 1..9 go into the cursor cell.
void BoardKeyPress(char ch);

void MarkOption(BoardPainter& board, const TBoardHit& hit);   // if the option is present
void UnmarkOption(BoardPainter& board, const TBoardHit& hit); // if the cell is still empty
// The cursor to the next empty cell in reading order, wrapping round; stays without one.
void CursorToNextEmpty();
