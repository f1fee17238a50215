#pragma once
// What holds of every game the program makes, whatever the player did and whatever a damaged
// puzzle file brought in (a number twice in a line, a filled cell with options). Whoever takes a
// game from outside (the kept game, a test's fixture) checks it here before trusting it.

#include "model/game.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Names and paths beyond these are no file's and no puzzle's: a reader refuses them.
inline constexpr std::size_t MaxNameBytes = 4096;
inline constexpr std::size_t MaxPathBytes = 4096;
// A hundred years: more than anyone plays.
inline constexpr std::int64_t MaxPlayedMs = std::int64_t(100) * 366 * 24 * 3600 * 1000;

// The first fault of the puzzle in words ("options beyond the size in C4"), or an empty string:
// the size and the numbers of the size; every cell in use empty or holding one of them, its
// options among them, its signs inside the grid; every free set among them and holding every
// number that its line does not hold.
std::string unsoundPuzzle(const Puzzle& p);

// The same for a whole game without its history: its puzzle and the grid as saved, the mode,
// the cursor on the grid (or none), in mode play the backups within the size, the place inside
// the collection, the time played, and the name and paths within their bounds.
std::string unsoundGame(const Game& g);
