#pragma once
// The player's solves, kept between runs: one line "solve SIZE LEVEL MS ID" each, where ID is
// the game ID of the puzzle's givens and signs, so the same puzzle is known wherever it came
// from, and LEVEL is "-" for a puzzle without a level.

#include "io/kept_bounds.h"
#include "model/puzzle.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SolveRecord
{
    int size = 0;
    std::string level;
    std::int64_t ms = 0;
    std::string puzzleId;
};

// The key a puzzle is known by: the game ID of its givens and signs.
std::string puzzleKey(const Puzzle& puzzle);

// At most `limit` bytes: the oldest records are left out beyond it.
std::string writeSolveRecords(const std::vector<SolveRecord>& records,
                              std::size_t limit = MaxKeptFileBytes);
// False with `error` naming the line when a line is no record; `records` is then unchanged.
bool readSolveRecords(std::string_view text, std::vector<SolveRecord>& records, std::string& error);

// The keys of every puzzle solved.
std::set<std::string> solvedPuzzles(const std::vector<SolveRecord>& records);

// One line of the records window: the solves of one size and level.
struct RecordRow
{
    int size = 0;
    std::string level;
    int puzzles = 0; // different puzzles
    int solves = 0;
    std::int64_t bestMs = 0;
    std::int64_t medianMs = 0; // of the solves; the lower middle one of an even count
};

// By size, then level as the records name them.
std::vector<RecordRow> recordTable(const std::vector<SolveRecord>& records);

// A time as the caption and the records show it: "m:ss".
std::string clockText(std::int64_t ms);
