// Opening and the start-up load: the round trip, the codes with their messages, and that a
// file which is not loaded changes nothing.

#include "io_fixture.h"
#include "unprivileged.h"

#include "io/block_format.h"
#include "io/file_name.h"
#include "io/file_results.h"
#include "io/game_id.h"
#include "io/puzzle_file.h"
#include "model/grid.h"
#include "model/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace iotest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks what opening a file does to the running game, through a dialog with a fixed answer and
// through a path given directly. The usual course is to save a played puzzle as bytes, enter a
// different puzzle so that leftovers would show, open the bytes and compare dumps. A loaded file
// must bring back the grid and reset the state around it; for any other result the dump taken
// before the open must still match. The result code and the short name set by the open together
// give the message that is checked.
class Open : public IoTest
{
protected:
    // Starts with a value no file has, so a test notices when an open leaves the name unset.
    std::string name = "stale";
};

TEST_F(Open, RoundTripKeepsThePlayersProgress)
{
    enterPlayedPuzzle(SignedSix);
    ASSERT_GT(g.hints.count, 0) << "a hint was applied";
    // These counts guard the test itself: without player numbers and deleted options, the
    // comparison after loading would pass even if such progress were lost.
    int playerNumbers = 0;
    int narrowedCells = 0;
    for (int c = 1; c <= g.puzzle.size; ++c)
        for (int r = 1; r <= g.puzzle.size; ++r) {
            const Cell& cell = g.puzzle.cells[c][r];
            playerNumbers += cell.holdsNumber() && cell.origin == Origin::Player;
            // An empty cell counts as narrowed when its options differ from what its column and
            // row leave free. Such options cannot be worked out again from the numbers, so the
            // file has to carry them.
            narrowedCells +=
                    cell.isEmpty() && cell.options != (g.puzzle.colFree[c] & g.puzzle.rowFree[r]);
        }
    ASSERT_GT(playerNumbers, 0);
    ASSERT_GE(narrowedCells, 2) << "options deleted by the hint and by the player";
    const std::string grid = gridDump(g);
    const std::uint8_t hintsUsed = g.hints.count;
    // Index 0 is not used: entries 1 to 6 belong to the six columns, and + 7 is the end of the
    // range.
    std::vector<NumberSet> freeSets(g.puzzle.colFree + 1, g.puzzle.colFree + 7);
    freeSets.insert(freeSets.end(), g.puzzle.rowFree + 1, g.puzzle.rowFree + 7);
    const Bytes bytes = savedBytes();

    // The other puzzle has size 5, so anything the load fails to overwrite differs from the saved
    // 6 x 6 game.
    enterOtherPuzzle();
    // The backup level and the shown options are set to values that the load has to reset; the
    // checks below expect 0 and false.
    g.backups.level = 2;
    g.play.showOptions = true;
    EXPECT_EQ(openBytes(bytes, name, "played.futo"), OpenResult::Loaded);

    EXPECT_EQ(name, "played");
    EXPECT_EQ(openResultText(OpenResult::Loaded, name), "loaded: played");
    EXPECT_EQ(g.puzzle.size, 6);
    EXPECT_EQ(gridDump(g), grid);
    EXPECT_EQ(g.hints.count, hintsUsed);
    std::vector<NumberSet> loadedFreeSets(g.puzzle.colFree + 1, g.puzzle.colFree + 7);
    loadedFreeSets.insert(loadedFreeSets.end(), g.puzzle.rowFree + 1, g.puzzle.rowFree + 7);
    EXPECT_EQ(loadedFreeSets, freeSets);

    EXPECT_EQ(g.play.mode, GameMode::Play);
    EXPECT_EQ(g.backups.level, 0);
    EXPECT_FALSE(g.play.showOptions);
    EXPECT_EQ(g.changes.message, "find solution...");
    EXPECT_EQ(g.name, "played");
    EXPECT_THAT(g.changes.trace,
                ElementsAre("file successfully read", "filename = played", "file data extracted",
                            "col-row options reset, gamesize= 6"));
}

TEST_F(Open, OnlyTheFirst332BytesAreRead)
{
    enterPlayedPuzzle(SignedSix);
    const std::string grid = gridDump(g);
    Bytes bytes = savedBytes();
    // Only the added bytes become 0xFF; the saved ones stay as they are, so the file is good up to
    // its old end.
    bytes.resize(500, 0xFF);

    enterOtherPuzzle();
    EXPECT_EQ(openBytes(bytes, name), OpenResult::Loaded);
    EXPECT_EQ(gridDump(g), grid);
}

