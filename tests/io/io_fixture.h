#pragma once
// A fresh model as the program starts it, a recording view, a scratch folder, and dialogs that
// answer without asking anyone.

#include "puzzle_text.h"
#include "test_boards.h"
#include "recording_view.h"

#include "io/path_dialog.h"
#include "model/game.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace iotest {

using Bytes = std::vector<std::uint8_t>;

inline FixedPath Choose(const std::filesystem::path& path) { return FixedPath(path.string()); }
inline FixedPath Cancel() { return FixedPath(std::nullopt); }

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// While alive, no file may grow past `bytes`: a write beyond fails as on a full disk, also for
// root (the signal that would end the process is ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
};

// Word w of a file image, little-endian.
std::uint32_t Word(const Bytes& bytes, int w);
void SetWord(Bytes& bytes, int w, std::uint32_t value);

// Everything a load may change, as text, so that a failed comparison shows what changed: the
// size and masks, the play state, every cell of the 9 x 9 array, the free sets.
std::string ModelDump(const TGame& g);
// The cells of the grid in use, one line per row, each cell as its fields.
std::string GridDump(const TGame& g);

class IoTest : public ::testing::Test
{
protected:
    // The state after the main window's start: mode new, size 5, an empty grid.
    IoTest();
    ~IoTest() override;

    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
    // The names in the scratch folder, sorted.
    std::vector<std::string> FolderNames() const;

    // Enters `text` (block format) and plays it for a while in mode play, so that the grid has
    // player numbers, options deleted by the player and by hints, and a hint count.
    void EnterPlayedPuzzle(const std::string& text);

    // A state for a refused file to leave alone: mode new, a 5 x 5 puzzle, hint count 3.
    void EnterOtherPuzzle();

    // The bytes SavePuzzleFile writes for the current puzzle.
    Bytes SavedBytes();

    // Writes a file with `bytes` and opens it, keeping the view's record of the open only.
    std::uint8_t OpenBytes(const Bytes& bytes, std::string& name,
                           const std::string& fileName = "test.futo");

    TGame g;
    RecordingView view {g};

private:
    std::filesystem::path folder_;
};

} // namespace iotest
