/*
 * Recognises which of three forms a puzzle's bytes are in, turns them into a puzzle value, and
 * writes a puzzle back in a chosen form. Reading from a path runs from readPuzzleFile, which
 * fetches a bounded start of the file, through the size check in readPuzzleStart to readPuzzle,
 * which hands the bytes to the one reader that detectFormat picks. The readers fill local values,
 * and the caller's `read` is assigned after success, so a refused input leaves it alone.
 */
#include "io/puzzle_formats.h"

#include "io/block_format.h"
#include "io/file_results.h"
#include "io/game_id.h"
#include "io/image_decode.h"
#include "io/puzzle_image.h"
#include "io/puzzle_value.h"
#include "io/read_file.h"
#include "model/grid.h"
#include "io/text_lines.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

struct FormatInfo
{
    PuzzleFormat format;
    std::string_view name;
    std::string_view extension; // empty: no file name asks for it
};

// The order must follow the values of PuzzleFormat, because formatName uses the enum value as an
// index here. The two lookups by name and by path search the table instead.
constexpr FormatInfo formats[] = {
        {PuzzleFormat::Futo, "futo", ".futo"},
        {PuzzleFormat::Block, "block", ".txt"},
        {PuzzleFormat::GameId, "id", ""},
};

bool readFutoFile(std::string_view bytes, ReadPuzzle& read, std::string& error)
{
    FileImage image {};
    if (!fileImageFromBytes(image, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                            bytes.size())) {
        error = "expected a puzzle file of " + std::to_string(FileBytes) + " bytes, found "
                + std::to_string(bytes.size());
        return false;
    }
    FilePuzzle file;
    std::string fault;
    if (decodeFileImage(image, file, fault) != OpenResult::Loaded) {
        error = "expected a puzzle file, found a damaged one (" + fault + ")";
        return false;
    }
    Puzzle puzzle = emptyPuzzle(file.size);
    for (int col = 1; col <= file.size; ++col)
        for (int row = 1; row <= file.size; ++row)
            puzzle.cells[col][row] = file.cells[col][row];
    // Works from the numbers, so it has to follow the loop that copies the cells.
    calcFreeSets(puzzle);
    read = {puzzle, PuzzleFormat::Futo, file.hintCount, {}};
    return true;
}

} // namespace

std::string_view formatName(PuzzleFormat format) { return formats[static_cast<int>(format)].name; }

std::optional<PuzzleFormat> formatNamed(std::string_view name)
{
    for (const FormatInfo& info : formats)
        if (info.name == name)
            return info.format;
    return std::nullopt;
}

std::optional<PuzzleFormat> formatOfPath(std::string_view path)
{
    // The path must be longer than the extension: "a.txt" gives Block, a bare ".txt" gives
    // nothing. The comparison heeds case, so "a.TXT" gives nothing either.
    for (const FormatInfo& info : formats)
        if (!info.extension.empty() && path.size() > info.extension.size()
            && path.ends_with(info.extension))
            return info.format;
    return std::nullopt;
}

PuzzleFormat detectFormat(std::string_view bytes)
{
    if (bytes.starts_with(FileId))
        return PuzzleFormat::Futo;
    // The first line that is neither blank nor a comment decides alone; a ':' further down changes
    // nothing.
    for (const TextLine& line : textLines(bytes))
        if (!isBlankLine(line) && !isCommentLine(line))
            return line.text.find(':') != std::string_view::npos ? PuzzleFormat::GameId
                                                                 : PuzzleFormat::Block;
    // Empty input and text made of blank lines and comments end here, so readBlock has to judge
    // them.
    return PuzzleFormat::Block;
}

bool readPuzzle(std::string_view bytes, ReadPuzzle& read, std::string& error)
{
    const PuzzleFormat format = detectFormat(bytes);
    if (format == PuzzleFormat::Futo)
        return readFutoFile(bytes, read, error);
    ReadPuzzle text;
    text.format = format;
    const bool ok = format == PuzzleFormat::GameId
            ? readGameID(bytes, text.puzzle, error)
            : readBlock(bytes, text.puzzle, text.name, error);
    if (ok)
        read = text;
    return ok;
}

bool readPuzzleStart(std::string_view bytes, ReadPuzzle& read, std::string& error)
{
    // A text of exactly 65536 bytes passes, one of 65537 does not. Since readPuzzleFile fetches
    // one byte past the limit, a text cut off by that limit is refused here instead of being
    // parsed as if whole. A .futo file is exempt because its reader uses just the first 332 bytes.
    if (bytes.size() > MaxPuzzleBytes && !bytes.starts_with(FileId)) {
        error = "expected a puzzle, found a text of more than "
                + std::to_string(MaxPuzzleBytes / 1024) + " KiB";
        return false;
    }
    return readPuzzle(bytes, read, error);
}

bool readPuzzleFile(const std::string& path, ReadPuzzle& read, std::string& error, bool streams)
{
    const FileStart start = readFileStart(path, MaxPuzzleBytes, streams);
    if (!start.error.empty()) {
        error = "cannot read it: " + start.error;
        return false;
    }
    return readPuzzleStart(start.bytes, read, error);
}

std::optional<std::string> unwritableReason(const Puzzle& puzzle, PuzzleFormat format)
{
    if (format == PuzzleFormat::Futo)
        return std::nullopt;
    // Works on a copy in which cells without a given lose their number, so that findRepeat sees
    // what a text would hold: a player's 3 in the same row as a given 3 is no obstacle, two given
    // 3s are. The 1 stored there is a set with bit 0 alone, not the digit 1, which would be bit 1.
    Puzzle givens = puzzle;
    for (int col = 1; col <= givens.size; ++col)
        for (int row = 1; row <= givens.size; ++row)
            if (givenNumber(givens.cells[col][row]) == 0)
                givens.cells[col][row].number = 1;
    const auto repeat = findRepeat(givens);
    if (!repeat)
        return std::nullopt;
    return std::string(format == PuzzleFormat::Block ? "a block" : "a game ID") + " cannot hold "
            + std::to_string(repeat->number) + " twice in " + repeatLine(*repeat);
}

std::string writePuzzle(const Puzzle& puzzle, PuzzleFormat format, std::uint8_t hintCount,
                        std::string_view name)
{
    switch (format) {
    case PuzzleFormat::Futo: {
        // The string is built from the byte range, not from a C string, because the image contains
        // zero bytes.
        const FileBytesArray bytes = fileImageBytes(fileImageOf(puzzle, hintCount));
        return std::string(bytes.begin(), bytes.end());
    }
    case PuzzleFormat::Block:
        return writeBlock(puzzle, name);
    case PuzzleFormat::GameId:
        return writeGameID(puzzle) + "\n";
    }
    return {};
}