TEST_F(Open, FilesThatAreNotLoadedChangeNothing)
{
    enterPlayedPuzzle(SignedSix);
    const Bytes good = savedBytes();
    Bytes capitals = good;
    capitals[0] = 'F', capitals[1] = 'T', capitals[2] = 'S', capitals[3] = 'K';
    Bytes damaged = good;
    // Byte 4 comes right after the four identifying letters, so the file passes as a puzzle file
    // and is refused for its contents.
    damaged[4] = 10;
    fs::create_directory(path("folder.futo"));
    ::mkfifo(path("pipe.futo").c_str(), 0600);

    struct Case
    {
        const char* what;
        // A function rather than a path, so that a case's file is written only when its turn
        // comes.
        std::function<std::optional<std::string>()> choose;
        OpenResult code;
        const char* message;
        const char* name;
    };
    const auto file = [this](const std::string& fileName, const Bytes& bytes) {
        // The name and the bytes are captured by value, because the arguments are often
        // temporaries that are gone when the function runs.
        return [this, fileName, bytes]() -> std::optional<std::string> {
            writeBytes(path(fileName), bytes);
            return path(fileName).string();
        };
    };
    // The expected name is empty when the file could not be read in full. It is set for the last
    // two cases, where the bytes were read and then refused. The short file lacks just one byte.
    const Case cases[] = {
            {"cancelled", [] { return std::nullopt; }, OpenResult::Cancelled, "not executed", ""},
            {"missing", [this] { return path("missing.futo").string(); }, OpenResult::NotFound,
             "file not found", ""},
            {"short", file("short.futo", Bytes(good.begin(), good.end() - 1)),
             OpenResult::ReadError, "read error", ""},
            {"empty", file("empty.futo", Bytes {}), OpenResult::ReadError, "read error", ""},
            {"a folder", [this] { return path("folder.futo").string(); }, OpenResult::ReadError,
             "read error", ""},
            // Refused at once: waiting for a writer would freeze the window.
            {"a pipe without a writer", [this] { return path("pipe.futo").string(); },
             OpenResult::ReadError, "read error", ""},
            {"a device without end", [] { return std::string("/dev/zero"); }, OpenResult::ReadError,
             "read error", ""},
            {"identification in capitals", file("capitals.futo", capitals), OpenResult::WrongId,
             "wrong file ID", "capitals"},
            {"damaged", file("damaged.futo", damaged), OpenResult::Damaged, "damaged puzzle file",
             "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same state, so a change made by one cannot hide in the dump
        // taken for the next.
        enterOtherPuzzle();
        const std::string before = modelDump(g);
        FixedPath dialog(c.choose());
        name = "stale";

        EXPECT_EQ(openPuzzleFile(g, dialog, name), c.code);

        EXPECT_EQ(openResultText(c.code, name), c.message);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(modelDump(g), before);
        EXPECT_TRUE(showsNothing(g.changes));
    }
}

TEST_F(Open, AnUnreadableFileIsAReadError)
{
    enterPlayedPuzzle(SignedSix);
    const Bytes good = savedBytes();
    enterOtherPuzzle();
    const std::string before = modelDump(g);
    const UnprivilegedFolder folder;

    // Root may read a file whatever its permissions say, so the refusal can only be seen as
    // another user.
    asUnprivileged([&] {
        const fs::path locked = folder.path("locked.futo");
        writeBytes(locked, good);
        // The owner may write but not read, so the file is found and yet cannot be opened for
        // reading.
        fs::permissions(locked, fs::perms::owner_write);
        FixedPath dialog = choose(locked);

        EXPECT_EQ(openPuzzleFile(g, dialog, name), OpenResult::ReadError);

        EXPECT_EQ(openResultText(OpenResult::ReadError, name), "read error");
        EXPECT_EQ(name, "");
        EXPECT_EQ(modelDump(g), before);
    });
}

TEST(ShortFileName, DropsFolderAndEnding)
{
    // Only the last ending goes, so "usp.puzzles.txt" keeps its inner dot, and a name that is all
    // ending becomes empty. Names with characters of several bytes must come through whole.
    const std::pair<const char*, const char*> cases[] = {
            {"easy1.futo", "easy1"},
            {"/home/someone/puzzles/easy1.futo", "easy1"},
            {"abc123.txt", "abc123"},
            {"t9.txt", "t9"},
            {"abcd", "abcd"},
            {".futo", ""},
            {"rätsel.futo", "rätsel"},
            {"x€€€€€", "x€€€€€"},
            {"dir/usp.puzzles.txt", "usp.puzzles"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(shortFileName(path), name) << path;
}

// Adds nothing to Open but a suite name for the tests that pass a path directly, without a dialog.
class StartupLoad : public Open
{ };

TEST_F(StartupLoad, ShowsTheLoadedPuzzleUnderItsName)
{
    enterPlayedPuzzle(SignedSix);
    const std::string grid = gridDump(g);
    writeBytes(path("easy1.futo"), savedBytes());
    enterOtherPuzzle();

    EXPECT_EQ(openPuzzleAt(g, path("easy1.futo").string(), name), OpenResult::Loaded);

    EXPECT_EQ(gridDump(g), grid);
    EXPECT_EQ(g.source.savePath, path("easy1.futo").string()) << "saved back where it came from";
    EXPECT_EQ(g.play.mode, GameMode::Play);
    EXPECT_EQ(g.name, "easy1");
    EXPECT_EQ(g.changes.message, "find solution...");
}

TEST_F(StartupLoad, TakesATextAsAFreshlyEnteredPuzzle)
{
    // The expected grid comes from entering the puzzle by hand, so a loaded text must give the
    // same cells and options as a fresh entry.
    enterPuzzle(g, puzzleFromText(SignedSix));
    const std::string grid = gridDump(g);
    Puzzle puzzle;
    std::string comment;
    std::string error;
    ASSERT_TRUE(readBlock(SignedSix, puzzle, comment, error)) << error;
    const std::string id = writeGameID(puzzle);
    // The length from strlen leaves out the closing zero byte, which does not belong in a text
    // file.
    writeBytes(path("block.txt"), Bytes(SignedSix, SignedSix + std::strlen(SignedSix)));
    writeBytes(path("game-id"), Bytes(id.begin(), id.end()));

    // The second file has no ending, so it has to be recognised by its contents.
    for (const char* file : {"block.txt", "game-id"}) {
        SCOPED_TRACE(file);
        enterOtherPuzzle();

        EXPECT_EQ(openPuzzleAt(g, path(file).string(), name), OpenResult::Loaded);

        EXPECT_EQ(gridDump(g), grid);
        EXPECT_EQ(g.source.savePath, "") << "a text is not saved over";
        // The other puzzle was entered with a hint count of 3, so 0 shows that the load reset it.
        EXPECT_EQ(g.hints.count, 0);
        EXPECT_EQ(g.play.mode, GameMode::Play);
        EXPECT_EQ(g.name, shortFileName(file));
    }
}

TEST_F(StartupLoad, AFileThatCannotBeLoadedSaysWhyAndChangesNothing)
{
    enterPlayedPuzzle(SignedSix);
    Bytes capitals = savedBytes();
    // One wrong letter is enough to make the identification fail; the damaged copy gets the right
    // letter back so that its contents are what is refused.
    capitals[0] = 'F';
    Bytes damaged = capitals;
    damaged[0] = 'f';
    setWord(damaged, 2, 0x3000'0001); // origin 3
    writeBytes(path("capitals.futo"), capitals);
    writeBytes(path("damaged.futo"), damaged);
    // One byte short of the 332 that are needed. The zeros are no valid identification either, yet
    // the length is what has to be reported.
    writeBytes(path("short.futo"), Bytes(331, 0));
    const std::string text = "4\n1200\n";
    writeBytes(path("short.txt"), Bytes(text.begin(), text.end()));

    const std::pair<const char*, const char*> cases[] = {
            {"missing.futo", "file not found"},
            {"short.futo", "read error"},
            {"capitals.futo", "wrong file ID"},
            {"damaged.futo", "damaged puzzle file"},
            {"short.txt", "line 3: expected 4 digits 0..4, found the end of the text"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        enterOtherPuzzle();
        const std::string before = modelDump(g);

        // Takes the reader's own explanation for a text, which openMessage needs because the code
        // alone cannot name the line.
        std::string textError;
        const OpenResult code = openPuzzleAt(g, path(file).string(), name, &textError);

        EXPECT_EQ(openMessage(code, name, textError), message);
        EXPECT_EQ(modelDump(g), before);
        // The open may set the short name for its message, but the game's own name must stay
        // unset.
        EXPECT_EQ(g.name, std::nullopt);
    }
}

TEST_F(StartupLoad, AFileOfSeveralPuzzlesIsACollection)
{
    // The first puzzle is a block and the second a game ID, so one collection may mix both forms.
    // The comment line before each gives its name, even with a blank line between.
    const std::string text =
            "# first\n4\n1000\n0000\n0000\n0000\n...\n...\n...\n...\n....\n....\n....\n"
            "\n# second\n\n4:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,\n";
    writeBytes(path("two.txt"), Bytes(text.begin(), text.end()));
    enterOtherPuzzle();
    const std::string before = modelDump(g);

    std::vector<CollectedPuzzle> puzzles;
    EXPECT_EQ(openPuzzleAt(g, path("two.txt").string(), name, nullptr, &puzzles),
              OpenResult::Collection);

    // Finding a collection only hands the puzzles to the caller; none of them is entered in the
    // game.
    EXPECT_EQ(modelDump(g), before);
    EXPECT_EQ(name, "two");
    ASSERT_EQ(puzzles.size(), 2u);
    EXPECT_EQ(puzzles[0].name, "first");
    EXPECT_EQ(puzzles[1].name, "second");
    // The ID lists sixteen cells, and the 2 is the last, so it belongs in column 4, row 4. A
    // number n is stored as bit n, here 1 << 2.
    EXPECT_EQ(puzzles[1].puzzle.cells[4][4].number, NumberSet(1 << 2));
}

} // namespace
} // namespace iotest
