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
        g.gamemode = gmPlay;
    }
};

TEST_F(Backup, ReloadReturnsToTheStateAndNamesTheMoveThatLeftIt)
{
    SaveBackup(g);
    EXPECT_EQ(view.message, "backup level = 1");
    const std::string saved = Numbers(g);
    const TMask savedOptions = g.game[2][1].options;
    AddNumber(g, 2, 1, 3);
    AddNumber(g, 3, 2, 1);
    AddNumber(g, 4, 4, 2);
    view.Clear();
    RestoreBackup(g);
    EXPECT_EQ(Numbers(g), saved);
    EXPECT_EQ(g.game[2][1].options, savedOptions); // the emptied cell gets its saved options
    EXPECT_EQ(g.game[2][1].origin, ogPlayer);
    EXPECT_EQ(g.backuplevel, 1);
    EXPECT_EQ(g.backups[1].firstmove, 0);
    EXPECT_EQ(g.cursorcol, 2);
    EXPECT_EQ(g.cursorrow, 1);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {
                      "ShowCursorFrame 2 1", "ShowMessage last action: col=2 row=1 number=3",
                      "PaintCells", "AddDebugLine col-row options reset, gamesize= 4"}));
    EXPECT_EQ(g.rowfree[1], Set({1, 2, 3})); // the free sets follow the restored numbers
    EXPECT_EQ(g.colfree[4], Set({1, 2, 3, 4}));

    view.Clear();
    RestoreBackup(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"out of backups"});
    EXPECT_EQ(g.backuplevel, 0);
    EXPECT_EQ(Numbers(g), saved);
}

TEST_F(Backup, StatesWithoutAMoveAfterThemAreDropped)
{
    SaveBackup(g);
    SaveBackup(g);
    AddNumber(g, 2, 2, 4);
    RestoreBackup(g);
    EXPECT_EQ(view.message, "last action: col=2 row=2 number=4");
    EXPECT_EQ(g.game[2][2].nr, 1);
    EXPECT_EQ(g.backuplevel, 2);
    view.Clear();
    RestoreBackup(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"out of backups"});
    EXPECT_EQ(g.backuplevel, 0);
}

TEST_F(Backup, ReloadGoesDownToTheStateBeforeTheLastMove)
{
    SaveBackup(g);
    AddNumber(g, 2, 1, 1);
    SaveBackup(g);
    AddNumber(g, 3, 1, 2);
    RestoreBackup(g);
    EXPECT_EQ(Numbers(g), "4100\n0000\n0000\n0000\n");
    RestoreBackup(g);
    EXPECT_EQ(view.message, "last action: col=2 row=1 number=1");
    EXPECT_EQ(Numbers(g), "4000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.backuplevel, 1);
}

TEST_F(Backup, DeletedOptionsAloneAreNotAMove)
{
    SaveBackup(g);
    g.hover = TBoardHit {hkOption, 2, 2, 3};
    DeleteOption(g);
    view.Clear();
    RestoreBackup(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"out of backups"});
    EXPECT_EQ(g.game[2][2].options, Set({1, 2, 4}));
}

TEST_F(Backup, GivenNumbersAreNeitherSavedNorRestored)
{
    SaveBackup(g);
    EXPECT_EQ(g.backups[1].cells[1], 0); // A1 is a given
    EXPECT_EQ(g.backups[1].cells[2], 0x1000 | Set({1, 2, 3}));
    AddNumber(g, 2, 1, 1);
    RestoreBackup(g);
    EXPECT_EQ(Numbers(g), "4000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.game[1][1].origin, ogGiven);
}

TEST_F(Backup, PlayerNumbersAreSavedAsNumbers)
{
    AddNumber(g, 3, 3, 2);
    SaveBackup(g);
    EXPECT_EQ(g.backups[1].cells[2 * 4 + 3], 0x2000 | Set({2}));
    RemoveNumber(g, 3, 3);
    AddNumber(g, 1, 2, 3);
    RestoreBackup(g);
    EXPECT_EQ(Numbers(g), "4000\n0000\n0020\n0000\n");
    EXPECT_EQ(g.game[3][3].options, 0);
}

TEST_F(Backup, AnEmptiedGivenFilledByThePlayerIsTakenBack)
{
    // Removing a given while entering the puzzle leaves an empty cell of origin given.
    g.gamemode = gmNew;
    RemoveNumber(g, 1, 1);
    g.gamemode = gmPlay;
    SaveBackup(g);
    AddNumber(g, 1, 1, 4);
    RestoreBackup(g);
    EXPECT_EQ(g.game[1][1].nr, 1);
    EXPECT_EQ(g.game[1][1].options, g.fullmask);
    EXPECT_EQ(g.rowfree[1], g.fullmask);
}

TEST_F(Backup, TheStackHoldsTenStates)
{
    for (int level = 1; level <= 10; ++level) {
        SaveBackup(g);
        EXPECT_EQ(view.message, "backup level = " + std::to_string(level));
    }
    g.backups[10].firstmove = 0x1234;
    SaveBackup(g);
    EXPECT_EQ(view.message, "backup stack is full");
    EXPECT_EQ(g.backuplevel, 10);
    EXPECT_EQ(g.backups[10].firstmove, 0x1234);
}

TEST_F(Backup, TheCheckHasTheLastWord)
{
    SaveBackup(g);
    g.backups[1].cells[2] = 0x1000; // B1 saved without any option
    AddNumber(g, 2, 1, 1);
    RestoreBackup(g);
    EXPECT_EQ(view.message, "options missing in cell A2");
    EXPECT_FALSE(g.optionsok);
}

} // namespace
