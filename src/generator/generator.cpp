#include "generator/generator.h"

#include "generator/latin_square.h"
#include "generator/puzzle_clues.h"
#include "generator/seeded_random.h"
#include "generator/solution_count.h"

#include <chrono>
#include <vector>

namespace {

enum class Verdict : std::uint8_t { Keep, NotUnique, WrongLevel };

// Whether the puzzle may stay without the clue just taken away. Losing uniqueness is for good:
// fewer clues never bring it back. Leaving the level may be undone by later removals.
Verdict judge(const Puzzle& puzzle, Level level)
{
    if (level == Level::Hard)
        return countSolutions(puzzle) == 1 ? Verdict::Keep : Verdict::NotUnique;
    const HintRun run = runHintRules(puzzle, level == Level::Easy);
    if (run.end == HintRun::End::Solved)
        return Verdict::Keep;
    return countSolutions(puzzle) == 1 ? Verdict::WrongLevel : Verdict::NotUnique;
}

void takeAwayClues(Puzzle& puzzle, const Puzzle& solution, std::vector<Clue> clues, Level level)
{
    for (bool tookOne = true; tookOne && !clues.empty();) {
        tookOne = false;
        std::vector<Clue> again;
        for (const Clue& clue : clues) {
            if (!hasClue(puzzle, clue))
                continue;
            removeClue(puzzle, clue);
            const Verdict verdict = judge(puzzle, level);
            if (verdict == Verdict::Keep) {
                tookOne = true;
                continue;
            }
            restoreClue(puzzle, solution, clue);
            if (verdict == Verdict::WrongLevel)
                again.push_back(clue);
        }
        clues = std::move(again);
    }
}

// Takes clues away in `order` while the solution stays unique, then gives them back in the same
// order until the rules solve the puzzle again: a puzzle just within their reach, where a larger
// subset is more likely needed than anywhere on the way down. False when none was needed.
bool toTheEdgeOfTheRules(Puzzle& puzzle, const Puzzle& solution, const std::vector<Clue>& order)
{
    takeAwayClues(puzzle, solution, order, Level::Hard);
    HintRun run = runHintRules(puzzle);
    for (const Clue& clue : order) {
        if (run.end == HintRun::End::Solved)
            break;
        if (hasClue(puzzle, clue))
            continue;
        restoreClue(puzzle, solution, clue);
        run = runHintRules(puzzle);
    }
    return run.largerSubset;
}

bool isOfLevel(const Puzzle& puzzle, Level level)
{
    switch (level) {
    case Level::Easy:
        return true; // every step kept it so
    case Level::Tricky:
        return runHintRules(puzzle).largerSubset;
    case Level::Hard:
        return runHintRules(puzzle).end != HintRun::End::Solved;
    }
    return false;
}

// The seed with the size and the level in its top bits, so that they draw apart.
std::uint64_t startState(std::uint8_t size, Level level, std::uint64_t seed)
{
    return seed ^ std::uint64_t {size} << 60
            ^ std::uint64_t {static_cast<std::uint8_t>(level)} << 56;
}

} // namespace

Puzzle generatePuzzle(std::uint8_t size, Level level, std::uint64_t seed)
{
    SeededRandom random(startState(size, level, seed));
    const std::vector<Clue> clues = allClues(size);
    for (;;) {
        Puzzle solution = randomLatinSquare(size, random);
        for (const Clue& clue : clues)
            if (clue.kind != Clue::Given)
                restoreClue(solution, solution, clue);
        Puzzle puzzle = solution;
        std::vector<Clue> order = clues;
        random.shuffle(std::span(order));
        if (level == Level::Tricky && !toTheEdgeOfTheRules(puzzle, solution, order))
            continue;
        takeAwayClues(puzzle, solution, order, level);
        if (isOfLevel(puzzle, level))
            return freshPuzzle(puzzle);
    }
}

std::string generatedPuzzleName(std::uint8_t size, Level level, std::uint64_t seed)
{
    const std::string n = std::to_string(size);
    return n + "x" + n + " " + std::string(levelName(level)) + " #" + std::to_string(seed);
}

std::uint64_t clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
                   std::chrono::duration_cast<std::chrono::microseconds>(now).count())
            % 1000000000u;
}
