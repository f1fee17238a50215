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

#include <filesystem>
#include <fstream>

namespace {

// The file's first FileBytes; false when it cannot be read or is shorter.
bool ReadFileBuffer(const std::string& path, TFileBuffer& filebuffer)
{
    filebuffer.fill(0);
    TFileBytes bytes {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return FileBufferFromBytes(filebuffer, bytes.data(), std::size_t(file.gcount()));
}

// Text, not the bytes of a binary file: no control characters but line ends and tabs.
bool LooksLikeText(std::string_view bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n' && c != '\r' && c != '\t') || u == 0x7F)
            return false;
    }
    return true;
}

bool FileMissing(const std::string& path)
{
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

} // namespace

std::uint8_t SavePuzzleFile(const TGame& g, PathDialog& dialog, std::string& name)
{
    name.clear();
    const TFileBuffer filebuffer = StoreGameInFileBuffer(g, g.hintcount);
    const auto path = dialog.Execute();
    if (!path)
        return svCancelled;
    const TFileBytes bytes = FileBufferBytes(filebuffer);
    if (!ReplaceFileContents(*path, bytes.data(), bytes.size()))
        return svWriteError;
    name = ShortFileName(*path);
    return svSaved;
}

std::uint8_t OpenPuzzleFile(TGame& g, PathDialog& dialog, std::string& name, std::string* textError)
{
    TFileBuffer filebuffer {};
    name.clear();
    const auto path = dialog.Execute();
    if (!path)
        return ldCancelled;
    if (FileMissing(*path))
        return ldNotFound;
    std::string head(FileBytes, '\0');
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return ldReadError;
    file.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(file.gcount()));
    if (!head.empty() && !head.starts_with(fileID) && LooksLikeText(head)) {
        TReadPuzzle read;
        std::string error;
        if (!ReadPuzzleFile(*path, read, error)) {
            if (textError)
                *textError = error;
            return ldBadText;
        }
        name = ShortFileName(*path);
        g.View().AddDebugLine("filename = " + name);
        UsePuzzle(g, read.puzzle, read.hintcount);
        return ldLoaded;
    }
    if (!ReadFileBuffer(*path, filebuffer))
        return ldReadError;
    g.View().AddDebugLine("file successfully read");
    name = ShortFileName(*path);
    g.View().AddDebugLine("filename = " + name);
    return ExtractPuzzleData(g, filebuffer);
}

std::uint8_t ExtractPuzzleData(TGame& g, const TFileBuffer& filebuffer)
{
    TFilePuzzle puzzle;
    std::string fault;
    const std::uint8_t result = DecodeFileBuffer(filebuffer, puzzle, fault);
    if (result == ldDamaged)
        g.View().AddDebugLine("file data damaged: " + fault);
    if (result != ldLoaded)
        return result;

    // Sound to the last field: from here on the live state changes.
    TPuzzle value;
    value.gamesize = puzzle.size;
    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col)
            value.game[col][row] = puzzle.cells[col][row];
    UsePuzzle(g, value, puzzle.hintcount);
    return ldLoaded;
}

void UsePuzzle(TGame& g, const TPuzzle& puzzle, std::uint8_t hintcount)
{
    g.hintcount = hintcount;
    SetGameSize(g, puzzle.gamesize);
    for (int row = 1; row <= puzzle.gamesize; ++row)
        for (int col = 1; col <= puzzle.gamesize; ++col)
            g.game[col][row] = puzzle.game[col][row];
    g.View().AddDebugLine("file data extracted");
    ResetColRowOptions(g);
    SetGameMode(g, gmPlay);
    g.View().PressModeButton(gmPlay);
}

void LoadPuzzleFile(TGame& g, const std::string& fileName)
{
    TReadPuzzle read;
    std::string error;
    if (!ReadPuzzleFile(fileName, read, error)) {
        g.View().AddDebugLine("start-up file not loaded: " + error);
        return;
    }
    UsePuzzle(g, read.puzzle, read.hintcount);
    g.View().InvalidateWindow();
    g.View().SetCaption(PuzzleCaption(ShortFileName(fileName)));
}
