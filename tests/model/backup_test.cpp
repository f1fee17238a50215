// The player's backup stack: "save" and "reload".

#include "model_fixture.h"

#include "model/backup.h"
#include "model/moves.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;

class Backup : public ModelFixture
{
protected:
    // A 4 x 4 game in play with the given 4 at A1.
    Backup()
    {
        Enter(R"(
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
        gamemode = gmPlay;
    }
};

TEST_F(Backup, ReloadReturnsToTheStateAndNamesTheMoveThatLeftIt)
{
    SaveBackup();
    EXPECT_EQ(view.message, "backup level = 1");
    const std::string saved = Numbers();
    const TMask savedOptions = game[2][1].options;
    AddNumber(2, 1, 3);
    AddNumber(3, 2, 1);
    AddNumber(4, 4, 2);
    view.Clear();
    RestoreBackup();
    EXPECT_EQ(Numbers(), saved);
    EXPECT_EQ(game[2][1].options, savedOptions); // the emptied cell gets its saved options
    EXPECT_EQ(game[2][1].origin, ogPlayer);
    EXPECT_EQ(backuplevel, 1);
    EXPECT_EQ(backups[1].firstmove, 0);
    EXPECT_EQ(cursorcol, 2);
    EXPECT_EQ(cursorrow, 1);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {
                      "DrawCursorFrame 2 1 00A0F0", "ShowMessage last action: col=2 row=1 number=3",
                      "PaintCells", "AddDebugLine col-row options reset, gamesize= 4"}));
    EXPECT_EQ(rowfree[1], Set({1, 2, 3})); // the free sets follow the restored numbers
    EXPECT_EQ(colfree[4], Set({1, 2, 3, 4}));

    view.Clear();
    RestoreBackup();
    EXPECT_EQ(view.messages, std::vector<std::string> {"out of backups"});
    EXPECT_EQ(backuplevel, 0);
    EXPECT_EQ(Numbers(), saved);
}

TEST_F(Backup, StatesWithoutAMoveAfterThemAreDropped)
{
    SaveBackup();
    SaveBackup();
    AddNumber(2, 2, 4);
    RestoreBackup();
    EXPECT_EQ(view.message, "last action: col=2 row=2 number=4");
    EXPECT_EQ(game[2][2].nr, 1);
    EXPECT_EQ(backuplevel, 2);
    view.Clear();
    RestoreBackup();
    EXPECT_EQ(view.messages, std::vector<std::string> {"out of backups"});
    EXPECT_EQ(backuplevel, 0);
}

TEST_F(Backup, ReloadGoesDownToTheStateBeforeTheLastMove)
{
    SaveBackup();
    AddNumber(2, 1, 1);
    SaveBackup();
    AddNumber(3, 1, 2);
    RestoreBackup();
    EXPECT_EQ(Numbers(), "4100\n0000\n0000\n0000\n");
    RestoreBackup();
    EXPECT_EQ(view.message, "last action: col=2 row=1 number=1");
    EXPECT_EQ(Numbers(), "4000\n0000\n0000\n0000\n");
    EXPECT_EQ(backuplevel, 1);
}

TEST_F(Backup, DeletedOptionsAloneAreNotAMove)
{
    SaveBackup();
    hover = TBoardHit {hkOption, 2, 2, 3};
    DeleteOption();
    view.Clear();
    RestoreBackup();
    EXPECT_EQ(view.messages, std::vector<std::string> {"out of backups"});
    EXPECT_EQ(game[2][2].options, Set({1, 2, 4}));
}

TEST_F(Backup, GivenNumbersAreNeitherSavedNorRestored)
{
    SaveBackup();
    EXPECT_EQ(backups[1].cells[1], 0); // A1 is a given
    EXPECT_EQ(backups[1].cells[2], 0x1000 | Set({1, 2, 3}));
    AddNumber(2, 1, 1);
    RestoreBackup();
    EXPECT_EQ(Numbers(), "4000\n0000\n0000\n0000\n");
    EXPECT_EQ(game[1][1].origin, ogGiven);
}

TEST_F(Backup, PlayerNumbersAreSavedAsNumbers)
{
    AddNumber(3, 3, 2);
    SaveBackup();
    EXPECT_EQ(backups[1].cells[2 * 4 + 3], 0x2000 | Set({2}));
    RemoveNumber(3, 3);
    AddNumber(1, 2, 3);
    RestoreBackup();
    EXPECT_EQ(Numbers(), "4000\n0000\n0020\n0000\n");
    EXPECT_EQ(game[3][3].options, 0);
}

TEST_F(Backup, AnEmptiedGivenFilledByThePlayerIsTakenBack)
{
    // Removing a given while entering the puzzle leaves an empty cell of origin given.
    gamemode = gmNew;
    RemoveNumber(1, 1);
    gamemode = gmPlay;
    SaveBackup();
    AddNumber(1, 1, 4);
    RestoreBackup();
    EXPECT_EQ(game[1][1].nr, 1);
    EXPECT_EQ(game[1][1].options, fullmask);
    EXPECT_EQ(rowfree[1], fullmask);
}

TEST_F(Backup, TheStackHoldsTenStates)
{
    for (int level = 1; level <= 10; ++level) {
        SaveBackup();
        EXPECT_EQ(view.message, "backup level = " + std::to_string(level));
    }
    backups[10].firstmove = 0x1234;
    SaveBackup();
    EXPECT_EQ(view.message, "backup stack is full");
    EXPECT_EQ(backuplevel, 10);
    EXPECT_EQ(backups[10].firstmove, 0x1234);
}

TEST_F(Backup, TheCheckHasTheLastWord)
{
    SaveBackup();
    backups[1].cells[2] = 0x1000; // B1 saved without any option
    AddNumber(2, 1, 1);
    RestoreBackup();
    EXPECT_EQ(view.message, "options missing in cell A2");
    EXPECT_FALSE(optionsok);
}

} // namespace
