#pragma once
// Bookkeeping of the grid: clearing it, sizing it, and keeping the free sets and options.

#include "model/types.h"

void cleargame();                 // empty N x N grid, no signs, all options
void ResetColRowOptions();        // free sets from the placed numbers
void ResetFieldOptions();         // empty cells' options := colfree ∩ rowfree
void CalcAllOptions();            // free sets and every cell's options
void InitOptions();               // fullmask; free sets and options := fullmask
void SetGameSize(std::uint8_t n); // n in 4..9 (others are refused); sizes the board
void InitGame();                  // cleargame plus the play state's resets
void StrikeNumber(std::uint8_t col, std::uint8_t row, TMask s); // col, row in 1..gamesize

// The candidates of a cell: its number, or its options when empty.
TMask Candidates(const TCell& cell);

// True when (col, row) is a cell of the N x N grid in use.
bool InGrid(int col, int row);
