#pragma once
// The player's stack of saved play states ("save" and "reload").

#include "model/game.h"

#include <cstdint>

void saveBackup(Game& g);
void restoreBackup(Game& g);

// The first number placed after a backup, as the backup keeps it: the column in bits 12..15,
// the row in bits 8..11, the number in bits 0..7; 0 for none.
struct Move
{
    int col = 0;
    int row = 0;
    int number = 0;
};
std::uint16_t packMove(const Move& move);
Move unpackMove(std::uint16_t packed);
