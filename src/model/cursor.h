#pragma once
// The board cursor: the cell that typed digits go to. cursorRow 0 means no cursor.

#include "model/game.h"

void hideCursor(Game& g);                   // the band goes, and the cursor with it
void moveCursor(Game& g, int col, int row); // col, row in 1..size
