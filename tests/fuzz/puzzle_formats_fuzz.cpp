// Arbitrary bytes read as the program reads a puzzle file or text of unknown form. A refused
// input says why in one line and changes nothing. A read one is written in each of the three
// forms, and each is told apart by its content and reads back: a .futo file to the whole puzzle
// with its hint count, a text to its givens and signs (to the very puzzle when a text was read).
// Only a damaged .futo file may hold what a text cannot: a number twice in a line.

#include "fuzz_checks.h"

#include "io/puzzle_formats.h"
#include "model/grid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char Target[] = "puzzle formats fuzz";

ReadPuzzle untouched()
{
    ReadPuzzle read;
    read.puzzle = untouchedPuzzle();
    read.format = PuzzleFormat::GameId;
    read.hintCount = 77;
    read.name = "untouched";
    return read;
}

bool sameRead(const ReadPuzzle& a, const ReadPuzzle& b)
{
    return samePuzzle(a.puzzle, b.puzzle) && a.format == b.format && a.hintCount == b.hintCount
            && a.name == b.name;
}

void requireWrittenReadsBack(const ReadPuzzle& read, PuzzleFormat format)
{
    const std::string name(formatName(format));
    if (unwritableReason(read.puzzle, format)) {
        require(read.format == PuzzleFormat::Futo, Target,
                "a text read cannot be written as " + name);
        return;
    }
    const std::string written = writePuzzle(read.puzzle, format, read.hintCount, read.name);
    require(detectFormat(written) == format, Target, "a written " + name + " is told for another");
    ReadPuzzle again;
    std::string error;
    require(readPuzzle(written, again, error), Target,
            "refuses the " + name + " it wrote: " + error);
    if (format == PuzzleFormat::Futo) {
        require(samePuzzle(again.puzzle, read.puzzle) && again.hintCount == read.hintCount, Target,
                "the futo it wrote reads to another puzzle");
        return;
    }
    require(sameGivensAndSigns(again.puzzle, read.puzzle), Target,
            "the " + name + " it wrote holds other givens or signs");
    if (read.format != PuzzleFormat::Futo)
        require(samePuzzle(again.puzzle, read.puzzle), Target,
                "a text through the " + name + " it wrote reads to another puzzle");
    if (format == PuzzleFormat::Block)
        require(again.name == read.name, Target, "the block it wrote has another name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadPuzzle read = untouched();
    std::string error;
    if (!readPuzzle(bytes, read, error)) {
        require(isOneLine(error), Target, "a refusal without a one-line reason");
        require(sameRead(read, untouched()), Target,
                "a refused input changed the puzzle: " + error);
        return 0;
    }
    require(read.format == detectFormat(bytes), Target, "read as another form than it is told");
    if (read.format != PuzzleFormat::Futo) {
        const std::string fault = freshlyEnteredFault(read.puzzle);
        require(fault.empty() && read.hintCount == 0, Target, "a text read " + fault);
    }
    for (const PuzzleFormat format :
         {PuzzleFormat::Futo, PuzzleFormat::Block, PuzzleFormat::GameId})
        requireWrittenReadsBack(read, format);
    return 0;
}
