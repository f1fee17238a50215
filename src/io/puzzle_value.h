#pragma once
// Puzzles built as values, outside the live game: what a text or a file turns into before the
// program takes it over.

#include "model/puzzle.h"

#include <optional>
#include <string>

// A number placed twice in a row or a column; the cell is the later one in reading order.
struct Repeat
{
    int col = 0;
    int row = 0;
    int number = 0;
    bool inRow = true; // else in its column
};
std::optional<Repeat> findRepeat(const Puzzle& puzzle);
// Where the repeat is, as messages name lines: "row B" or "column 3".
std::string repeatLine(const Repeat& repeat);

// The given number of a cell, 0 for an empty cell or a number that is not a given.
int givenNumber(const Cell& cell);

// The relation of (col, row) to its neighbour one step (dcol, drow) away, of the four
// directions: Sign::Greater when the cell must be larger. The neighbour must be in the grid.
Sign signTowards(const Puzzle& puzzle, int col, int row, int dcol, int drow);
// Sets that relation; the sign is stored in whichever of the two cells holds it.
void setSignTowards(Puzzle& puzzle, int col, int row, int dcol, int drow, Sign sign);
