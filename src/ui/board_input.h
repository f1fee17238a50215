#pragma once
// Mouse and keys on the board: which move of the model a mouse action or a key stands for.
// The moves decide themselves whether they are allowed.

#include "model/game.h"
#include "platform/input.h"

class BoardPainter;

// Records the element under (x, y) in `hover` and moves the red frame of the option under
// the mouse. x, y are board box coordinates, negative while the mouse is captured outside.
void BoardMouseMove(TGame& g, BoardPainter& board, int x, int y);
// Acts, by mode, on the element found at the last mouse move.
void BoardMouseDown(TGame& g, BoardPainter& board, TMouseButton button);
// A key code of the main window: cursor moves, Delete, Enter, Escape.
void BoardKeyDown(TGame& g, BoardPainter& board, int key);
// A typed character: the digits 1..9 go into the cursor cell.
void BoardKeyPress(TGame& g, char ch);

void MarkOption(const TGame& g, BoardPainter& board,
                const TBoardHit& hit); // if the option is present
void UnmarkOption(const TGame& g, BoardPainter& board,
                  const TBoardHit& hit); // if the cell is still empty
// The cursor to the next empty cell in reading order, wrapping round; stays without one.
void CursorToNextEmpty(TGame& g);
