#pragma once
// The player's moves on the grid. All but the sign setters end with the consistency check.

#include "model/game.h"

#include <string>

std::string CellName(std::uint8_t col, std::uint8_t row); // row letter + column digit: "C4"

// Places n when it is an option of the empty cell (col, row); true when placed.
bool AddNumber(TGame& g, std::uint8_t col, std::uint8_t row, std::uint8_t n);
void RemoveNumber(TGame& g, std::uint8_t col, std::uint8_t row); // the cell holds a number
void DeleteOption(TGame& g); // the option under `hover`; a cell off the grid does nothing
// Stores s, or the sign the two cells' candidates allow instead; the last column (row) gets none.
void SetHorSign(TPuzzle& p, std::uint8_t col, std::uint8_t row, std::uint8_t s);
void SetVerSign(TPuzzle& p, std::uint8_t col, std::uint8_t row, std::uint8_t s);
void ResetToLastPlayerMove(TGame& g); // takes back the solver's numbers
void RemovePlayerNumbers(TGame& g);   // takes back all but the givens
