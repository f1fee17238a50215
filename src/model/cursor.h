#pragma once
// The board cursor: the cell that typed digits go to. cursorrow 0 means no cursor.

#include "model/game.h"

void ShowCursor(TGame& g);                   // draws the band when a cursor exists
void HideCursor(TGame& g);                   // erases the band and removes the cursor
void MoveCursor(TGame& g, int col, int row); // col, row in 1..gamesize
