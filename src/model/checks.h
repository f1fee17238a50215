#pragma once
// The consistency and solved checks that end every move.

#include "model/types.h"

void CheckOptions(); // sets optionsok; may set the message
bool FindDeadCell(std::uint8_t& col,
                  std::uint8_t& row);       // false: (col, row) has no number, no option
std::uint8_t FindRowGap(std::uint8_t& row); // largest number possible nowhere in row
std::uint8_t FindColumnGap(std::uint8_t& col);
void CheckSolved();
