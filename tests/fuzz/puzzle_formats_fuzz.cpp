// Arbitrary bytes read as the program reads a puzzle file or text of unknown form. A refused
// input says why in one line and changes nothing. A read one is written in each of the three
// forms, and each is told apart by its content and reads back: a .futo file to the whole puzzle
// with its hint count, a text to its givens and signs (to the very puzzle when a text was read).
// Only a damaged .futo file may hold what a text cannot: a number twice in a line.

#include "fuzz_checks.h"

#include "io/puzzle_formats.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char Target[] = "puzzle formats fuzz";

TReadPuzzle Untouched()
{
    TReadPuzzle read;
    read.puzzle = UntouchedPuzzle();
    read.format = pfGameID;
    read.hintcount = 77;
    read.name = "untouched";
    return read;
}

bool SameRead(const TReadPuzzle& a, const TReadPuzzle& b)
{
    return SamePuzzle(a.puzzle, b.puzzle) && a.format == b.format && a.hintcount == b.hintcount
            && a.name == b.name;
}

void RequireWrittenReadsBack(const TReadPuzzle& read, TPuzzleFormat format)
{
    const std::string name(FormatName(format));
    if (UnwritableReason(read.puzzle, format)) {
        Require(read.format == pfFuto, Target, "a text read cannot be written as " + name);
        return;
    }
    const std::string written = WritePuzzle(read.puzzle, format, read.hintcount, read.name);
    Require(DetectFormat(written) == format, Target, "a written " + name + " is told for another");
    TReadPuzzle again;
    std::string error;
    Require(ReadPuzzle(written, again, error), Target,
            "refuses the " + name + " it wrote: " + error);
    if (format == pfFuto) {
        Require(SamePuzzle(again.puzzle, read.puzzle) && again.hintcount == read.hintcount, Target,
                "the futo it wrote reads to another puzzle");
        return;
    }
    Require(SameGivensAndSigns(again.puzzle, read.puzzle), Target,
            "the " + name + " it wrote holds other givens or signs");
    if (read.format != pfFuto)
        Require(SamePuzzle(again.puzzle, read.puzzle), Target,
                "a text through the " + name + " it wrote reads to another puzzle");
    if (format == pfBlock)
        Require(again.name == read.name, Target, "the block it wrote has another name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TReadPuzzle read = Untouched();
    std::string error;
    if (!ReadPuzzle(bytes, read, error)) {
        Require(IsOneLine(error), Target, "a refusal without a one-line reason");
        Require(SameRead(read, Untouched()), Target,
                "a refused input changed the puzzle: " + error);
        return 0;
    }
    Require(read.format == DetectFormat(bytes), Target, "read as another form than it is told");
    if (read.format != pfFuto) {
        const std::string fault = FreshlyEnteredFault(read.puzzle);
        Require(fault.empty() && read.hintcount == 0, Target, "a text read " + fault);
    }
    for (const TPuzzleFormat format : {pfFuto, pfBlock, pfGameID})
        RequireWrittenReadsBack(read, format);
    return 0;
}
