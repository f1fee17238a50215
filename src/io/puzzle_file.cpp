#include "io/puzzle_file.h"

#include "io/file_name.h"
#include "io/file_results.h"
#include "io/image_decode.h"
#include "io/puzzle_formats.h"
#include "io/puzzle_image.h"
#include "io/replace_file.h"
#include "model/game_modes.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/state.h"

#include <filesystem>
#include <fstream>

namespace {

// filebuffer := the file's first FileBytes; false when it cannot be read or is shorter.
bool ReadFileBuffer(const std::string& path)
{
    ClearFileBuffer();
    TFileBytes bytes {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return FileBufferFromBytes(bytes.data(), std::size_t(file.gcount()));
}

bool FileMissing(const std::string& path)
{
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

} // namespace

std::uint8_t SavePuzzleFile(PathDialog& dialog, std::string& name)
{
    name.clear();
    StoreGameInFileBuffer();
    const auto path = dialog.Execute();
    if (!path)
        return svCancelled;
    const TFileBytes bytes = FileBufferBytes();
    if (!ReplaceFileContents(*path, bytes.data(), bytes.size()))
        return svWriteError;
    name = ShortFileName(*path);
    return svSaved;
}

std::uint8_t OpenPuzzleFile(PathDialog& dialog, std::string& name)
{
    ClearFileBuffer();
    name.clear();
    const auto path = dialog.Execute();
    if (!path)
        return ldCancelled;
    if (FileMissing(*path))
        return ldNotFound;
    if (!ReadFileBuffer(*path))
        return ldReadError;
    View().AddDebugLine("file successfully read");
    name = ShortFileName(*path);
    View().AddDebugLine("filename = " + name);
    return ExtractPuzzleData();
}

std::uint8_t ExtractPuzzleData()
{
    TFilePuzzle puzzle;
    std::string fault;
    const std::uint8_t result = DecodeFileBuffer(puzzle, fault);
    if (result == ldDamaged)
        View().AddDebugLine("file data damaged: " + fault);
    if (result != ldLoaded)
        return result;

    // Sound to the last field: from here on the live state changes.
    TPuzzle value;
    value.gamesize = puzzle.size;
    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col)
            value.game[col][row] = puzzle.cells[col][row];
    UsePuzzle(value, puzzle.hintcount);
    return ldLoaded;
}

void UsePuzzle(const TPuzzle& puzzle, std::uint8_t usedHints)
{
    hintcount = usedHints;
    SetGameSize(puzzle.gamesize);
    for (int row = 1; row <= puzzle.gamesize; ++row)
        for (int col = 1; col <= puzzle.gamesize; ++col)
            game[col][row] = puzzle.game[col][row];
    View().AddDebugLine("file data extracted");
    ResetColRowOptions();
    SetGameMode(gmPlay);
    View().PressModeButton(gmPlay);
}

void LoadPuzzleFile(const std::string& fileName)
{
    TReadPuzzle read;
    std::string error;
    if (!ReadPuzzleFile(fileName, read, error)) {
        View().AddDebugLine("start-up file not loaded: " + error);
        return;
    }
    UsePuzzle(read.puzzle, read.hintcount);
    View().InvalidateWindow();
    View().SetCaption(PuzzleCaption(ShortFileName(fileName)));
}
