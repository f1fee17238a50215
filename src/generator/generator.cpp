#include "generator/generator.h"

#include "generator/latin_square.h"
#include "generator/puzzle_clues.h"
#include "generator/seeded_random.h"
#include "generator/solution_count.h"

#include <chrono>
#include <vector>

namespace {

enum class TVerdict : std::uint8_t { Keep, NotUnique, WrongLevel };

// Whether the puzzle may stay without the clue just taken away. Losing uniqueness is for good:
// fewer clues never bring it back. Leaving the level may be undone by later removals.
TVerdict Judge(const TPuzzle& puzzle, TLevel level)
{
    if (level == TLevel::Hard)
        return CountSolutions(puzzle) == 1 ? TVerdict::Keep : TVerdict::NotUnique;
    const THintRun run = RunHintRules(puzzle, level == TLevel::Easy);
    if (run.end == THintRun::End::Solved)
        return TVerdict::Keep;
    return CountSolutions(puzzle) == 1 ? TVerdict::WrongLevel : TVerdict::NotUnique;
}

void TakeAwayClues(TPuzzle& puzzle, const TPuzzle& solution, std::vector<TClue> clues, TLevel level)
{
    for (bool tookOne = true; tookOne && !clues.empty();) {
        tookOne = false;
        std::vector<TClue> again;
        for (const TClue& clue : clues) {
            if (!HasClue(puzzle, clue))
                continue;
            RemoveClue(puzzle, clue);
            const TVerdict verdict = Judge(puzzle, level);
            if (verdict == TVerdict::Keep) {
                tookOne = true;
                continue;
            }
            RestoreClue(puzzle, solution, clue);
            if (verdict == TVerdict::WrongLevel)
                again.push_back(clue);
        }
        clues = std::move(again);
    }
}

// Takes clues away in `order` while the solution stays unique, then gives them back in the same
// order until the rules solve the puzzle again: a puzzle just within their reach, where a larger
// subset is more likely needed than anywhere on the way down. False when none was needed.
bool ToTheEdgeOfTheRules(TPuzzle& puzzle, const TPuzzle& solution, const std::vector<TClue>& order)
{
    TakeAwayClues(puzzle, solution, order, TLevel::Hard);
    THintRun run = RunHintRules(puzzle);
    for (const TClue& clue : order) {
        if (run.end == THintRun::End::Solved)
            break;
        if (HasClue(puzzle, clue))
            continue;
        RestoreClue(puzzle, solution, clue);
        run = RunHintRules(puzzle);
    }
    return run.largerSubset;
}

bool IsOfLevel(const TPuzzle& puzzle, TLevel level)
{
    switch (level) {
    case TLevel::Easy:
        return true; // every step kept it so
    case TLevel::Tricky:
        return RunHintRules(puzzle).largerSubset;
    case TLevel::Hard:
        return RunHintRules(puzzle).end != THintRun::End::Solved;
    }
    return false;
}

// The seed with the size and the level in its top bits, so that they draw apart.
std::uint64_t StartState(std::uint8_t size, TLevel level, std::uint64_t seed)
{
    return seed ^ std::uint64_t {size} << 60
            ^ std::uint64_t {static_cast<std::uint8_t>(level)} << 56;
}

} // namespace

TPuzzle GeneratePuzzle(std::uint8_t size, TLevel level, std::uint64_t seed)
{
    SeededRandom random(StartState(size, level, seed));
    const std::vector<TClue> allClues = AllClues(size);
    for (;;) {
        TPuzzle solution = RandomLatinSquare(size, random);
        for (const TClue& clue : allClues)
            if (clue.kind != TClue::Given)
                RestoreClue(solution, solution, clue);
        TPuzzle puzzle = solution;
        std::vector<TClue> order = allClues;
        random.Shuffle(std::span(order));
        if (level == TLevel::Tricky && !ToTheEdgeOfTheRules(puzzle, solution, order))
            continue;
        TakeAwayClues(puzzle, solution, order, level);
        if (IsOfLevel(puzzle, level))
            return FreshPuzzle(puzzle);
    }
}

std::string GeneratedPuzzleName(std::uint8_t size, TLevel level, std::uint64_t seed)
{
    const std::string n = std::to_string(size);
    return n + "x" + n + " " + std::string(LevelName(level)) + " #" + std::to_string(seed);
}

std::uint64_t ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
                   std::chrono::duration_cast<std::chrono::microseconds>(now).count())
            % 1000000000u;
}
