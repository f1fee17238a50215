// The game kept between runs, the collections of puzzles and the solve records.

#include "impossible_games.h"
#include "io_fixture.h"

#include "io/game_state.h"
#include "io/puzzle_collection.h"
#include "io/solve_records.h"
#include "model/backup.h"
#include "model/grid.h"
#include "model/numbers.h"
#include "model/undo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace iotest {
namespace {

// Checks that what the program keeps as text between runs reads back unchanged, and that text it
// could not have written is refused with a reason and without a partial result. For a kept game,
// the fixture builds a state with a backup, a clock and a history, which the tests write, read
// into a second Game and compare as text and as a model dump. The history tests then redo and undo
// in the read game to show that its steps still work. Collections and solve records are tested
// from plain strings and files, without the fixture's model.
class KeptState : public IoTest
{
protected:
    // A game with something in every part: played numbers and hints, a backup, a name and a
    // file, a clock, and a history of grid steps around a replaced game, one step undone.
    void playLongGame()
    {
        enterPlayedPuzzle(SignedSix);
        saveBackup(g);
        // Quotes and a line break in the name make the round trip depend on the writer's escaping.
        g.name = "signed \"six\"\n";
        g.source = {"/tmp/a b.futo", "/tmp/a b.futo", g.puzzle, 3, 7};
        g.clock = {125'000, false};
        // The history gets three steps: this option change, the replaced game and the sign.
        // Undoing the sign leaves two done, which the tests rely on as "history 3 2".
        recorded(g, "", [&] { g.puzzle.cells[2][3].options = 0x0C; });
        g.play.mode = GameMode::New; // where the size buttons work
        replacing(g, "new size", [&] {
            setGameSize(g, 4);
            clearGrid(g);
            return true;
        });
        recorded(g, "sign", [&] { g.puzzle.cells[1][1].rightSign = Sign::Less; });
        undoChange(g);
        g.takeChanges();
    }
};

TEST_F(KeptState, ComesBackWhole)
{
    playLongGame();
    const std::string text = writeGameState(g);

    Game read;
    std::string error;
    ASSERT_TRUE(readGameState(text, read, error)) << error;

    // Equal texts cover whatever the writer puts out, history included. The model dump below is
    // made without the writer, so it also shows a field that the writer leaves out.
    EXPECT_EQ(writeGameState(read), text);
    EXPECT_EQ(modelDump(read), modelDump(g));
    EXPECT_EQ(read.name, g.name);
    EXPECT_EQ(read.source.file, "/tmp/a b.futo");
    EXPECT_EQ(read.clock.playedMs, 125'000);
    EXPECT_EQ(read.backups.level, 1);
    ASSERT_EQ(read.history.steps().size(), 3u);
    EXPECT_EQ(read.history.doneCount(), 2u);

    // The history works as it did: redo, then undo back across the replaced game.
    ASSERT_TRUE(redoChange(read));
    EXPECT_EQ(read.puzzle.cells[1][1].rightSign, Sign::Less);
    ASSERT_TRUE(undoChange(read));
    // The first undo takes the sign away again; this second one crosses the replaced game, from
    // size 4 back to 6.
    ASSERT_TRUE(undoChange(read));
    EXPECT_EQ(read.changes.message, "undone: new size");
    EXPECT_EQ(read.puzzle.size, 6);
    EXPECT_EQ(read.name, g.name);
    EXPECT_EQ(read.clock.playedMs, 125'000);
}

TEST_F(KeptState, ADamagedTextIsRefusedWithNothingChanged)
{
    playLongGame();
    const std::string text = writeGameState(g);
    std::vector<std::string> damaged;
    // A cut drops at least two characters, so a text that lacks nothing but its last character is
    // not counted as damaged. The first cut gives the empty text.
    for (std::size_t cut = 0; cut + 1 < text.size(); cut += 7) // "end" cut short too
        damaged.push_back(text.substr(0, cut));
    // Each edit spoils one value and leaves the rest readable, for example more steps done than
    // the history has (4 of 3), or an escape sequence that is none. An edit applies to the first
    // match only.
    const std::pair<const char*, const char*> edits[] = {
            {"mode 0", "mode 3"},
            {"grid 6", "grid 12"},
            {"cursor ", "cursor 9"},
            {"history 3 2", "history 3 4"},
            {"kelvaro-game 1", "kelvaro-game 2"},
            {"step grid", "step move"},
            {"\"signed", "\"sig\\xZ"},
            {"backups 1", "backups 11"},
    };
    for (const auto& [from, to] : edits) {
        std::string edited = text;
        const std::size_t at = edited.find(from);
        // Stops the test when the format no longer contains the text to edit; otherwise replace
        // would throw on npos.
        ASSERT_NE(at, std::string::npos) << from;
        edited.replace(at, std::string(from).size(), to);
        damaged.push_back(edited);
    }

    // One game takes all the refused reads, so the single name check after the loop shows a change
    // made by any of them.
    Game read;
    read.name = "untouched";
    for (const std::string& bad : damaged) {
        std::string error;
        EXPECT_FALSE(readGameState(bad, read, error)) << bad;
        EXPECT_TRUE(error.starts_with("word ")) << error;
    }
    EXPECT_EQ(read.name, "untouched");
}

// Games that no action of the program makes: the reader refuses every one, as the puzzle file's
// reader refuses such cells, and leaves the game it was to read as it was.
TEST_F(KeptState, AGameTheProgramNeverMakesIsRefused)
{
    const Game sound = soundKeptGame();
    Game read;
    std::string error;
    // The unchanged game has to be readable first, or the refusals below would prove nothing about
    // the changes.
    ASSERT_TRUE(readGameState(writeGameState(sound), read, error)) << error;
    for (const ImpossibleGame& c : impossibleGames()) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the changes from adding up, so a refusal belongs to
        // this case alone.
        Game impossible = sound;
        c.change(impossible);
        read.name = "untouched";
        EXPECT_FALSE(readGameState(writeGameState(impossible), read, error));
        EXPECT_TRUE(error.starts_with("word ")) << error;
        EXPECT_EQ(read.name, "untouched");
    }
    EXPECT_FALSE(readGameState(writeGameState(sound) + "step", read, error));
    EXPECT_NE(error.find("text after the end"), std::string::npos) << error;
}

// The history is cut, oldest first, rather than write a game the reader would refuse as too long;
// what is written still reads and undoes to the game before the oldest step kept.
TEST_F(KeptState, ALongHistoryIsCutToTheBoundOldestFirst)
{
    playLongGame();
    // Brings the sign step back, so that the steps added below follow a history with nothing left
    // to redo.
    ASSERT_TRUE(redoChange(g));
    // The index 1 + i % 4 walks through columns 1 to 4 of the 4 x 4 grid, and flipping a bit makes
    // every step a real change.
    for (int i = 0; i < 60; ++i)
        recorded(g, "", [&] { g.puzzle.cells[1 + i % 4][1].options ^= 2; });
    undoChange(g);
    const std::string whole = writeGameState(g);
    // Half the length of the full text cannot hold everything, so steps have to go.
    const std::string cut = writeGameState(g, whole.size() / 2);
    ASSERT_LE(cut.size(), whole.size() / 2);

    Game read;
    std::string error;
    ASSERT_TRUE(readGameState(cut, read, error)) << error;
    EXPECT_EQ(modelDump(read), modelDump(g));
    EXPECT_LT(read.history.steps().size(), g.history.steps().size());
    // The cut may take only done steps from the old end; the undone step at the new end has to
    // survive.
    EXPECT_EQ(read.history.steps().size() - read.history.doneCount(), 1u) << "redo kept";
    ASSERT_TRUE(redoChange(read));
    ASSERT_TRUE(redoChange(g));
    EXPECT_EQ(modelDump(read), modelDump(g));
    // Taken after the redo, so it counts every step that was kept. Undoing the same number in the
    // full game must reach the same grid as undoing all of them in the cut one.
    const std::size_t kept = read.history.doneCount();
    while (undoChange(read))
        ;
    for (std::size_t k = 0; k < kept; ++k)
        ASSERT_TRUE(undoChange(g));
    EXPECT_EQ(gridDump(read), gridDump(g));
}

// A file that cannot be opened gives an empty text, which then shows up as a failed read or a
// wrong count in the test.
std::string puzzleFile(const char* name)
{
    std::ifstream in(std::string(KELVARO_PUZZLES_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PuzzleCollection, ReadsTheRealCollections)
{
    const std::pair<const char*, std::size_t> files[] = {
            {"usp.txt", 100}, {"hpc9.txt", 13}, {"hcmus.txt", 13}, {"josephw.txt", 3}};
    for (const auto& [file, count] : files) {
        std::vector<CollectedPuzzle> puzzles;
        std::string error;
        ASSERT_TRUE(readPuzzleCollection(puzzleFile(file), puzzles, error)) << file << error;
        EXPECT_EQ(puzzles.size(), count) << file;
    }
    std::vector<CollectedPuzzle> usp;
    std::string error;
    readPuzzleCollection(puzzleFile("usp.txt"), usp, error);
    EXPECT_EQ(usp.front().puzzle.size, 4);
    EXPECT_EQ(usp.back().puzzle.size, 9);
    EXPECT_EQ(usp.front().name, "felipecustodio/futoshiki@483cc87:test/futoshiki.dat #1");
}

TEST(PuzzleCollection, NamesTheLineOfAPuzzleThatIsNone)
{
    const std::string text = "4\n0000\n0000\n0000\n0000\n...\n...\n...\n...\n....\n....\n....\n"
                             "\n# broken\n4\n0000\n00x0\n";
    std::vector<CollectedPuzzle> puzzles;
    std::string error;
    EXPECT_FALSE(readPuzzleCollection(text, puzzles, error));
    EXPECT_TRUE(error.starts_with("line 17")) << error;
    // The sound first puzzle is not handed out either: a collection is read whole or not at all.
    EXPECT_TRUE(puzzles.empty());
}

// The key of the empty size x size puzzle with the numbers 1..k on its diagonal as givens.
std::string diagonalKey(int size, int k)
{
    // Each number has a row and a column to itself, so the givens never clash while k is at most
    // the size. Another k gives another key, and so a different puzzle.
    Puzzle p = emptyPuzzle(std::uint8_t(size));
    for (int i = 1; i <= k; ++i) {
        p.cells[i][i].number = numberBit(i);
        p.cells[i][i].origin = Origin::Given;
    }
    return puzzleKey(p);
}

TEST(SolveRecords, KeepEverySolveAndSumThemUpPerSizeAndLevel)
{
    const std::string a = diagonalKey(5, 1), b = diagonalKey(5, 2), c = diagonalKey(5, 3);
    // Puzzle a is solved twice, so five solves cover four puzzles, three of them of size 5.
    const std::vector<SolveRecord> records = {
            {5, "easy", 90'000, a}, {5, "easy", 30'000, b},               {5, "easy", 60'000, a},
            {5, "easy", 45'000, c}, {9, "hard", 600'000, diagonalKey(9, 4)},
    };
    std::vector<SolveRecord> read;
    std::string error;
    ASSERT_TRUE(readSolveRecords(writeSolveRecords(records), read, error)) << error;
    EXPECT_EQ(writeSolveRecords(read), writeSolveRecords(records));
    EXPECT_EQ(solvedPuzzles(read).size(), 4u);

    const std::vector<RecordRow> rows = recordTable(read);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size, 5);
    EXPECT_EQ(rows[0].puzzles, 3);
    EXPECT_EQ(rows[0].solves, 4);
    EXPECT_EQ(clockText(rows[0].bestMs), "0:30");
    // The times are 30, 45, 60 and 90 seconds. The expected 0:45 is the lower of the two middle
    // ones, not their mean of 52.5; it is also the middle of the best times per puzzle.
    EXPECT_EQ(clockText(rows[0].medianMs), "0:45");
    EXPECT_EQ(clockText(rows[1].medianMs), "10:00");

    // The first line is sound, so the error must count lines, and one bad line refuses the whole
    // text.
    EXPECT_FALSE(readSolveRecords("solve 5 easy 10 " + a + "\nsolve 12 easy 1 x\n", read, error));
    EXPECT_EQ(error, "line 2: not a solve");
}

TEST(SolveRecords, ALineTheProgramNeverWritesIsRefused)
{
    const std::string key = diagonalKey(5, 2);
    // Each line breaks one rule: the level's characters, a malformed key, a key of another size,
    // text after the key, and a time of more than 100,000 years.
    const std::pair<std::string, std::string> lines[] = {
            {"solve 5 Easy! 10 " + key, "not a level: Easy!"},
            {"solve 5 easy 10 5:a", "not the game ID of a 5x5 puzzle"},
            {"solve 6 easy 10 " + key, "not the game ID of a 6x6 puzzle"},
            {"solve 5 easy 10 " + key + ",", "not the game ID of a 5x5 puzzle"},
            {"solve 5 easy 4000000000000000 " + key, "a time longer than anyone plays"},
    };
    for (const auto& [line, why] : lines) {
        std::vector<SolveRecord> read;
        std::string error;
        EXPECT_FALSE(readSolveRecords("solve 5 - 10 " + key + "\n" + line + "\n", read, error));
        EXPECT_EQ(error, "line 2: " + why) << line;
    }
}

// Past the bound the oldest solves are left out, so that what is written always reads.
TEST(SolveRecords, ManySolvesAreCutToTheBoundOldestFirst)
{
    std::vector<SolveRecord> records;
    // The time encodes the position, 0 to 39 seconds, so the first and last record read tell which
    // ones were dropped.
    for (int i = 0; i < 40; ++i)
        records.push_back({5, "easy", i * 1000, diagonalKey(5, 1 + i % 5)});
    const std::string text = writeSolveRecords(records, 500);
    ASSERT_LE(text.size(), 500u);
    std::vector<SolveRecord> read;
    std::string error;
    ASSERT_TRUE(readSolveRecords(text, read, error)) << error;
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back().ms, 39'000);
    // With n records kept, the oldest has index 40 - n: if 10 were kept, the first would have
    // 30,000 ms. This shows that no record is missing in between.
    EXPECT_EQ(read.front().ms, (40 - std::int64_t(read.size())) * 1000);
}

} // namespace
} // namespace iotest
