#pragma once
// The monkey's own record of the game, kept apart from the program's: what it saw before and
// after every step of the undo history, so that undo must give back exactly the game before a
// step and redo the one after; whether each game's bookkeeping is the program's own (no damaged
// file brought in); and the grid saved at each backup level.

#include "model/game.h"

#include <cstddef>
#include <string>
#include <vector>

struct SeenGame
{
    Game game;        // without its history and pending changes
    bool kept = true; // free sets and options are the program's own bookkeeping
    std::vector<Puzzle> saved = std::vector<Puzzle>(MaxBackups + 1); // by backup level
};

// The game as the monkey sees it now.
SeenGame seen(const Game& g, bool kept, const std::vector<Puzzle>& saved);

struct SeenStep
{
    SeenGame before;
    SeenGame after;
    bool replacedGame = false;
};

class GameRecord
{
public:
    // A step the program just made from `before` to `after`, the `done` steps before it kept; at
    // the program's cap the oldest goes.
    void made(SeenGame before, SeenGame after, bool replacedGame, std::size_t done);
    // The steps as the monkey saw them made, oldest first, as the program's history holds them.
    SeenStep& step(std::size_t index) { return steps_.at(index); }
    std::size_t size() const { return steps_.size(); }

private:
    std::vector<SeenStep> steps_;
};

// How `is` differs from what the monkey saw in `was`, in words; empty when it does not. A step
// of the grid gives back the grid; a step that replaced the game the whole game.
std::string differenceOf(const Game& was, const Game& is, bool wholeGame);

// How a game started again from the kept game differs from the game that was kept: the whole
// game and its undo history.
std::string keptDifference(const Game& was, const Game& is);
