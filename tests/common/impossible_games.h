#pragma once
// Games that no action of the program makes, each a sound game changed in one place: what a
// reader of kept games must refuse.

#include "model/game.h"

#include <span>

// A sound 6 x 6 game with something in every part that the changes touch: numbers placed, a
// backup, a name, a place in a collection, the grid as saved, and an undo history.
Game soundKeptGame();

struct ImpossibleGame
{
    const char* what;
    void (*change)(Game&); // changes soundKeptGame() in one place
};
std::span<const ImpossibleGame> impossibleGames();
