// The player's backup stack: "save" and "reload".

#include "model_fixture.h"

#include "model/backup.h"
#include "model/moves.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;

// Plays short games to check the backup stack. Saving pushes a state of the cells, and the first
// number placed afterwards is recorded in that state. Reloading drops states from the top until it
// finds one with such a move, puts its cells back, moves the cursor to the move's cell and clears
// the move, but keeps the state on the stack. A second reload without a new move therefore goes
// deeper, or ends with an empty stack.
class Backup : public ModelFixture
{
protected:
    // A 4 x 4 game in play with the given 4 at A1.
    Backup()
    {
        enter(R"(
4
4000
0000
0000
0000
...
...
...
...
....
....
....
)");
        g.play.mode = GameMode::Play;
    }
};

TEST_F(Backup, ReloadReturnsToTheStateAndNamesTheMoveThatLeftIt)
{
    saveBackup(g);
    EXPECT_EQ(g.changes.message, "backup level = 1");
    const std::string saved = numbers(g.puzzle);
    const NumberSet savedOptions = g.puzzle.cells[2][1].options;
    addNumber(g, 2, 1, 3);
    addNumber(g, 3, 2, 1);
    addNumber(g, 4, 4, 2);
    // Empties the record of changes, so the message and trace checked below come from the reload
    // alone.
    g.takeChanges();
    restoreBackup(g);
    EXPECT_EQ(numbers(g.puzzle), saved);
    EXPECT_EQ(g.puzzle.cells[2][1].options,
              savedOptions); // the emptied cell gets its saved options
    EXPECT_EQ(g.puzzle.cells[2][1].origin, Origin::Player);
    EXPECT_EQ(g.backups.level, 1);
    EXPECT_EQ(g.backups.states[1].firstMove, 0);
    EXPECT_EQ(g.play.cursorCol, 2);
    EXPECT_EQ(g.play.cursorRow, 1);
    EXPECT_EQ(g.changes.message, "last action: col=2 row=1 number=3");
    // The cursor goes to the move's cell before the cells are drawn again.
    EXPECT_EQ(g.changes.trace, std::vector<std::string> {"col-row options reset, gamesize= 4"});
    EXPECT_EQ(g.puzzle.rowFree[1], setOf({1, 2, 3})); // the free sets follow the restored numbers
    EXPECT_EQ(g.puzzle.colFree[4], setOf({1, 2, 3, 4}));

    g.takeChanges();
    restoreBackup(g);
    EXPECT_EQ(g.changes.message, "out of backups");
    EXPECT_EQ(g.backups.level, 0);
    EXPECT_EQ(numbers(g.puzzle), saved);
}

TEST_F(Backup, StatesWithoutAMoveAfterThemAreDropped)
{
    saveBackup(g);
    saveBackup(g);
    // Only the top state, number 2, records this move. After its reload neither state has one, so
    // the next reload drops both at once.
    addNumber(g, 2, 2, 4);
    restoreBackup(g);
    EXPECT_EQ(g.changes.message, "last action: col=2 row=2 number=4");
    EXPECT_TRUE(g.puzzle.cells[2][2].isEmpty());
    EXPECT_EQ(g.backups.level, 2);
    g.takeChanges();
    restoreBackup(g);
    EXPECT_EQ(g.changes.message, "out of backups");
    EXPECT_EQ(g.backups.level, 0);
}

