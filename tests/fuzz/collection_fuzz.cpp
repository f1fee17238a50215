// Arbitrary bytes as a text of several puzzles. A refused text says why in one line and gives no
// puzzle; an accepted one gives freshly entered puzzles, which written again as game IDs after
// their names read back to the same puzzles and names.

#include "fuzz_checks.h"

#include "io/game_id.h"
#include "io/puzzle_collection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char Target[] = "collection fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<CollectedPuzzle> puzzles(1);
    std::string error;
    if (!readPuzzleCollection(text, puzzles, error)) {
        require(isOneLine(error), Target, "a refusal without a one-line reason");
        require(puzzles.size() == 1, Target, "a refused text changed the puzzles");
        return 0;
    }
    std::string written;
    for (const CollectedPuzzle& puzzle : puzzles) {
        const std::string fault = freshlyEnteredFault(puzzle.puzzle);
        require(fault.empty(), Target, "read " + fault);
        require(puzzle.name.find('\n') == std::string::npos, Target, "a name of two lines");
        written += (puzzle.name.empty() ? "" : "# " + puzzle.name + "\n")
                + writeGameID(puzzle.puzzle) + "\n";
    }
    std::vector<CollectedPuzzle> again;
    require(readPuzzleCollection(written, again, error), Target,
            "refuses the puzzles written again: " + error);
    require(again.size() == puzzles.size(), Target, "another number of puzzles");
    for (std::size_t i = 0; i < again.size(); ++i) {
        require(samePuzzle(again[i].puzzle, puzzles[i].puzzle), Target, "another puzzle");
        require(again[i].name == puzzles[i].name, Target, "another name");
    }
    return 0;
}
