#pragma once
// Puzzles written as text, for tests and benchmarks: the block format of tests/puzzles.
//
//   N                      size, 4..9
//   N lines of N digits    the givens, 0 = empty
//   N lines of N-1 chars   signs between column c and c+1: '.' none, '<' left smaller, '>' left
//   larger N-1 lines of N chars   signs between row r and r+1: '.' none, '^' upper smaller, 'v'
//   upper larger
//
// Blocks are separated by blank lines; lines starting with '#' are comments (the last one
// before a block names it).

#include "model/game.h"

#include <cstdint>
#include <string>
#include <vector>

struct TextPuzzle
{
    std::string name; // the comment line before the block, without '#'
    int size = 0;
    std::vector<std::string> givens;     // size lines of size digits
    std::vector<std::string> rightSigns; // size lines of size-1 chars
    std::vector<std::string> belowSigns; // size-1 lines of size chars
};

// Parses every block of a text; throws std::runtime_error on a malformed block.
std::vector<TextPuzzle> parsePuzzles(const std::string& text);
// Reads a file of tests/puzzles by its name, e.g. "usp.txt".
std::vector<TextPuzzle> loadPuzzles(const std::string& fileName);
// The one-block shorthand for tests: parsePuzzles(text).at(0).
TextPuzzle puzzleFromText(const std::string& text);
// The text of an n x n puzzle without givens or signs.
std::string emptyPuzzleText(int n);

// Makes the puzzle the current game as a freshly entered one: setGameSize, clearGrid, the
// givens as Origin::Given numbers, the signs, then calcAllOptions. Mode and view are not touched.
void enterPuzzle(Game& g, const TextPuzzle& puzzle);
