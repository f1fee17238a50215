#pragma once
// What the fuzz targets check their findings with. A broken check aborts, so that libFuzzer
// keeps the input that broke it.

#include "puzzle_compare.h"

#include "model/puzzle.h"

#include <string>

// Aborts with `target: what` on standard error unless `holds`.
void require(bool holds, const char* target, const std::string& what);

// A 9 x 9 puzzle that no reader makes, for telling that a refused input changed nothing.
Puzzle untouchedPuzzle();

// What a text reader gives: a freshly entered puzzle. The size 4..9, every number a given and
// none twice in a line, every empty cell with the options its row and column allow, no sign
// that points out of the grid. Empty when it is one, else what is wrong.
std::string freshlyEnteredFault(const Puzzle& p);

// A reader's message: one line, not empty.
bool isOneLine(const std::string& error);
