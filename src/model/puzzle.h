#pragma once
// One puzzle as a value: the grid and its bookkeeping. Indexed from 1, as the grid is:
// game[col][row] with col, row in 1..gamesize; columns and rows above gamesize keep whatever
// they last held and nothing reads them.

#include "model/types.h"

struct TPuzzle
{
    std::uint8_t gamesize = 5; // 4..9
    TMask fullmask = 0x003E;   // numbers 1..gamesize
    TCell game[MaxGameSize + 1][MaxGameSize + 1] = {};
    TMask colfree[MaxGameSize + 1] = {}; // per column: numbers not placed yet
    TMask rowfree[MaxGameSize + 1] = {}; // per row: numbers not placed yet
};
