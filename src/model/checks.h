#pragma once
// The consistency and solved checks that end every move.

#include "model/game.h"

void CheckOptions(TGame& g); // sets optionsok; may set the message
// False: (col, row) is the first cell with no number and no option.
bool FindDeadCell(const TPuzzle& p, std::uint8_t& col, std::uint8_t& row);
std::uint8_t FindRowGap(const TPuzzle& p,
                        std::uint8_t& row); // largest number possible nowhere in row
std::uint8_t FindColumnGap(const TPuzzle& p, std::uint8_t& col);
void CheckSolved(TGame& g);
