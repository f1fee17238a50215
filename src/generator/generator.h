#pragma once
// New puzzles with exactly one solution, at a chosen level (generator/rating.h): the level's
// techniques solve each one and those of the level below do not.
//
// An attempt draws a solution (generator/latin_square.h) and starts from all its clues: every
// cell a given and every sign its neighbours call for. It takes the clues away one by one, the
// givens first in a random order and then the signs, so that the signs carry the puzzle; a clue
// goes when the level's techniques (teacher/teacher.h) still solve the puzzle without it. Clues
// kept are tried again until a round takes none away, so that at the end no clue can go. A
// recursive attempt goes on from there with the fast search as the judge: a clue goes when no grid
// that breaks it solves the rest. The rare clue whose search runs past a fixed budget of steps
// stays, though it might go. An attempt whose result the level below also solves makes way for
// the next, drawn on from the same random numbers.
//
// The random numbers are SeededRandom's (generator/seeded_random.h), started from the seed with
// the size and the level mixed into its top bits: a seed gives the same puzzle on every machine.

#include "generator/rating.h"
#include "model/puzzle.h"

#include <cstdint>
#include <string>

// The level, or the hardest one a size x size puzzle reaches: a 4 x 4 grid is too small to need
// trial, so it is never recursive.
Level fittingLevel(std::uint8_t size, Level level);

// A size x size puzzle (size 4..9) of the level (fittingLevel(size, level) where that differs):
// givens with origin Origin::Given, the signs, every other cell empty with origin Origin::Player
// and the options its row and column leave, as a freshly entered puzzle is (ready for usePuzzle).
Puzzle generatePuzzle(std::uint8_t size, Level level, std::uint64_t seed);

// A seed from the clock, for a puzzle nobody asked for by its seed; short enough to type back.
std::uint64_t clockSeed();

// How the puzzle of a seed is named, in the window's caption and on the command line:
// "9x9 hard #42".
std::string generatedPuzzleName(std::uint8_t size, Level level, std::uint64_t seed);
