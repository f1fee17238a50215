/*
 * Measures a puzzle in two separate ways. One plays it in a Game, placing single options and
 * pressing the hint button until the grid is solved, stuck or contradictory; the other takes the
 * teacher's path, whose hardest technique the tables below turn into a level. ratePuzzle does the
 * hint run first, since a solved run already settles the number of solutions and spares the
 * search. The teacher's path is walked only for a puzzle with exactly one solution, so a rating
 * without a level still carries the figures of the hint run.
 */
#include "generator/rating.h"

#include "generator/puzzle_clues.h"
#include "generator/solution_count.h"
#include "model/checks.h"
#include "model/game.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/rules.h"
#include "teacher/teacher.h"

#include <bit>

namespace {

// Indexed by Level, so the order must follow the enum; levelNamed searches the same names, which
// keeps reading and writing in step.
constexpr std::string_view LevelNames[] = {"easy", "tricky", "hard", "extreme", "recursive"};

// In the order of the techniques.
constexpr Level LevelOfTechnique[TechniqueCount] = {Level::Easy,     Level::Easy, Level::Tricky,
                                                    Level::Hard,     Level::Hard, Level::Extreme,
                                                    Level::Recursive};
// Indexed by Level. Each entry must be the last technique that the table above gives to that
// level, so a change in one table calls for a change in the other.
constexpr Technique HardestOfLevel[] = {Technique::SignBound, Technique::Subset, Technique::Fish,
                                        Technique::Chain, Technique::Trial};

// Places the last option of every cell that has one; false on a contradiction.
bool placeSingles(Game& g)
{
    // A placement can leave a cell that was already passed with a single option, so the passes
    // repeat until one places nothing.
    for (bool placed = true; placed;) {
        placed = false;
        for (std::uint8_t row = 1; row <= g.puzzle.size; ++row)
            for (std::uint8_t col = 1; col <= g.puzzle.size; ++col) {
                const Cell& cell = g.puzzle.cells[col][row];
                if (!cell.isEmpty() || countNumbers(g.puzzle, cell.options) != 1)
                    continue;
                // The set holds exactly one number here, so its highest number is that number.
                addNumber(g, col, row, highestNumber(cell.options));
                // Checked after each placement, so that the run stops at the first clash and
                // places nothing more on a broken grid.
                if (!g.play.optionsOk)
                    return false;
                placed = true;
            }
    }
    return true;
}

// Sums the options over the whole grid. play compares two of these sums to see whether a finding
// deleted anything.
int optionCount(const Game& g)
{
    int count = 0;
    for (int col = 1; col <= g.puzzle.size; ++col)
        for (int row = 1; row <= g.puzzle.size; ++row)
            count += std::popcount(g.puzzle.cells[col][row].options);
    return count;
}

void countOpenCells(const Puzzle& p, HintRun& run)
{
    // The counter is raised for each empty cell, but its old value is 0 only at the first one, so
    // the position is stored once, in reading order.
    for (std::uint8_t row = 1; row <= p.size; ++row)
        for (std::uint8_t col = 1; col <= p.size; ++col)
            if (p.cells[col][row].isEmpty() && run.openCells++ == 0) {
                run.firstOpenCol = col;
                run.firstOpenRow = row;
            }
}

HintRun::End play(Game& g, HintRun& run, bool stopAtLargerSubset)
{
    using End = HintRun::End;
    // The givens may clash before anything is placed, so the options are checked ahead of the
    // first round.
    checkOptions(g);
    if (!g.play.optionsOk)
        return End::Contradiction;
    for (;;) {
        if (!placeSingles(g))
            return End::Contradiction;
        // A full grid is not yet a solution: the numbers must also differ within each line and
        // obey the signs.
        if (gridFull(g.puzzle))
            return numbersAgree(g.puzzle) ? End::Solved : End::Contradiction;

        // Taken after the placements and before the first press, so that any difference later
        // comes from the finding alone.
        const int options = optionCount(g);
        hintButtonDown(g);
        ++run.presses;
        if (g.hints.pending == HintRule::None)
            return End::Stuck;
        ++run.hints;
        // The finding has to be looked at between the two presses, while it is still pending. For
        // N = 6 the sizes 2, 3 and 4 count as larger, 1 and 5 do not.
        if (g.hints.pending == HintRule::RowSubset || g.hints.pending == HintRule::ColumnSubset) {
            const int k = std::popcount(g.hints.list.combination);
            if (k != 1 && k != g.puzzle.size - 1) {
                run.largerSubset = true;
                if (stopAtLargerSubset)
                    return End::LargerSubset;
            }
        }
        hintButtonDown(g);
        ++run.presses;
        // Going on needs at least one option fewer per round, which also guarantees that the loop
        // ends.
        if (!g.play.optionsOk || optionCount(g) == options)
            return End::Contradiction;
    }
}

} // namespace

std::string_view levelName(Level level) { return LevelNames[static_cast<std::size_t>(level)]; }

// The match is exact, case included: "hard" gives Level::Hard, "Hard" gives nothing.
std::optional<Level> levelNamed(std::string_view name)
{
    for (Level level : AllLevels)
        if (levelName(level) == name)
            return level;
    return std::nullopt;
}

Level levelOf(Technique hardest) { return LevelOfTechnique[static_cast<std::size_t>(hardest)]; }

Technique hardestTechnique(Level level) { return HardestOfLevel[static_cast<std::size_t>(level)]; }

bool solvedWithin(const Puzzle& puzzle, Technique hardest)
{
    Board board = boardOf(puzzle, false);
    return solvesWithin(board, hardest);
}

HintRun runHintRules(const Puzzle& puzzle, bool stopAtLargerSubset)
{
    Game g;
    g.puzzle = freshPuzzle(puzzle);
    g.play.mode = GameMode::Play;
    g.play.showOptions = true;
    HintRun run;
    run.end = play(g, run, stopAtLargerSubset);
    // After a solved run the count and the position keep their zeros.
    if (run.end != HintRun::End::Solved)
        countOpenCells(g.puzzle, run);
    return run;
}

Rating ratePuzzle(const Puzzle& puzzle)
{
    const HintRun run = runHintRules(puzzle);
    Rating rating;
    rating.hints = run.hints;
    rating.presses = run.presses;
    rating.openCells = run.openCells;
    rating.firstOpenCol = run.firstOpenCol;
    rating.firstOpenRow = run.firstOpenRow;
    // The rules only take away what no solution uses, so the one grid they leave is the only
    // solution.
    rating.solutions = run.end == HintRun::End::Solved ? 1 : countSolutions(puzzle);
    // With no solution or several, level, hardest and uses stay at their defaults.
    if (rating.solutions != 1)
        return rating;
    Board board = boardOf(freshPuzzle(puzzle), false);
    const Path path = solvePath(board);
    rating.uses = path.uses;
    rating.hardest = path.hardest;
    // A path without a hardest technique is rated like one that needs singles only.
    rating.level = levelOf(path.hardest.value_or(Technique::Single));
    return rating;
}
