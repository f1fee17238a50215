#pragma once
// The clues of a puzzle, its givens and its signs, one by one: what the generator takes away.

#include "model/puzzle.h"

#include <cstdint>
#include <vector>

struct TClue
{
    enum Kind : std::uint8_t { Given, RightSign, DownSign };
    Kind kind = Given;
    std::uint8_t col = 1; // the cell, or the left or upper cell of a sign
    std::uint8_t row = 1;

    friend bool operator==(const TClue&, const TClue&) = default;
};

// Every clue an N x N grid can have: each cell's given in reading order, then the signs to the
// right (rows in turn), then the signs below.
std::vector<TClue> AllClues(std::uint8_t size);

bool HasClue(const TPuzzle& puzzle, const TClue& clue);
// Takes the clue away: the cell empty with origin ogPlayer, or the sign none. Free sets and
// options are not touched.
void RemoveClue(TPuzzle& puzzle, const TClue& clue);
// Puts the clue back as `solution` has it: the cell's number as a given, or the sign.
void RestoreClue(TPuzzle& puzzle, const TPuzzle& solution, const TClue& clue);

// The givens and signs of `puzzle` as a freshly entered puzzle: the givens with origin ogGiven,
// every other cell empty with origin ogPlayer and the options its row and column leave, exact
// free sets. Other numbers and the player's deletions of options are left out.
TPuzzle FreshPuzzle(const TPuzzle& puzzle);

// The sign between two neighbours that their numbers call for, from the first one's side.
std::uint8_t SignBetween(TMask first, TMask second);