TEST_F(Backup, ReloadGoesDownToTheStateBeforeTheLastMove)
{
    saveBackup(g);
    addNumber(g, 2, 1, 1);
    saveBackup(g);
    addNumber(g, 3, 1, 2);
    restoreBackup(g);
    EXPECT_EQ(numbers(g.puzzle), "4100\n0000\n0000\n0000\n");
    // State 2 has no move left, so this passes it and restores state 1, taken before the 1 was
    // placed.
    restoreBackup(g);
    EXPECT_EQ(g.changes.message, "last action: col=2 row=1 number=1");
    EXPECT_EQ(numbers(g.puzzle), "4000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.backups.level, 1);
}

TEST_F(Backup, DeletedOptionsAloneAreNotAMove)
{
    saveBackup(g);
    deleteOption(g, {HitKind::Option, 2, 2, 3});
    g.takeChanges();
    // Without a recorded move the state is dropped and not written back, so the deleted 3 stays
    // deleted.
    restoreBackup(g);
    EXPECT_EQ(g.changes.message, "out of backups");
    EXPECT_EQ(g.puzzle.cells[2][2].options, setOf({1, 2, 4}));
}

TEST_F(Backup, GivenNumbersAreNeitherSavedNorRestored)
{
    saveBackup(g);
    EXPECT_EQ(g.backups.states[1].cells[1], 0); // A1 is a given
    // Cells are stored row by row from index 1, so index 2 is column 2, row 1. The flag 0x1000
    // goes with the options of an empty cell; 4 is missing because the given stands in the same
    // row.
    EXPECT_EQ(g.backups.states[1].cells[2], 0x1000 | setOf({1, 2, 3}));
    addNumber(g, 2, 1, 1);
    restoreBackup(g);
    EXPECT_EQ(numbers(g.puzzle), "4000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.puzzle.cells[1][1].origin, Origin::Given);
}

TEST_F(Backup, PlayerNumbersAreSavedAsNumbers)
{
    addNumber(g, 3, 3, 2);
    saveBackup(g);
    // Index 2 * 4 + 3 = 11 is column 3, row 3. The flag 0x2000 tells a placed number from a set of
    // options, which could also hold a single 2.
    EXPECT_EQ(g.backups.states[1].cells[2 * 4 + 3], 0x2000 | setOf({2}));
    removeNumber(g, 3, 3);
    addNumber(g, 1, 2, 3);
    restoreBackup(g);
    EXPECT_EQ(numbers(g.puzzle), "4000\n0000\n0020\n0000\n");
    EXPECT_EQ(g.puzzle.cells[3][3].options, 0);
}

TEST_F(Backup, AnEmptiedGivenFilledByThePlayerIsTakenBack)
{
    // Removing a given while entering the puzzle leaves an empty cell of origin given.
    g.play.mode = GameMode::New;
    removeNumber(g, 1, 1);
    g.play.mode = GameMode::Play;
    saveBackup(g);
    // The cell is of given origin but was empty when saved, so the reload must still take this 4
    // back.
    addNumber(g, 1, 1, 4);
    restoreBackup(g);
    EXPECT_TRUE(g.puzzle.cells[1][1].isEmpty());
    EXPECT_EQ(g.puzzle.cells[1][1].options, g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.rowFree[1], g.puzzle.allNumbers);
}

TEST_F(Backup, TheStackHoldsTenStates)
{
    for (int level = 1; level <= 10; ++level) {
        saveBackup(g);
        EXPECT_EQ(g.changes.message, "backup level = " + std::to_string(level));
    }
    // Marks the top state: an eleventh save that replaced it instead of being refused would lose
    // the value.
    g.backups.states[10].firstMove = 0x1234;
    saveBackup(g);
    EXPECT_EQ(g.changes.message, "backup stack is full");
    EXPECT_EQ(g.backups.level, 10);
    EXPECT_EQ(g.backups.states[10].firstMove, 0x1234);
}

TEST_F(Backup, AMoveIsKeptPackedAndComesBackWhole)
{
    for (const Move& move : {Move {1, 1, 1}, Move {9, 9, 9}, Move {4, 3, 5}}) {
        const Move back = unpackMove(packMove(move));
        EXPECT_EQ(back.col, move.col);
        EXPECT_EQ(back.row, move.row);
        EXPECT_EQ(back.number, move.number);
    }
    EXPECT_EQ(packMove({4, 3, 5}), 0x4305); // column, row, number: as a saved file may hold it
}

TEST_F(Backup, TheCheckHasTheLastWord)
{
    saveBackup(g);
    g.backups.states[1].cells[2] = 0x1000; // B1 saved without any option
    addNumber(g, 2, 1, 1);
    restoreBackup(g);
    // The reload ends with the consistency check, whose report replaces the text about the last
    // action. The name has the row first: A2 is row 1, column 2.
    EXPECT_EQ(g.changes.message, "options missing in cell A2");
    EXPECT_FALSE(g.play.optionsOk);
}

} // namespace
