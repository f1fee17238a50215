#include "io/puzzle_formats.h"

#include "io/block_format.h"
#include "io/file_results.h"
#include "io/game_id.h"
#include "io/image_decode.h"
#include "io/puzzle_image.h"
#include "io/puzzle_value.h"
#include "model/grid.h"
#include "io/text_lines.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

constexpr std::size_t MaxPuzzleBytes = 64 * 1024;

struct TFormatInfo
{
    TPuzzleFormat format;
    std::string_view name;
    std::string_view extension; // empty: no file name asks for it
};

constexpr TFormatInfo formats[] = {
        {pfFuto, "futo", ".futo"},
        {pfBlock, "block", ".txt"},
        {pfGameID, "id", ""},
};

bool ReadFutoFile(std::string_view bytes, TReadPuzzle& read, std::string& error)
{
    TFileBuffer image {};
    if (!FileBufferFromBytes(image, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             bytes.size())) {
        error = "expected a puzzle file of " + std::to_string(FileBytes) + " bytes, found "
                + std::to_string(bytes.size());
        return false;
    }
    TFilePuzzle file;
    std::string fault;
    if (DecodeFileBuffer(image, file, fault) != ldLoaded) {
        error = "expected a puzzle file, found a damaged one (" + fault + ")";
        return false;
    }
    TPuzzle puzzle = EmptyPuzzle(file.size);
    for (int col = 1; col <= file.size; ++col)
        for (int row = 1; row <= file.size; ++row)
            puzzle.game[col][row] = file.cells[col][row];
    CalcFreeSets(puzzle);
    read = {puzzle, pfFuto, file.hintcount, {}};
    return true;
}

} // namespace

std::string_view FormatName(TPuzzleFormat format) { return formats[format].name; }

std::optional<TPuzzleFormat> FormatNamed(std::string_view name)
{
    for (const TFormatInfo& info : formats)
        if (info.name == name)
            return info.format;
    return std::nullopt;
}

std::optional<TPuzzleFormat> FormatOfPath(std::string_view path)
{
    for (const TFormatInfo& info : formats)
        if (!info.extension.empty() && path.size() > info.extension.size()
            && path.ends_with(info.extension))
            return info.format;
    return std::nullopt;
}

TPuzzleFormat DetectFormat(std::string_view bytes)
{
    if (bytes.starts_with(fileID))
        return pfFuto;
    for (const TTextLine& line : TextLines(bytes))
        if (!IsBlankLine(line) && !IsCommentLine(line))
            return line.text.find(':') != std::string_view::npos ? pfGameID : pfBlock;
    return pfBlock;
}

bool ReadPuzzle(std::string_view bytes, TReadPuzzle& read, std::string& error)
{
    const TPuzzleFormat format = DetectFormat(bytes);
    if (format == pfFuto)
        return ReadFutoFile(bytes, read, error);
    TReadPuzzle text;
    text.format = format;
    const bool ok = format == pfGameID ? ReadGameID(bytes, text.puzzle, error)
                                       : ReadBlock(bytes, text.puzzle, text.name, error);
    if (ok)
        read = text;
    return ok;
}

bool ReadPuzzleFile(const std::string& path, TReadPuzzle& read, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(MaxPuzzleBytes + 1, '\0');
    if (file)
        file.read(bytes.data(), std::streamsize(bytes.size()));
    if (!file && !file.eof()) {
        error = std::string("cannot read it: ") + std::strerror(errno);
        return false;
    }
    bytes.resize(std::size_t(file.gcount()));
    if (bytes.size() > MaxPuzzleBytes && !bytes.starts_with(fileID)) {
        error = "expected a puzzle, found a text of more than "
                + std::to_string(MaxPuzzleBytes / 1024) + " KiB";
        return false;
    }
    return ReadPuzzle(bytes, read, error);
}

std::optional<std::string> UnwritableReason(const TPuzzle& puzzle, TPuzzleFormat format)
{
    if (format == pfFuto)
        return std::nullopt;
    TPuzzle givens = puzzle;
    for (int col = 1; col <= givens.gamesize; ++col)
        for (int row = 1; row <= givens.gamesize; ++row)
            if (GivenNumber(givens.game[col][row]) == 0)
                givens.game[col][row].nr = 1;
    const auto repeat = FindRepeat(givens);
    if (!repeat)
        return std::nullopt;
    return std::string(format == pfBlock ? "a block" : "a game ID") + " cannot hold "
            + std::to_string(repeat->number) + " twice in " + RepeatLine(*repeat);
}

std::string WritePuzzle(const TPuzzle& puzzle, TPuzzleFormat format, std::uint8_t hintcount,
                        std::string_view name)
{
    switch (format) {
    case pfFuto: {
        const TFileBytes bytes = FileBufferBytes(StoreGameInFileBuffer(puzzle, hintcount));
        return std::string(bytes.begin(), bytes.end());
    }
    case pfBlock:
        return WriteBlock(puzzle, name);
    case pfGameID:
        return WriteGameID(puzzle) + "\n";
    }
    return {};
}
