// Arbitrary bytes as the solve records. A refused text says why in one line and leaves the
// records as they were; accepted records are the program's own (a level word, a time, the game ID
// of a puzzle of the size), write back to the same text, and sum up per size and level.

#include "fuzz_checks.h"

#include "io/game_id.h"
#include "io/solve_records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char Target[] = "solve records fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<SolveRecord> untouched = {{4, "easy", 1000, "4:1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"}};
    std::vector<SolveRecord> records = untouched;
    std::string error;
    if (!readSolveRecords(text, records, error)) {
        require(isOneLine(error), Target, "a refusal without a one-line reason");
        require(records.size() == 1 && records[0].puzzleId == untouched[0].puzzleId, Target,
                "a refused text changed the records");
        return 0;
    }
    for (const SolveRecord& record : records) {
        Puzzle puzzle;
        require(readGameID(record.puzzleId, puzzle, error) && puzzle.size == record.size, Target,
                "a record of no puzzle of its size");
        require(puzzleKey(puzzle) == record.puzzleId, Target, "a key the program never writes");
    }
    const std::string written = writeSolveRecords(records);
    std::vector<SolveRecord> again;
    require(readSolveRecords(written, again, error), Target, "refuses what it wrote: " + error);
    require(writeSolveRecords(again) == written, Target, "writes the records read otherwise");
    int solves = 0;
    for (const RecordRow& row : recordTable(records)) {
        require(row.bestMs <= row.medianMs && row.puzzles <= row.solves, Target, "a wrong sum");
        solves += row.solves;
    }
    require(solves == int(records.size()), Target, "solves lost in the sums");
    return 0;
}
