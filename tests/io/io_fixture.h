#pragma once
// A fresh model as the program starts it, a scratch folder, and dialogs that answer without
// asking anyone.

#include "puzzle_text.h"
#include "test_boards.h"

#include "io/file_results.h"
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

inline FixedPath choose(const std::filesystem::path& path) { return FixedPath(path.string()); }
inline FixedPath cancel() { return FixedPath(std::nullopt); }

Bytes readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);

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
std::uint32_t word(const Bytes& bytes, int w);
void setWord(Bytes& bytes, int w, std::uint32_t value);

// Everything a load may change, as text, so that a failed comparison shows what changed: the
// size and masks, the play state, every cell of the 9 x 9 array, the free sets.
std::string modelDump(const Game& g);
// The cells of the grid in use, one line per row, each cell as its fields.
std::string gridDump(const Game& g);

// Whether the changes would show nothing in the window: no message, no board change.
inline bool showsNothing(const Changes& changes)
{
    return !changes.message;
}

class IoTest : public ::testing::Test
{
protected:
    // The state after the main window's start: mode new, size 5, an empty grid.
    IoTest();
    ~IoTest() override;

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }
    // The names in the scratch folder, sorted.
    std::vector<std::string> folderNames() const;

    // Enters `text` (block format) and plays it for a while in mode play, so that the grid has
    // player numbers, options deleted by the player and by hints, and a hint count.
    void enterPlayedPuzzle(const std::string& text);

    // A state for a refused file to leave alone: mode new, a 5 x 5 puzzle, hint count 3.
    void enterOtherPuzzle();

    // The bytes savePuzzleFile writes for the current puzzle.
    Bytes savedBytes();

    // Writes a file with `bytes` and opens it, with what the open alone reported in g.changes.
    OpenResult openBytes(const Bytes& bytes, std::string& name,
                         const std::string& fileName = "test.futo");

    Game g;

private:
    std::filesystem::path folder_;
};

} // namespace iotest
