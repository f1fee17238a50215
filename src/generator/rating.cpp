#include "generator/rating.h"

#include "generator/puzzle_clues.h"
#include "generator/solution_count.h"
#include "model/checks.h"
#include "model/game.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/rules.h"

#include <bit>

namespace {

constexpr std::string_view LevelNames[] = {"easy", "tricky", "hard"};

// Places the last option of every cell that has one; false on a contradiction.
bool PlaceSingles(TGame& g)
{
    for (bool placed = true; placed;) {
        placed = false;
        for (std::uint8_t row = 1; row <= g.gamesize; ++row)
            for (std::uint8_t col = 1; col <= g.gamesize; ++col) {
                const TCell& cell = g.game[col][row];
                if (cell.nr != 1 || CountBits(g, cell.options) != 1)
                    continue;
                AddNumber(g, col, row, MaskNumber(cell.options));
                if (!g.optionsok)
                    return false;
                placed = true;
            }
    }
    return true;
}

int OptionCount(const TGame& g)
{
    int count = 0;
    for (int col = 1; col <= g.gamesize; ++col)
        for (int row = 1; row <= g.gamesize; ++row)
            count += std::popcount(g.game[col][row].options);
    return count;
}

bool HasOpenCell(const TPuzzle& p)
{
    for (int row = 1; row <= p.gamesize; ++row)
        for (int col = 1; col <= p.gamesize; ++col)
            if (p.game[col][row].nr == 1)
                return true;
    return false;
}

void CountOpenCells(const TPuzzle& p, THintRun& run)
{
    for (std::uint8_t row = 1; row <= p.gamesize; ++row)
        for (std::uint8_t col = 1; col <= p.gamesize; ++col)
            if (p.game[col][row].nr == 1 && run.openCells++ == 0) {
                run.firstOpenCol = col;
                run.firstOpenRow = row;
            }
}

THintRun::End Play(TGame& g, THintRun& run, bool stopAtLargerSubset)
{
    using End = THintRun::End;
    CheckOptions(g);
    if (!g.optionsok)
        return End::Contradiction;
    for (;;) {
        if (!PlaceSingles(g))
            return End::Contradiction;
        if (!HasOpenCell(g))
            return NumbersAgree(g) ? End::Solved : End::Contradiction;

        const int options = OptionCount(g);
        HintButtonDown(g);
        ++run.presses;
        if (g.hintstate == 0)
            return End::Stuck;
        ++run.hints;
        if (g.hintstate == RuleRowSubset || g.hintstate == RuleColumnSubset) {
            const int k = std::popcount(g.combimask);
            if (k != 1 && k != g.gamesize - 1) {
                run.largerSubset = true;
                if (stopAtLargerSubset)
                    return End::LargerSubset;
            }
        }
        HintButtonDown(g);
        ++run.presses;
        if (!g.optionsok || OptionCount(g) == options)
            return End::Contradiction;
    }
}

} // namespace

std::string_view LevelName(TLevel level) { return LevelNames[static_cast<std::size_t>(level)]; }

std::optional<TLevel> LevelNamed(std::string_view name)
{
    for (TLevel level : AllLevels)
        if (LevelName(level) == name)
            return level;
    return std::nullopt;
}

THintRun RunHintRules(const TPuzzle& puzzle, bool stopAtLargerSubset)
{
    TGame g;
    static_cast<TPuzzle&>(g) = FreshPuzzle(puzzle);
    g.gamemode = gmPlay;
    g.showoptions = true;
    THintRun run;
    run.end = Play(g, run, stopAtLargerSubset);
    if (run.end != THintRun::End::Solved)
        CountOpenCells(g, run);
    return run;
}

TRating RatePuzzle(const TPuzzle& puzzle)
{
    const THintRun run = RunHintRules(puzzle);
    TRating rating;
    rating.hints = run.hints;
    rating.presses = run.presses;
    if (run.end == THintRun::End::Solved) {
        // The rules only take away what no solution uses, so the one grid they leave is the
        // only solution.
        rating.solutions = 1;
        rating.level = run.largerSubset ? TLevel::Tricky : TLevel::Easy;
        return rating;
    }
    rating.openCells = run.openCells;
    rating.firstOpenCol = run.firstOpenCol;
    rating.firstOpenRow = run.firstOpenRow;
    rating.solutions = CountSolutions(puzzle);
    if (rating.solutions == 1)
        rating.level = TLevel::Hard;
    return rating;
}
