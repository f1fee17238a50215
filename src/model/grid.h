#pragma once
// Bookkeeping of the grid: clearing it, sizing it, and keeping the free sets and options. Those
// that trace or reach the board take the whole game; the rest work on the puzzle alone.

#include "model/game.h"

void cleargame(TGame& g);                   // empty N x N grid, no signs, all options
void ResetColRowOptions(TGame& g);          // free sets from the placed numbers
void ResetFieldOptions(TGame& g);           // empty cells' options := colfree ∩ rowfree
void CalcAllOptions(TPuzzle& p);            // free sets and every cell's options
void CalcFreeSets(TPuzzle& p);              // free sets from the placed numbers, 0 beyond the size
void InitOptions(TPuzzle& p);               // fullmask; free sets and options := fullmask
void SetGameSize(TGame& g, std::uint8_t n); // n in 4..9 (others are refused); sizes the board
void InitGame(TGame& g);                    // cleargame plus the play state's resets
void StrikeNumber(TPuzzle& p, std::uint8_t col, std::uint8_t row,
                  TMask s); // col, row in 1..gamesize

// A size x size puzzle as cleargame leaves one: every cell empty with origin ogPlayer and all
// options, no signs, every number free. size in 4..9.
TPuzzle EmptyPuzzle(std::uint8_t size);

// The candidates of a cell: its number, or its options when empty.
TMask Candidates(const TPuzzle& p, const TCell& cell);

// True when (col, row) is a cell of the N x N grid in use.
bool InGrid(const TPuzzle& p, int col, int row);
