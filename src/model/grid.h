#pragma once
// Bookkeeping of the grid: clearing it, sizing it, and keeping the free sets and options. Those
// that trace take the whole game; the rest work on the puzzle alone.

#include "model/game.h"

void clearGrid(Game& g);                   // empty N x N grid, no signs, all options
void resetFreeSets(Game& g);               // free sets from the placed numbers
void resetCellOptions(Game& g);            // empty cells' options := colFree ∩ rowFree
void calcAllOptions(Puzzle& p);            // free sets and every cell's options
void calcFreeSets(Puzzle& p);              // free sets from the placed numbers, 0 beyond the size
void initOptions(Puzzle& p);               // allNumbers; free sets and options := allNumbers
void setGameSize(Game& g, std::uint8_t n); // n in 4..9; others are refused
void initGame(Game& g);                    // clearGrid plus the play state's resets
void strikeNumber(Puzzle& p, std::uint8_t col, std::uint8_t row,
                  NumberSet s); // col, row in 1..size

// A size x size puzzle as clearGrid leaves one: every cell empty with origin Player and all
// options, no signs, every number free. size in 4..9.
Puzzle emptyPuzzle(std::uint8_t size);

// The candidates of a cell: its number, or its options when empty.
NumberSet candidates(const Puzzle& p, const Cell& cell);

// The same size, the same givens and the same signs: the same puzzle, whatever was played on it.
bool sameGivensAndSigns(const Puzzle& a, const Puzzle& b);

// True when (col, row) is a cell of the N x N grid in use.
bool inGrid(const Puzzle& p, int col, int row);
