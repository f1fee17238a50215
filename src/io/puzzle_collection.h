#pragma once
// A text file holding several puzzles: blocks separated by blank lines, or game IDs one to a
// line, each after the comments that name it.

#include "model/puzzle.h"

#include <string>
#include <string_view>
#include <vector>

struct CollectedPuzzle
{
    Puzzle puzzle;    // freshly entered, as a single text reads
    std::string name; // its naming comment, or empty
};

// The puzzles of `text` in their order. False with a one-line `error` naming the line when a
// part of it is no puzzle. A text with one puzzle gives one.
bool readPuzzleCollection(std::string_view text, std::vector<CollectedPuzzle>& puzzles,
                          std::string& error);
