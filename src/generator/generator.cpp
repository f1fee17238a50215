#include "generator/generator.h"

#include "generator/latin_square.h"
#include "generator/puzzle_clues.h"
#include "generator/seeded_random.h"
#include "generator/solution_count.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

enum class Verdict : std::uint8_t { Keep, NotUnique, WrongLevel };

// Steps of the search after which a recursive puzzle keeps a clue that might go: a few searches
// run a hundred times longer than most, and a clue more costs the puzzle little. Counted in
// steps, not time, so that a seed gives the same puzzle on every machine.
constexpr std::uint64_t SearchBudget = 10000;

// Whether the puzzle may stay without the clue just taken away. Below recursive the level's
// techniques decide, and solving it proves the one solution; a clue they need now may go later,
// when others have gone. Recursive needs only the one solution, and losing it is for good.
Verdict judge(const Puzzle& puzzle, const Puzzle& solution, const Clue& taken, Level level)
{
    if (level == Level::Recursive)
        return uniqueWithout(puzzle, solution, taken, SearchBudget) ? Verdict::Keep
                                                                    : Verdict::NotUnique;
    return solvedWithin(puzzle, hardestTechnique(level)) ? Verdict::Keep : Verdict::WrongLevel;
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
            const Verdict verdict = judge(puzzle, solution, clue, level);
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

// Whether the level below leaves the puzzle unsolved: easy has none below.
bool beyondTheLevelBelow(const Puzzle& puzzle, Level level)
{
    return level == Level::Easy
            || !solvedWithin(puzzle, hardestTechnique(static_cast<Level>(int(level) - 1)));
}

// The seed with the size and the level in its top bits, so that they draw apart.
std::uint64_t startState(std::uint8_t size, Level level, std::uint64_t seed)
{
    return seed ^ std::uint64_t {size} << 60
            ^ std::uint64_t {static_cast<std::uint8_t>(level)} << 56;
}

} // namespace

Level fittingLevel(std::uint8_t size, Level level)
{
    return size == MinGameSize ? std::min(level, Level::Extreme) : level;
}

Puzzle generatePuzzle(std::uint8_t size, Level level, std::uint64_t seed)
{
    level = fittingLevel(size, level);
    SeededRandom random(startState(size, level, seed));
    const std::vector<Clue> clues = allClues(size);
    for (;;) {
        Puzzle solution = randomLatinSquare(size, random);
        for (const Clue& clue : clues)
            if (clue.kind != Clue::Given)
                restoreClue(solution, solution, clue);
        Puzzle puzzle = solution;
        // Givens go first, so that the signs carry the puzzle as the higher levels want.
        std::vector<Clue> order = clues;
        random.shuffle(std::span(order));
        std::stable_partition(order.begin(), order.end(),
                              [](const Clue& clue) { return clue.kind == Clue::Given; });
        // Chains take most clues away before the costlier count of solutions takes the rest.
        if (level == Level::Recursive)
            takeAwayClues(puzzle, solution, order, Level::Extreme);
        takeAwayClues(puzzle, solution, order, level);
        if (beyondTheLevelBelow(puzzle, level))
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
