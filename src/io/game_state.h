#pragma once
// The game in progress as the program keeps it between runs: the grid, the play state, the
// backups, the undo history (with the games it replaced), the name, where it came from and the
// time played. A text of whitespace-separated words that starts "kelvaro-game 1"; each grid is
// written as the cells that differ from the grid before it, so a long history stays small.

#include "model/game.h"

#include <string>
#include <string_view>

std::string writeGameState(const Game& g);

// Reads a kept game into `g`. A text that is not one, or holds a value out of its range, gives
// false with `error` naming the word where it went wrong; `g` is then as it was.
bool readGameState(std::string_view text, Game& g, std::string& error);
