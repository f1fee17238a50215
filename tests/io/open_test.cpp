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

#include <cstring>
#include <filesystem>
#include <functional>

namespace iotest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Open : public IoTest
{
protected:
    std::string name = "stale";
};

TEST_F(Open, RoundTripKeepsThePlayersProgress)
{
    EnterPlayedPuzzle(SignedSix);
    ASSERT_GT(g.hintcount, 0) << "a hint was applied";
    int playerNumbers = 0;
    int narrowedCells = 0;
    for (int c = 1; c <= g.gamesize; ++c)
        for (int r = 1; r <= g.gamesize; ++r) {
            const TCell& cell = g.game[c][r];
            playerNumbers += cell.nr > 1 && cell.origin == ogPlayer;
            narrowedCells += cell.nr == 1 && cell.options != (g.colfree[c] & g.rowfree[r]);
        }
    ASSERT_GT(playerNumbers, 0);
    ASSERT_GE(narrowedCells, 2) << "options deleted by the hint and by the player";
    const std::string grid = GridDump(g);
    const std::uint8_t hintsUsed = g.hintcount;
    std::vector<TMask> freeSets(g.colfree + 1, g.colfree + 7);
    freeSets.insert(freeSets.end(), g.rowfree + 1, g.rowfree + 7);
    const Bytes bytes = SavedBytes();

    EnterOtherPuzzle();
    g.backuplevel = 2;
    g.showoptions = true;
    EXPECT_EQ(OpenBytes(bytes, name, "played.futo"), ldLoaded);

    EXPECT_EQ(name, "played");
    EXPECT_EQ(OpenResultText(ldLoaded, name), "loaded: played");
    EXPECT_EQ(g.gamesize, 6);
    EXPECT_EQ(GridDump(g), grid);
    EXPECT_EQ(g.hintcount, hintsUsed);
    std::vector<TMask> loadedFreeSets(g.colfree + 1, g.colfree + 7);
    loadedFreeSets.insert(loadedFreeSets.end(), g.rowfree + 1, g.rowfree + 7);
    EXPECT_EQ(loadedFreeSets, freeSets);

    EXPECT_EQ(g.gamemode, gmPlay);
    EXPECT_EQ(g.backuplevel, 0);
    EXPECT_FALSE(g.showoptions);
    EXPECT_EQ(view.modeButtonDown, gmPlay);
    EXPECT_EQ(view.message, "find solution...");
    EXPECT_EQ(view.boardSize, 6);
    EXPECT_THAT(view.traces,
                ElementsAre("file successfully read", "filename = played", "file data extracted",
                            "col-row options reset, gamesize= 6"));
}

TEST_F(Open, OnlyTheFirst332BytesAreRead)
{
    EnterPlayedPuzzle(SignedSix);
    const std::string grid = GridDump(g);
    Bytes bytes = SavedBytes();
    bytes.resize(500, 0xFF);

    EnterOtherPuzzle();
    EXPECT_EQ(OpenBytes(bytes, name), ldLoaded);
    EXPECT_EQ(GridDump(g), grid);
}

TEST_F(Open, FilesThatAreNotLoadedChangeNothing)
{
    EnterPlayedPuzzle(SignedSix);
    const Bytes good = SavedBytes();
    Bytes capitals = good;
    capitals[0] = 'F', capitals[1] = 'T', capitals[2] = 'S', capitals[3] = 'K';
    Bytes damaged = good;
    damaged[4] = 10;
    fs::create_directory(Path("folder.futo"));

    struct Case
    {
        const char* what;
        std::function<std::optional<std::string>()> choose;
        std::uint8_t code;
        const char* message;
        const char* name;
    };
    const auto file = [this](const std::string& fileName, const Bytes& bytes) {
        return [this, fileName, bytes]() -> std::optional<std::string> {
            WriteBytes(Path(fileName), bytes);
            return Path(fileName).string();
        };
    };
    const Case cases[] = {
            {"cancelled", [] { return std::nullopt; }, ldCancelled, "not executed", ""},
            {"missing", [this] { return Path("missing.futo").string(); }, ldNotFound,
             "file not found", ""},
            {"short", file("short.futo", Bytes(good.begin(), good.end() - 1)), ldReadError,
             "read error", ""},
            {"empty", file("empty.futo", Bytes {}), ldReadError, "read error", ""},
            {"a folder", [this] { return Path("folder.futo").string(); }, ldReadError, "read error",
             ""},
            {"identification in capitals", file("capitals.futo", capitals), ldWrongID,
             "wrong file ID", "capitals"},
            {"damaged", file("damaged.futo", damaged), ldDamaged, "damaged puzzle file", "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterOtherPuzzle();
        const std::string before = ModelDump(g);
        FixedPath dialog(c.choose());
        name = "stale";

        EXPECT_EQ(OpenPuzzleFile(g, dialog, name), c.code);

        EXPECT_EQ(OpenResultText(c.code, name), c.message);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ModelDump(g), before);
        EXPECT_EQ(view.Count("ShowMessage") + view.Count("PressModeButton")
                          + view.Count("SizeBoard"),
                  0);
    }
}

