#pragma once
// Clicks and keys on the board: which move of the model each stands for. The moves decide
// themselves whether they are allowed.

#include "base/input_codes.h"
#include "model/game.h"

// Acts, by mode, on the board element `hit` that the face found under the mouse.
void clickOnBoard(Game& g, const BoardHit& hit, MouseButton button);
// A key code: cursor moves, Delete, Enter, Escape.
void keyDownOnBoard(Game& g, int key);
// A typed character: the digits 1..9 go into the cursor cell.
void keyPressOnBoard(Game& g, char ch);

// The cursor to the next empty cell in reading order, wrapping round; stays without one.
void cursorToNextEmpty(Game& g);
