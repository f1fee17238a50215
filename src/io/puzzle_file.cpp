/*
 * Saves the puzzle as a binary image and opens either such an image or a text. Opening reads the
 * file once, decides by its first bytes which kind it is, and turns it into a Puzzle. Both kinds
 * then go through usePuzzle, which resets the game around the new grid, and after that
 * cameFromFile records the origin. That order matters, because usePuzzle clears the source and
 * cameFromFile copies the finished grid as the saved one.
 */
#include "io/puzzle_file.h"

#include "io/file_name.h"
#include "io/file_results.h"
#include "io/image_decode.h"
#include "io/puzzle_formats.h"
#include "io/puzzle_image.h"
#include "io/read_file.h"
#include "io/replace_file.h"
#include "model/cursor.h"
#include "model/game_modes.h"
#include "model/grid.h"

namespace {

// Text, not the bytes of a binary file: no control characters but line ends and tabs.
bool looksLikeText(std::string_view bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so text in UTF-8 with accented letters still counts as text.
        if ((u < 0x20 && c != '\n' && c != '\r' && c != '\t') || u == 0x7F)
            return false;
    }
    return true;
}

} // namespace

SaveResult savePuzzleFile(const Game& g, PathDialog& dialog, std::string& name)
{
    name.clear();
    // Taken before the dialog runs, so the file gets the puzzle as it was when saving was asked
    // for.
    const FileImage image = fileImageOf(g.puzzle, g.hints.count);
    const auto path = dialog.execute();
    if (!path)
        return SaveResult::Cancelled;
    const FileBytesArray bytes = fileImageBytes(image);
    if (!replaceFileContents(*path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        return SaveResult::WriteError;
    // Set only after a successful write; a cancel or a write error leaves the name empty.
    name = shortFileName(*path);
    return SaveResult::Saved;
}

OpenResult openPuzzleFile(Game& g, PathDialog& dialog, std::string& name, std::string* textError,
                          std::vector<CollectedPuzzle>* collection)
{
    name.clear();
    const auto path = dialog.execute();
    if (!path)
        return OpenResult::Cancelled;
    return openPuzzleAt(g, *path, name, textError, collection);
}

OpenResult openPuzzleAt(Game& g, const std::string& path, std::string& name, std::string* textError,
                        std::vector<CollectedPuzzle>* collection)
{
    FileImage image {};
    name.clear();
    // One read of one descriptor: a pipe or a device is refused, not waited on.
    const FileStart start = readFileStart(path, MaxPuzzleBytes, false);
    if (start.missing)
        return OpenResult::NotFound;
    if (!start.error.empty())
        return OpenResult::ReadError;
    const std::string_view head = std::string_view(start.bytes).substr(0, FileBytes);
    // An empty file and one that starts with FileId go on to the binary path below, even if the
    // bytes would pass as text.
    if (!head.empty() && !head.starts_with(FileId) && looksLikeText(head)) {
        std::vector<CollectedPuzzle> several;
        std::string collectionError;
        // A text with a single puzzle, or one this reader refuses, falls through to the single
        // reader, whose message is the one reported. `collectionError` is not passed on.
        if (collection && start.bytes.size() <= MaxPuzzleBytes
            && readPuzzleCollection(start.bytes, several, collectionError) && several.size() > 1) {
            name = shortFileName(path);
            *collection = std::move(several);
            return OpenResult::Collection;
        }
        ReadPuzzle read;
        std::string error;
        if (!readPuzzleStart(start.bytes, read, error)) {
            if (textError)
                *textError = error;
            return OpenResult::BadText;
        }
        name = shortFileName(path);
        g.changes.note("filename = " + name);
        usePuzzle(g, read.puzzle, read.hintCount);
        cameFromFile(g, path, name);
        return OpenResult::Loaded;
    }
    if (!fileImageFromBytes(image, reinterpret_cast<const std::uint8_t*>(start.bytes.data()),
                            start.bytes.size()))
        return OpenResult::ReadError;
    g.changes.note("file successfully read");
    name = shortFileName(path);
    g.changes.note("filename = " + name);
    // The name is already set, so a message about a damaged or foreign file can mention it.
    const OpenResult result = extractPuzzleData(g, image);
    if (result == OpenResult::Loaded)
        cameFromFile(g, path, name);
    return result;
}

void cameFromFile(Game& g, const std::string& path, const std::string& name)
{
    g.name = name;
    g.source.file = path;
    // A .futo file is saved back where it came from; a text is not written over.
    g.source.savePath = path.ends_with(".futo") ? path : std::string();
    g.source.asSaved = g.puzzle;
}

std::string openMessage(OpenResult code, const std::string& name, const std::string& textError)
{
    // A text that cannot be read has its own message naming the fault; the other results are
    // worded from the code and the name.
    return code == OpenResult::BadText ? textError : openResultText(code, name);
}

OpenResult extractPuzzleData(Game& g, const FileImage& image)
{
    FilePuzzle puzzle;
    std::string fault;
    const OpenResult result = decodeFileImage(image, puzzle, fault);
    if (result == OpenResult::Damaged)
        g.changes.note("file data damaged: " + fault);
    if (result != OpenResult::Loaded)
        return result;

    // Sound to the last field: from here on the live state changes.
    Puzzle value;
    // The decoder fills cells 1..size only, so the same range is copied and the rest of the grid
    // keeps its defaults.
    value.size = puzzle.size;
    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col)
            value.cells[col][row] = puzzle.cells[col][row];
    usePuzzle(g, value, puzzle.hintCount);
    return OpenResult::Loaded;
}

void usePuzzle(Game& g, const Puzzle& puzzle, std::uint8_t hintCount)
{
    g.history.clear(); // a new puzzle
    // Forgets the old file, its save path and its saved grid; without this a new puzzle could be
    // taken for the old file's.
    g.source = {};
    g.clock = {};
    g.hints.count = hintCount;
    setGameSize(g, puzzle.size);
    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col)
            g.puzzle.cells[col][row] = puzzle.cells[col][row];
    g.changes.note("file data extracted");
    resetFreeSets(g);
    setGameMode(g, GameMode::Play);
    // A smaller puzzle would leave the cursor off the board, where no key reaches a cell.
    if (g.play.cursorCol > g.puzzle.size || g.play.cursorRow > g.puzzle.size) {
        g.play.cursorCol = 1;
        g.play.cursorRow = 1;
    }
}
