#pragma once
// The game ID of a puzzle: "N:" and then the N x N cells in reading order, separated by commas,
// each a digit (0 = empty) followed by a letter for every neighbour the cell is greater than:
// U above, R right, D below, L left. A 4 x 4 example: "4:0,0R,0,0,2,0,0D,0,0,0,0,0,0U,0,0,1,".
// The last cell may or may not be followed by a comma.

#include "model/puzzle.h"

#include <string>
#include <string_view>

// Reads the one game ID of `text` (blank lines and lines starting with '#' around it are
// passed over) as a freshly entered puzzle, like readBlock (io/block_format.h). An ID that is
// no puzzle (a wrong cell, a letter towards no cell, two letters that contradict each other,
// a number twice in a line, a wrong count) gives false and a one-line `error` naming the line
// and the cell, and leaves `puzzle` as it was.
bool readGameID(std::string_view text, Puzzle& puzzle, std::string& error);

// The givens and signs of `puzzle` as a game ID with a comma after every cell, letters in the
// order U R D L, without a line end. Numbers that are not givens are not written.
std::string writeGameID(const Puzzle& puzzle);
