// Arbitrary bytes as a block text. A refused text says why in one line and leaves the puzzle and
// its name as they were; a read one is a freshly entered puzzle that writes back to a block that
// reads to the same puzzle and name, and writes to the same text again.

#include "fuzz_checks.h"

#include "io/block_format.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char Target[] = "block format fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Puzzle puzzle = untouchedPuzzle();
    std::string name = "untouched";
    std::string error;
    if (!readBlock(text, puzzle, name, error)) {
        require(isOneLine(error), Target, "a refusal without a one-line reason");
        require(samePuzzle(puzzle, untouchedPuzzle()) && name == "untouched", Target,
                "a refused text changed the puzzle: " + error);
        return 0;
    }
    const std::string fault = freshlyEnteredFault(puzzle);
    require(fault.empty(), Target, "read " + fault);

    const std::string written = writeBlock(puzzle, name);
    Puzzle again;
    std::string againName;
    require(readBlock(written, again, againName, error), Target,
            "refuses the block it wrote: " + error);
    require(samePuzzle(again, puzzle) && againName == name, Target,
            "the block it wrote reads to another puzzle");
    require(writeBlock(again, againName) == written, Target, "writes the same puzzle otherwise");
    return 0;
}
