#pragma once
// The block format of puzzle texts:
//
//   N                      the size, 4..9
//   N lines of N digits    the givens, 0 = empty
//   N lines of N-1 chars   signs between column c and c+1 of each row: '.' none, '<' left
//                          smaller, '>' left larger
//   N-1 lines of N chars   signs between row r and r+1 of each column: '.' none, '^' upper
//                          smaller, 'v' upper larger
//
// Lines starting with '#' are comments; the last one before the block names the puzzle.
// Blanks around a line are not read, a blank line is no part of a block.

#include "model/puzzle.h"

#include <string>
#include <string_view>

// Reads the one puzzle of `text` as a freshly entered puzzle: the givens with origin Origin::Given,
// every other cell empty with origin Origin::Player and the options its row and column allow
// (io/puzzle_value.h: CalcOptions), the signs. `name` is the naming comment, or empty. A text
// that is no puzzle (a wrong line, a number twice in a line, a second block) gives false and
// a one-line `error` naming the line, and leaves `puzzle` and `name` as they were.
bool readBlock(std::string_view text, Puzzle& puzzle, std::string& name, std::string& error);

// The givens and signs of `puzzle` as a block, every line ending in '\n', after a comment
// line "# name" when `name` is not empty. Numbers that are not givens are not written.
std::string writeBlock(const Puzzle& puzzle, std::string_view name = {});
