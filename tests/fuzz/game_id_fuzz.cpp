// Arbitrary bytes as a game ID. A refused ID says why in one line and leaves the puzzle as it
// was; a read one is a freshly entered puzzle that writes back to an ID that reads to the same
// puzzle, and writes to the same ID again.

#include "fuzz_checks.h"

#include "io/game_id.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char Target[] = "game ID fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Puzzle puzzle = untouchedPuzzle();
    std::string error;
    if (!readGameID(text, puzzle, error)) {
        require(isOneLine(error), Target, "a refusal without a one-line reason");
        require(samePuzzle(puzzle, untouchedPuzzle()), Target,
                "a refused ID changed the puzzle: " + error);
        return 0;
    }
    const std::string fault = freshlyEnteredFault(puzzle);
    require(fault.empty(), Target, "read " + fault);

    const std::string written = writeGameID(puzzle);
    Puzzle again;
    require(readGameID(written, again, error), Target, "refuses the ID it wrote: " + error);
    require(samePuzzle(again, puzzle), Target, "the ID it wrote reads to another puzzle");
    require(writeGameID(again) == written, Target, "writes the same puzzle otherwise");
    return 0;
}
