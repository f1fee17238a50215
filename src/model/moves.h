#pragma once
// The player's moves on the grid. Each ends with the consistency check.

#include "model/types.h"

#include <string>

std::string CellName(std::uint8_t col, std::uint8_t row);   // row letter + column digit: "C4"

bool AddNumber(std::uint8_t col, std::uint8_t row, std::uint8_t n);
void RemoveNumber(std::uint8_t col, std::uint8_t row);      // the cell holds a number
void DeleteOption();                                        // the option under `hover`
void SetHorSign(std::uint8_t col, std::uint8_t row, std::uint8_t s);   // col < gamesize
void SetVerSign(std::uint8_t col, std::uint8_t row, std::uint8_t s);   // row < gamesize
void ResetToLastPlayerMove();                               // takes back the solver's numbers
void RemovePlayerNumbers();                                 // takes back all but the givens
