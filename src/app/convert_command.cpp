/*
 * Converts one puzzle in stages: settle the output form, read the input, check that the form can
 * hold the puzzle, then write. runConvert leaves with BadInput at the first stage that fails, so
 * OUT is not touched before the others have passed. readInput tells a picture from a text by the
 * bytes, not by the name, and hands both on as a ReadPuzzle, so the writing is the same for
 * either. Doubts about a picture go to standard error and do not stop the conversion.
 */
#include "app/convert_command.h"

#include "generator/solution_count.h"
#include "io/puzzle_formats.h"
#include "io/read_file.h"
#include "io/replace_file.h"
#include "picture/picture_reader.h"

#include <istream>
#include <ostream>

namespace {

constexpr std::string_view Standard = "-";

// The form OUT is written in; nothing, after a message, when the arguments do not tell it.
std::optional<PuzzleFormat> outputFormat(const Arguments& arguments, Console& console)
{
    const std::string& out = arguments.operands[1];
    // Looked at before the extension, so an unknown form is refused even where OUT ends in .futo.
    if (const std::string* to = arguments.option("--to")) {
        if (const auto format = formatNamed(*to))
            return format;
        refuse(console, "--to takes futo, block or id, not \"" + *to + "\"");
        return std::nullopt;
    }
    if (out == Standard)
        return PuzzleFormat::Block;
    if (const auto format = formatOfPath(out))
        return format;
    refuse(console, out + ": only .futo and .txt tell the form; add --to futo|block|id");
    return std::nullopt;
}

// Appends until bytes holds limit bytes or the input ends; limit must not be below the present
// size. A second call goes on where the first stopped, and once the input has ended it adds
// nothing, as gcount is then 0.
void readOn(std::istream& in, std::string& bytes, std::size_t limit)
{
    const std::size_t had = bytes.size();
    bytes.resize(limit);
    in.read(bytes.data() + had, std::streamsize(limit - had));
    bytes.resize(had + std::size_t(in.gcount()));
}

// Tells what a picture's read leaves open: the places it is unsure of, and a puzzle with no
// solution or several.
void reportReading(const PictureReading& reading, const std::string& name, Console& console)
{
    if (const auto places = uncertainPlaces(reading); !places.empty()) {
        std::string list;
        for (const std::string& place : places)
            list += (list.empty() ? "" : ", ") + place;
        console.err << "kelvaro: " << name << ": uncertain, check: " << list << "\n";
    }
    // Counting to 2 is enough to tell none, one and several apart.
    const std::uint32_t solutions = countSolutions(reading.puzzle, 2);
    if (solutions != 1)
        console.err << "kelvaro: " << name << ": the puzzle read has "
                    << (solutions == 0 ? "no solution" : "more than one solution") << "\n";
}

// IN as a puzzle in any of its three forms, or a picture of one. A text is read as
// readPuzzleOperand reads it, from its first MaxPuzzleBytes + 1 bytes, with the same messages.
bool readInput(const std::string& in, Console& console, ReadPuzzle& read)
{
    const std::string name = in == Standard ? "standard input" : in;
    std::string bytes;
    if (in == Standard) {
        // Only a picture is read on to the larger limit, so an endless text stops at the smaller
        // one.
        readOn(console.in, bytes, MaxPuzzleBytes + 1);
        if (isPicture(bytes))
            readOn(console.in, bytes, MaxPictureBytes + 1);
    } else {
        FileStart start = readFileStart(in, MaxPictureBytes, true);
        if (!start.error.empty()) {
            refuse(console, in + ": cannot read it: " + start.error);
            return false;
        }
        bytes = std::move(start.bytes);
    }
    std::string error;
    if (!isPicture(bytes)) {
        // A file was read with the picture limit, so its text is cut to the length that standard
        // input gets. The min keeps a shorter text from being padded with zero bytes.
        bytes.resize(std::min(bytes.size(), MaxPuzzleBytes + 1));
        if (readPuzzleStart(bytes, read, error))
            return true;
        refuse(console, name + ": " + error);
        return false;
    }
    PictureReading reading;
    if (!readPicture(bytes, name, reading, error)) {
        refuse(console, error);
        return false;
    }
    reportReading(reading, name, console);
    read = {reading.puzzle, PuzzleFormat::Block, 0, {}};
    return true;
}

} // namespace

int runConvert(const Arguments& arguments, Console& console)
{
    const std::string& in = arguments.operands[0];
    const std::string& out = arguments.operands[1];
    // Settled before any input is read, so a wrong --to is refused without waiting for standard
    // input.
    const std::optional<PuzzleFormat> format = outputFormat(arguments, console);
    if (!format)
        return ExitStatus::BadInput;

    ReadPuzzle read;
    if (!readInput(in, console, read))
        return ExitStatus::BadInput;

    if (const auto reason = unwritableReason(read.puzzle, *format))
        return refuse(console, in + ": " + *reason);

    const std::string bytes = writePuzzle(read.puzzle, *format, read.hintCount, read.name);
    if (out == Standard) {
        // Not checked here: runCommandLine makes a failed write throw and turns it into BadInput.
        console.out.write(bytes.data(), std::streamsize(bytes.size()));
        return ExitStatus::Success;
    }
    if (const WriteResult written = writeOutput(out, bytes); !written)
        return refuse(console, out + ": cannot write it: " + written.reason);
    return ExitStatus::Success;
}
