#include "app/generate_command.h"

#include "generator/generator.h"
#include "io/puzzle_formats.h"
#include "io/replace_file.h"

#include <limits>
#include <ostream>

namespace {

constexpr std::string_view FutoEnding = ".futo";
constexpr long MaxCount = 10000;

std::string FileName(std::string_view file, long count, long index)
{
    std::string stem(file);
    if (stem.ends_with(FutoEnding))
        stem.resize(stem.size() - FutoEnding.size());
    return count == 1 ? stem + std::string(FutoEnding)
                      : stem + "-" + std::to_string(index + 1) + std::string(FutoEnding);
}

} // namespace

int RunGenerate(const TArguments& arguments, TConsole& console)
{
    const std::string& sizeText = arguments.operands[0];
    const std::string& levelText = arguments.operands[1];
    if (sizeText.size() != 1 || sizeText[0] < '0' + MinGameSize || sizeText[0] > '0' + MaxGameSize)
        return Refuse(console, "the size is a number from 4 to 9, not \"" + sizeText + "\"");
    const auto size = static_cast<std::uint8_t>(sizeText[0] - '0');
    const std::optional<TLevel> level = LevelNamed(levelText);
    if (!level)
        return Refuse(console, "the level is easy, tricky or hard, not \"" + levelText + "\"");

    const long most = std::numeric_limits<long>::max();
    std::uint64_t seed = 0;
    if (arguments.Option("--seed")) {
        const auto given = NumberOption(arguments, "--seed", 0, most, console);
        if (!given)
            return exBadInput;
        seed = static_cast<std::uint64_t>(*given);
    } else {
        seed = ClockSeed();
    }
    long count = 1;
    if (arguments.Option("--count")) {
        const auto given = NumberOption(arguments, "--count", 1, MaxCount, console);
        if (!given)
            return exBadInput;
        count = *given;
    }
    const std::string* file = arguments.Option("-o");

    for (long i = 0; i < count; ++i) {
        const std::uint64_t puzzleSeed = seed + static_cast<std::uint64_t>(i);
        const TPuzzle puzzle = GeneratePuzzle(size, *level, puzzleSeed);
        const std::string name = GeneratedPuzzleName(size, *level, puzzleSeed);
        if (!file) {
            console.out << (i > 0 ? "\n" : "") << WritePuzzle(puzzle, pfBlock, 0, name)
                        << std::flush;
            continue;
        }
        const std::string path = FileName(*file, count, i);
        const std::string bytes = WritePuzzle(puzzle, pfFuto);
        if (!ReplaceFileContents(path, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                 bytes.size()))
            return Refuse(console, path + ": cannot write it");
        console.out << path << ": " << name << std::endl;
    }
    if (!console.out)
        return Refuse(console, "standard output: cannot write it");
    return exSuccess;
}
