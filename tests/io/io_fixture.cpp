/*
 * Gives the file tests a game, a scratch folder of their own, and ways to turn one into the other:
 * a puzzle is entered and played, saved through the program's own code, read back as raw bytes,
 * patched word by word and opened again. The dumps put the model into text, so that a test can
 * compare its state before and after a step. The recorded changes are cleared after each setup
 * step and just before a file is opened, so a test sees only what its own action caused.
 */
#include "io_fixture.h"

#include "io/puzzle_file.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/game.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace iotest {

// Reads through the stream buffer, which skips no white space. A file that cannot be opened gives
// an empty result, not an error.
Bytes readBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard limit stays, because an ordinary process could not raise
    // it again in the destructor.
    const rlimit small {bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
}

// The limit goes back first: with the old handler restored earlier, a write in between could still
// end the process.
FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

// Reads word w with its lowest byte first, whatever the machine's own order: the bytes 01 C0 00 10
// give 0x1000C001. An index past the end throws.
std::uint32_t word(const Bytes& bytes, int w)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes.at(4 * w + i);
    return value;
}

void setWord(Bytes& bytes, int w, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(4 * w + i) = std::uint8_t(value >> (8 * i));
}

namespace {

std::string cellDump(const Cell& cell)
{
    std::ostringstream text;
    // Hexadecimal shows the sets bit by bit: options 2 and 3 appear as c.
    text << std::hex << "[" << cell.number << " " << cell.options << " o" << int(cell.origin)
         << " h" << int(cell.rightSign) << " v" << int(cell.belowSign) << "]";
    return text.str();
}

} // namespace

std::string gridDump(const Game& g)
{
    std::string text;
    for (int r = 1; r <= g.puzzle.size; ++r) {
        for (int c = 1; c <= g.puzzle.size; ++c)
            text += cellDump(g.puzzle.cells[c][r]);
        text += '\n';
    }
    return text;
}

std::string modelDump(const Game& g)
{
    std::ostringstream text;
    text << "size " << int(g.puzzle.size) << " all numbers " << g.puzzle.allNumbers << " mode "
         << int(g.play.mode) << " hints shown " << int(g.hints.count) << " pending "
         << int(g.hints.pending) << " backup level " << int(g.backups.level) << " options shown "
         << g.play.showOptions << " search " << int(g.solver.status) << " name "
         << g.name.value_or("(none)") << "\n";
    // Runs over the largest grid, not the current size, so that a stray write outside a small grid
    // changes the dump too.
    for (int r = 1; r <= MaxGameSize; ++r) {
        for (int c = 1; c <= MaxGameSize; ++c)
            text << cellDump(g.puzzle.cells[c][r]);
        text << "\n";
    }
    text << "free";
    for (int i = 0; i <= MaxGameSize; ++i)
        text << " " << g.puzzle.colFree[i] << "/" << g.puzzle.rowFree[i];
    return text.str();
}

IoTest::IoTest()
{
    setGameSize(g, 5);
    initGame(g);
    g.takeChanges();

    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-io-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so the folder is known only after
    // the call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    folder_ = pattern;
}

IoTest::~IoTest()
{
    // The overloads with an error code do not throw, which a destructor must not do. Permissions
    // come first, since a folder left without write access could not be emptied.
    std::error_code error;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(folder_, error);
}

std::vector<std::string> IoTest::folderNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

void IoTest::enterPlayedPuzzle(const std::string& text)
{
    enterPuzzle(g, puzzleFromText(text));
    setGameMode(g, GameMode::Play);
    g.play.showOptions = true;

    // The first hint found: shown, then applied.
    hintButtonDown(g);
    hintButtonDown(g);

    // The player deletes an option of the first cell that has two or more.
    bool deleted = false;
    for (int r = 1; r <= g.puzzle.size && !deleted; ++r)
        for (int c = 1; c <= g.puzzle.size && !deleted; ++c)
            if (g.puzzle.cells[c][r].isEmpty()
                && std::popcount(unsigned(g.puzzle.cells[c][r].options)) >= 2) {
                // The lowest set bit is the option to delete: of {2,4}, bits 2 and 4, it takes 2
                // and leaves 4. Asking for two or more keeps the cell from running out of options.
                deleteOption(g, {HitKind::Option, std::uint8_t(c), std::uint8_t(r),
                                 std::uint8_t(std::countr_zero(
                                         unsigned(g.puzzle.cells[c][r].options)))});
                deleted = true;
            }

    // The player places a number in the last empty cell that has an option.
    for (int i = g.puzzle.size * g.puzzle.size - 1; i >= 0; --i) {
        // Counts back from the last cell, row by row: in a 6 x 6, 35 is column 6 of row 6 and 5 is
        // column 6 of row 1.
        const int c = i % g.puzzle.size + 1;
        const int r = i / g.puzzle.size + 1;
        if (g.puzzle.cells[c][r].isEmpty() && g.puzzle.cells[c][r].options != 0) {
            addNumber(g, std::uint8_t(c), std::uint8_t(r),
                      std::uint8_t(std::countr_zero(unsigned(g.puzzle.cells[c][r].options))));
            break;
        }
    }
    g.takeChanges();
}

void IoTest::enterOtherPuzzle()
{
    enterPuzzle(g, puzzleFromText(R"(5
10000
00000
00200
00000
00005
<...
....
..>.
....
....
.....
..v..
.....
^....
)"));
    g.hints.count = 3;
    g.takeChanges();
}

Bytes IoTest::savedBytes()
{
    std::string name;
    auto dialog = choose(path("saved.futo"));
    // Throws when saving fails, so that no test goes on with missing bytes or those of an earlier
    // save.
    if (savePuzzleFile(g, dialog, name) != SaveResult::Saved)
        throw std::runtime_error("cannot save");
    return readBytes(path("saved.futo"));
}

OpenResult IoTest::openBytes(const Bytes& bytes, std::string& name, const std::string& fileName)
{
    writeBytes(path(fileName), bytes);
    auto dialog = choose(path(fileName));
    g.takeChanges();
    return openPuzzleFile(g, dialog, name);
}

} // namespace iotest
