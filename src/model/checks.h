#pragma once
// The consistency and solved checks that end every move.

#include "model/game.h"

void checkOptions(Game& g); // sets optionsOk; may set the message
// False: (col, row) is the first cell with no number and no option.
bool findDeadCell(const Puzzle& p, std::uint8_t& col, std::uint8_t& row);
std::uint8_t findRowGap(const Puzzle& p,
                        std::uint8_t& row); // largest number possible nowhere in row
std::uint8_t findColumnGap(const Puzzle& p, std::uint8_t& col);
void checkSolved(Game& g);
// Every cell holds a number, no number twice in a line, and every sign holds.
bool gridSolved(const Puzzle& p);
// Every cell of the grid in use holds a number, right or wrong.
bool gridFull(const Puzzle& p);
// No number and no sign: nothing entered.
bool gridBlank(const Puzzle& p);

// "recalc. options.": every empty cell gets back the options its row and column allow, then
// the check; "options recalculated" when it finds nothing.
void recalcOptions(Game& g);
