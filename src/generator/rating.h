#pragma once
// Levels by the teacher's techniques (teacher/teacher.h): the hardest one that the teacher's path
// through the puzzle needs.
//
// easy:      singles and sign bounds;
// tricky:    subsets in a line too;
// hard:      hills and valleys and fish too;
// extreme:   chains too;
// recursive: trial with contradiction.
// Any other puzzle (no solution, or more than one) has no level.
//
// Beside the level, how far a player gets who presses "hint" and places every number that is the
// last option of its cell (the run below), which the command line reports.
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

#include "model/puzzle.h"
#include "teacher/step.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <array>

enum class Level : std::uint8_t { Easy, Tricky, Hard, Extreme, Recursive };
inline constexpr Level AllLevels[] = {Level::Easy, Level::Tricky, Level::Hard, Level::Extreme,
                                      Level::Recursive};

std::string_view levelName(Level level); // "easy", "tricky", "hard", "extreme", "recursive"
std::optional<Level> levelNamed(std::string_view name);

Level levelOf(Technique hardest);        // the level whose techniques reach up to `hardest`
Technique hardestTechnique(Level level); // the hardest technique the level allows

// Whether the teacher, with the techniques up to `hardest`, solves the givens and signs.
bool solvedWithin(const Puzzle& puzzle, Technique hardest);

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
    std::uint32_t solutions = 0;             // 0, 1, or 2 for two or more
    std::optional<Level> level;              // only with exactly one solution
    std::optional<Technique> hardest;        // the hardest technique of the teacher's path
    std::array<int, TechniqueCount> uses {}; // the path's steps of each technique
    int hints = 0;
    int presses = 0;
    int openCells = 0; // cells left open where the rules got stuck; 0 when they solved it
    std::uint8_t firstOpenCol = 0;
    std::uint8_t firstOpenRow = 0;
};

// The teacher's path and the rules' run; when the rules do not solve the puzzle, its solutions are
// counted by the fast search. Only the givens and signs count: a saved game is rated as it was
// first entered.
Rating ratePuzzle(const Puzzle& puzzle);
