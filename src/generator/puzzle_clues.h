#pragma once
// The clues of a puzzle, its givens and its signs, one by one: what the generator takes away.

#include "model/puzzle.h"

#include <cstdint>
#include <vector>

struct Clue
{
    enum Kind : std::uint8_t { Given, RightSign, DownSign };
    Kind kind = Given;
    std::uint8_t col = 1; // the cell, or the left or upper cell of a sign
    std::uint8_t row = 1;

    friend bool operator==(const Clue&, const Clue&) = default;
};

// Every clue an N x N grid can have: each cell's given in reading order, then the signs to the
// right (rows in turn), then the signs below.
std::vector<Clue> allClues(std::uint8_t size);

bool hasClue(const Puzzle& puzzle, const Clue& clue);
// Takes the clue away: the cell empty with origin Origin::Player, or the sign none. Free sets and
// options are not touched.
void removeClue(Puzzle& puzzle, const Clue& clue);
// Puts the clue back as `solution` has it: the cell's number as a given, or the sign.
void restoreClue(Puzzle& puzzle, const Puzzle& solution, const Clue& clue);

// The givens and signs of `puzzle` as a freshly entered puzzle: the givens with origin
// Origin::Given, every other cell empty with origin Origin::Player and the options its row and
// column leave, exact free sets. Other numbers and the player's deletions of options are left out.
Puzzle freshPuzzle(const Puzzle& puzzle);

// The sign between two neighbours that their numbers call for, from the first one's side.
Sign signBetween(NumberSet first, NumberSet second);
