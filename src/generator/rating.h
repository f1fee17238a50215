#pragma once
// Levels by our own hint rules: how far a player gets who presses "hint" and places every number
// that is the last option of its cell.
//
// The run: the puzzle's givens and signs as a freshly entered puzzle (freshPuzzle), played in a
// game without a view, mode play, the options shown. Then, over and over:
//   1. Place: every empty cell with exactly one option gets it (addNumber), in reading order,
//      again from the top until no cell has a single option.
//   2. No empty cell left: the rules solved it.
//   3. Press "hint" (hintButtonDown). It finds nothing: the rules are stuck.
//   4. Press "hint" again: the finding's red options go.
// A contradiction (the check after a placement or a deletion fails, or a finding that deletes
// nothing, which only a clash among placed numbers gives) ends the run: no solution is left.
//
// easy:   the rules solve it with the four cell rules and subsets of size 1 and N-1;
// tricky: the rules solve it, with a subset of another size at least once;
// hard:   the rules get stuck, and the puzzle has exactly one solution.
// Any other puzzle (no solution, or more than one) has no level. The hint pass tries the sizes
// 1 and N-1 on every line before any other, so a larger subset shows up only where the others
// found nothing.

#include "model/puzzle.h"

#include <cstdint>
#include <optional>
#include <string_view>

enum class Level : std::uint8_t { Easy, Tricky, Hard };
inline constexpr Level AllLevels[] = {Level::Easy, Level::Tricky, Level::Hard};

std::string_view levelName(Level level); // "easy", "tricky", "hard"
std::optional<Level> levelNamed(std::string_view name);

// Where a run of the rules ended, and what it took.
struct HintRun
{
    enum class End : std::uint8_t { Solved, Stuck, Contradiction, LargerSubset };
    End end = End::Stuck;
    int hints = 0;                 // findings shown (the game's own count)
    int presses = 0;               // two per finding, and the one that found nothing when stuck
    bool largerSubset = false;     // a finding of a subset of size 2..N-2
    int openCells = 0;             // cells without a number where the run ended
    std::uint8_t firstOpenCol = 0; // the first of them in reading order
    std::uint8_t firstOpenRow = 0;
};

// The run described above; with `stopAtLargerSubset` it ends (LargerSubset) at the first finding
// of a subset of size 2..N-2, which is all an easy puzzle needs to know. A run that ends Solved
// has left a grid that keeps every row, column and sign.
HintRun runHintRules(const Puzzle& puzzle, bool stopAtLargerSubset = false);

struct Rating
{
    std::uint32_t solutions = 0; // 0, 1, or 2 for two or more
    std::optional<Level> level;  // only with exactly one solution
    int hints = 0;
    int presses = 0;
    int openCells = 0; // cells left open where the rules got stuck; 0 when they solved it
    std::uint8_t firstOpenCol = 0;
    std::uint8_t firstOpenRow = 0;
};

// The rules' run, and when they do not solve the puzzle, its solutions counted by the fast
// search. Only the givens and signs count: a saved game is rated as it was first entered.
Rating ratePuzzle(const Puzzle& puzzle);