TEST_F(Open, AnUnreadableFileIsAReadError)
{
    EnterPlayedPuzzle(SignedSix);
    const Bytes good = SavedBytes();
    EnterOtherPuzzle();
    const std::string before = ModelDump(g);
    const UnprivilegedFolder folder;

    AsUnprivileged([&] {
        const fs::path locked = folder.Path("locked.futo");
        WriteBytes(locked, good);
        fs::permissions(locked, fs::perms::owner_write);
        FixedPath dialog = Choose(locked);

        EXPECT_EQ(OpenPuzzleFile(g, dialog, name), ldReadError);

        EXPECT_EQ(OpenResultText(ldReadError, name), "read error");
        EXPECT_EQ(name, "");
        EXPECT_EQ(ModelDump(g), before);
    });
}

TEST(ShortFileName, DropsFolderAndLastFiveCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
            {"easy1.futo", "easy1"}, {"/home/someone/puzzles/easy1.futo", "easy1"},
            {"abc.txt", "ab"},       {"abcd", ""},
            {".futo", ""},           {"rätsel.futo", "rätsel"},
            {"x€€€€€", "x"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ShortFileName(path), name) << path;
}

class StartupLoad : public Open
{ };

TEST_F(StartupLoad, ShowsTheLoadedPuzzleUnderItsName)
{
    EnterPlayedPuzzle(SignedSix);
    const std::string grid = GridDump(g);
    WriteBytes(Path("easy1.futo"), SavedBytes());
    EnterOtherPuzzle();

    LoadPuzzleFile(g, Path("easy1.futo").string());

    EXPECT_EQ(GridDump(g), grid);
    EXPECT_EQ(g.gamemode, gmPlay);
    EXPECT_EQ(view.caption, "Kelvaro: easy1");
    EXPECT_EQ(view.modeButtonDown, gmPlay);
    EXPECT_EQ(view.Count("InvalidateWindow"), 1);
}

TEST_F(StartupLoad, TakesATextAsAFreshlyEnteredPuzzle)
{
    EnterPuzzle(g, Puzzle(SignedSix));
    const std::string grid = GridDump(g);
    TPuzzle puzzle;
    std::string comment;
    std::string error;
    ASSERT_TRUE(ReadBlock(SignedSix, puzzle, comment, error)) << error;
    const std::string id = WriteGameID(puzzle);
    WriteBytes(Path("block.txt"), Bytes(SignedSix, SignedSix + std::strlen(SignedSix)));
    WriteBytes(Path("game-id"), Bytes(id.begin(), id.end()));

    for (const char* file : {"block.txt", "game-id"}) {
        SCOPED_TRACE(file);
        EnterOtherPuzzle();

        LoadPuzzleFile(g, Path(file).string());

        EXPECT_EQ(GridDump(g), grid);
        EXPECT_EQ(g.hintcount, 0);
        EXPECT_EQ(g.gamemode, gmPlay);
        EXPECT_EQ(view.modeButtonDown, gmPlay);
        EXPECT_EQ(view.caption, "Kelvaro: " + ShortFileName(file));
    }
}

TEST_F(StartupLoad, AFileThatCannotBeLoadedIsPassedOverInSilence)
{
    EnterPlayedPuzzle(SignedSix);
    Bytes capitals = SavedBytes();
    capitals[0] = 'F';
    Bytes damaged = capitals;
    damaged[0] = 'f';
    SetWord(damaged, 2, 0x3000'0001); // origin 3
    WriteBytes(Path("capitals.futo"), capitals);
    WriteBytes(Path("damaged.futo"), damaged);
    WriteBytes(Path("short.futo"), Bytes(331, 0));
    const std::string text = "4\n1200\n";
    WriteBytes(Path("short.txt"), Bytes(text.begin(), text.end()));

    for (const char* file :
         {"missing.futo", "short.futo", "capitals.futo", "damaged.futo", "short.txt"}) {
        SCOPED_TRACE(file);
        EnterOtherPuzzle();
        const std::string before = ModelDump(g);

        LoadPuzzleFile(g, Path(file).string());

        EXPECT_EQ(ModelDump(g), before);
        EXPECT_EQ(view.caption, "Kelvaro");
        EXPECT_EQ(view.Count("ShowMessage") + view.Count("InvalidateWindow")
                          + view.Count("SetCaption") + view.Count("PressModeButton"),
                  0);
    }
}

} // namespace
} // namespace iotest
