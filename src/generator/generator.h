#pragma once
// New puzzles with exactly one solution, at a chosen level (generator/rating.h).
//
// An attempt draws a solution (generator/latin_square.h) and starts from all its clues: every
// cell a given and every sign its neighbours call for. It takes the clues away one by one in a
// random order, and puts one back when the puzzle without it has more than one solution
// (counted by the fast search) or leaves the level: an easy puzzle must stay easy, a tricky one
// solvable by the rules, a hard one needs only its one solution. Clues put back for the level
// alone are tried again until a round takes none away, so that at the end no clue can go.
//
// A tricky attempt first goes down to a puzzle with as few clues as its uniqueness allows, then
// gives clues back in the same order until the rules solve it again, and takes clues away from
// there; puzzles at the edge of the rules' reach need a larger subset far more often than those
// the easy way down ends in. An attempt whose result is not of the level (a tricky one without a
// larger subset, a hard one that the rules solve) makes way for the next, drawn on from the same
// random numbers.
//
// The random numbers are SeededRandom's (generator/seeded_random.h), started from the seed with
// the size and the level mixed into its top bits: a seed gives the same puzzle on every machine.

#include "generator/rating.h"
#include "model/puzzle.h"

#include <cstdint>
#include <string>

// A size x size puzzle (size 4..9) of the level: givens with origin Origin::Given, the signs, every
// other cell empty with origin Origin::Player and the options its row and column leave, as a
// freshly entered puzzle is (ready for usePuzzle).
Puzzle generatePuzzle(std::uint8_t size, Level level, std::uint64_t seed);

// A seed from the clock, for a puzzle nobody asked for by its seed; short enough to type back.
std::uint64_t clockSeed();

// How the puzzle of a seed is named, in the window's caption and on the command line:
// "9x9 hard #42".
std::string generatedPuzzleName(std::uint8_t size, Level level, std::uint64_t seed);
