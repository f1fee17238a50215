#pragma once
// The game in progress as the program keeps it between runs: the grid, the play state, the
// backups, the undo history (with the games it replaced), the name, where it came from and the
// time played. A text of whitespace-separated words that starts "kelvaro-game 1"; each grid is
// written as the cells that differ from the grid before it, so a long history stays small.

#include "io/kept_bounds.h"
#include "model/game.h"

#include <string>
#include <string_view>

// At most `limit` bytes: beyond it the oldest undo steps are left out, then the newest that redo
// would take.
std::string writeGameState(const Game& g, std::size_t limit = MaxKeptFileBytes);

// Reads a kept game into `g`. A text that is not one, or holds a value out of its range, gives
// false with `error` naming the word where it went wrong; `g` is then as it was.
bool readGameState(std::string_view text, Game& g, std::string& error);
