#pragma once
// One puzzle as a value: the grid and its bookkeeping. Indexed from 1, as the grid is:
// cells[col][row] with col, row in 1..size; columns and rows above size keep whatever they last
// held and nothing reads them.

#include "model/types.h"

struct Puzzle
{
    std::uint8_t size = 5;         // 4..9
    NumberSet allNumbers = 0x003E; // numbers 1..size
    Cell cells[MaxGameSize + 1][MaxGameSize + 1] = {};
    NumberSet colFree[MaxGameSize + 1] = {}; // per column: numbers not placed yet
    NumberSet rowFree[MaxGameSize + 1] = {}; // per row: numbers not placed yet
};
