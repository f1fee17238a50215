#pragma once
// The player's moves on the grid. All but the sign setters end with the consistency check.

#include "model/game.h"

// Places n when it is an option of the empty cell (col, row); true when placed.
bool addNumber(Game& g, std::uint8_t col, std::uint8_t row, std::uint8_t n);
void removeNumber(Game& g, std::uint8_t col, std::uint8_t row); // the cell holds a number
void deleteOption(Game& g, const BoardHit& hit); // the option hit; a cell off the grid does nothing
// Stores s, or the sign the two cells' candidates allow instead; the last column (row) gets none.
void setRightSign(Puzzle& p, std::uint8_t col, std::uint8_t row, Sign s);
void setBelowSign(Puzzle& p, std::uint8_t col, std::uint8_t row, Sign s);
// Mode new: the sign right of (or below) the cell goes on to the next one of none, "<", ">" that
// the two cells allow, as setRightSign and setBelowSign store it.
void cycleSign(Game& g, std::uint8_t col, std::uint8_t row, bool right);
void resetToLastPlayerMove(Game& g); // takes back the solver's numbers
void removePlayerNumbers(Game& g);   // takes back all but the givens
