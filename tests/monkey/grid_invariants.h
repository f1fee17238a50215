#pragma once
// What holds of a game after every event, whatever the player did.

#include "model/game.h"

#include <string>

// The first of these that does not hold, in words, or an empty string when all hold:
// - what the program's readers hold every game to (unsoundGame);
// - the counts and levels in their ranges, and the cursor on the grid;
// - while the free sets and options are the program's own bookkeeping (`kept`; a damaged file
//   may bring others in, and a number twice in a line): no number twice in a line, the free set
//   of each row and column exactly the numbers not placed in it, and every option of an empty
//   cell in both free sets.
std::string brokenInvariant(const Game& g, bool kept);

// How the grid after a reload of the backups differs from the grid that was saved at that level:
// every cell's number and options, and the free sets. Empty when it is exactly as saved. Holds
// while the bookkeeping is the program's own.
std::string brokenReload(const Puzzle& saved, const Puzzle& reloaded);

// Whether the grid is as a new size or "clear" in mode new leaves it: no number, and every
// option and free set all the numbers. From here on the bookkeeping is the program's own.
bool isFreshGrid(const Game& g);
