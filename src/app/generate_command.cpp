/*
 * Makes puzzles one after another and writes each out before starting the next. runGenerate checks
 * size, level, seed, count and output name first, so bad arguments are refused before any puzzle
 * is made. Each puzzle has its own seed, counted up from the first, and goes either to standard
 * output as a block or to its own file, with a line telling path and name.
 */
#include "app/generate_command.h"

#include "generator/generator.h"
#include "io/puzzle_formats.h"
#include "io/replace_file.h"

#include <limits>
#include <ostream>

namespace {

constexpr std::string_view FutoEnding = ".futo";
constexpr long MaxCount = 10000;

// Adds the ending only once, and a number from 1 when there are several: "set.futo" with a count
// of 3 gives set-1.futo to set-3.futo, with a count of 1 just set.futo.
std::string fileName(std::string_view file, long count, long index)
{
    std::string stem(file);
    if (stem.ends_with(FutoEnding))
        stem.resize(stem.size() - FutoEnding.size());
    return count == 1 ? stem + std::string(FutoEnding)
                      : stem + "-" + std::to_string(index + 1) + std::string(FutoEnding);
}

} // namespace

int runGenerate(const Arguments& arguments, Console& console)
{
    const std::string& sizeText = arguments.operands[0];
    const std::string& levelText = arguments.operands[1];
    // Exactly one character is allowed, so "10" fails by its length and subtracting '0' gives the
    // size.
    if (sizeText.size() != 1 || sizeText[0] < '0' + MinGameSize || sizeText[0] > '0' + MaxGameSize)
        return refuse(console, "the size is a number from 4 to 9, not \"" + sizeText + "\"");
    const auto size = static_cast<std::uint8_t>(sizeText[0] - '0');
    const std::optional<Level> level = levelNamed(levelText);
    if (!level)
        return refuse(console,
                      "the level is easy, tricky, hard, extreme or recursive, not \"" + levelText
                              + "\"");
    if (fittingLevel(size, *level) != *level)
        return refuse(console,
                      "a " + sizeText + " x " + sizeText + " puzzle is never " + levelText);

    const long most = std::numeric_limits<long>::max();
    std::uint64_t seed = 0;
    // Asked first because numberOption gives nothing for a missing option as well as for a bad
    // one.
    if (arguments.option("--seed")) {
        const auto given = numberOption(arguments, "--seed", 0, most, console);
        if (!given)
            return ExitStatus::BadInput;
        seed = static_cast<std::uint64_t>(*given);
    } else {
        seed = clockSeed();
    }
    long count = 1;
    if (arguments.option("--count")) {
        const auto given = numberOption(arguments, "--count", 1, MaxCount, console);
        if (!given)
            return ExitStatus::BadInput;
        count = *given;
    }
    const std::string* file = arguments.option("-o");
    if (file && *file == "-")
        file = nullptr; // standard output, as without -o
    if (file) {
        if (const std::string reason = unusableOutputName(*file, FutoEnding); !reason.empty())
            return refuse(console, "-o " + *file + ": " + reason);
    }

    for (long i = 0; i < count; ++i) {
        // With --seed 100 the third puzzle gets seed 102, so --seed 102 starts from that same
        // seed. The sum is unsigned and wraps round at the top.
        const std::uint64_t puzzleSeed = seed + static_cast<std::uint64_t>(i);
        const Puzzle puzzle = generatePuzzle(size, *level, puzzleSeed);
        const std::string name = generatedPuzzleName(size, *level, puzzleSeed);
        if (!file) {
            console.out << (i > 0 ? "\n" : "") << writePuzzle(puzzle, PuzzleFormat::Block, 0, name)
                        << std::flush;
            continue;
        }
        const std::string path = fileName(*file, count, i);
        const std::string bytes = writePuzzle(puzzle, PuzzleFormat::Futo);
        // The first failure ends the run; files already written stay.
        if (const WriteResult written = writeOutput(path, bytes); !written)
            return refuse(console, path + ": cannot write it: " + written.reason);
        console.out << path << ": " << name << std::endl;
    }
    return ExitStatus::Success;
}
