#pragma once
// Mouse and keys on the board: which move of the model a mouse action or a key stands for.
// The moves decide themselves whether they are allowed.

#include "model/game.h"
#include "platform/input.h"

class BoardPainter;

// Records the element under (x, y) in `hover` and moves the red frame of the option under
// the mouse. x, y are board box coordinates, negative while the mouse is captured outside.
void mouseMoveOnBoard(Game& g, BoardPainter& board, int x, int y);
// Acts, by mode, on the element found at the last mouse move.
void mouseDownOnBoard(Game& g, MouseButton button);
// A key code of the main window: cursor moves, Delete, Enter, Escape.
void keyDownOnBoard(Game& g, int key);
// A typed character: the digits 1..9 go into the cursor cell.
void keyPressOnBoard(Game& g, char ch);

// The red frame of the option under the mouse: drawn if the option is there, wiped if the
// cell is still empty.
void markOption(const Game& g, BoardPainter& board, const BoardHit& hit);
void unmarkOption(const Game& g, BoardPainter& board, const BoardHit& hit);
// The cursor to the next empty cell in reading order, wrapping round; stays without one.
void cursorToNextEmpty(Game& g);
