// The player's moves: placing and removing numbers, deleting options, signs, take-backs.

#include "model_fixture.h"

#include "model/grid.h"
#include "model/moves.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;
using Moves = ModelFixture;

// A 5 x 5 start: C4 (column 4, row 3) is empty and may take 5.
const char* const five = R"(
5
10000
00000
00000
00000
00002
....
....
....
....
....
.....
.....
.....
.....
)";

TEST_F(Moves, CellNameIsRowLetterThenColumnDigit)
{
    EXPECT_EQ(CellName(4, 3), "C4");
    EXPECT_EQ(CellName(1, 1), "A1");
    EXPECT_EQ(CellName(9, 9), "I9");
}

TEST_F(Moves, AddNumberByMode)
{
    struct Case
    {
        TGameMode mode;
        TOrigin origin;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
            {gmPlay, ogPlayer, {"C4: added nr.5"}},
            {gmNew, ogGiven, {}},
    };
    for (const Case& c : cases) {
        Enter(five);
        g.gamemode = c.mode;
        g.hintstate = 3;
        EXPECT_TRUE(AddNumber(g, 4, 3, 5));
        EXPECT_EQ(g.game[4][3].nr, NumberBit(5));
        EXPECT_EQ(g.game[4][3].origin, c.origin);
        EXPECT_EQ(g.game[4][3].options, 0);
        EXPECT_EQ(g.hintstate, 0);
        EXPECT_EQ(view.messages, c.messages);
        EXPECT_EQ(view.Count("PaintCells"), 1);
        EXPECT_TRUE(g.optionsok);
        // The number is gone from its row's and column's free sets and options, not elsewhere.
        EXPECT_EQ(g.rowfree[3], Set({1, 2, 3, 4}));
        EXPECT_EQ(g.colfree[4], Set({1, 2, 3, 4}));
        EXPECT_EQ(g.game[1][3].options, Set({2, 3, 4}));
        EXPECT_EQ(g.game[4][1].options, Set({2, 3, 4}));
        EXPECT_EQ(g.game[2][2].options, g.fullmask);
    }
}

TEST_F(Moves, AddNumberInCompModeDoesNothingAtAll)
{
    Enter(five);
    g.game[2][2].options = 0; // a dead cell the check would report
    g.gamemode = gmComp;
    g.hintstate = 3;
    EXPECT_FALSE(AddNumber(g, 4, 3, 5));
    EXPECT_EQ(g.game[4][3].nr, 1);
    EXPECT_EQ(g.hintstate, 3);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Moves, AddNumberRefusesWhatIsNotAnOptionButStillChecks)
{
    struct Case
    {
        const char* what;
        int col, row, n;
    };
    const Case cases[] = {
            {"above the size", 4, 3, 7},   {"a filled cell", 1, 1, 1},
            {"a deleted option", 4, 3, 3}, {"zero", 4, 3, 0},
            {"outside the grid", 6, 3, 5},
    };
    for (const Case& c : cases) {
        Enter(five);
        g.gamemode = gmPlay;
        g.game[4][3].options = Set({1, 2, 4, 5});
        g.game[2][2].options = 0;
        const std::string before = Numbers(g);
        EXPECT_FALSE(AddNumber(g, static_cast<std::uint8_t>(c.col),
                               static_cast<std::uint8_t>(c.row), static_cast<std::uint8_t>(c.n)))
                << c.what;
        EXPECT_EQ(Numbers(g), before) << c.what;
        EXPECT_EQ(view.messages, std::vector<std::string> {"options missing in cell B2"}) << c.what;
        EXPECT_EQ(view.Count("PaintCells"), 0) << c.what;
    }
}

TEST_F(Moves, AddNumberKeepsAFilledCellWithLeftoverOptions)
{
    // A file may bring a filled cell that still has options; its number must stay.
    Enter(five);
    g.gamemode = gmPlay;
    g.game[1][1].origin = ogPlayer;
    g.game[1][1].options = Set({3});
    EXPECT_FALSE(AddNumber(g, 1, 1, 3));
    EXPECT_EQ(g.game[1][1].nr, NumberBit(1));
    EXPECT_EQ(g.rowfree[1], Set({2, 3, 4, 5}));
}

TEST_F(Moves, AddNumberMessageGivesWayToTheCheck)
{
    Enter(five);
    g.gamemode = gmPlay;
    for (int c = 1; c <= 5; ++c)
        g.game[c][3].options &= static_cast<TMask>(~NumberBit(3));
    g.game[4][3].options |= NumberBit(3); // only C4 may still take 3
    EXPECT_TRUE(AddNumber(g, 4, 3, 5));
    EXPECT_EQ(view.messages,
              (std::vector<std::string> {"C4: added nr.5", "missing option (3) in row C"}));
    EXPECT_FALSE(g.optionsok);
}

TEST_F(Moves, AddNumberCompletingThePuzzleCongratulates)
{
    Enter(R"(
4
1234
3412
2143
4320
...
...
...
...
....
....
....
)");
    g.gamemode = gmPlay;
    EXPECT_TRUE(AddNumber(g, 4, 4, 1));
    EXPECT_EQ(view.message, "Congratulations ! Puzzle is solved. ");
}

TEST_F(Moves, AddNumberInNewModeNeverCongratulates)
{
    Enter(R"(
4
1234
3412
2143
4320
...
...
...
...
....
....
....
)");
    EXPECT_TRUE(AddNumber(g, 4, 4, 1));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Moves, AddNumberRecordsTheFirstMoveAfterABackupOnce)
{
    Enter(five);
    g.gamemode = gmPlay;
    AddNumber(g, 2, 1, 2); // no backup yet: nothing recorded
    EXPECT_EQ(g.backups[1].firstmove, 0);
    g.backuplevel = 1;
    AddNumber(g, 4, 3, 5);
    AddNumber(g, 3, 1, 3);
    EXPECT_EQ(g.backups[1].firstmove, 4 * 4096 + 3 * 256 + 5);
    AddNumber(g, 3, 1, 3); // refused moves record nothing either
    EXPECT_EQ(g.backups[1].firstmove, 0x4305);
}

// (origin, mode) -> may the number go.
struct RemoveCase
{
    TOrigin origin;
    TGameMode mode;
    bool removed;
};

TEST_F(Moves, RemoveNumberByOriginAndMode)
{
    const RemoveCase cases[] = {
            {ogGiven, gmNew, true},    {ogPlayer, gmPlay, true}, {ogGiven, gmPlay, false},
            {ogPlayer, gmNew, false},  {ogSolver, gmNew, false}, {ogSolver, gmPlay, false},
            {ogSolver, gmComp, false}, {ogGiven, gmComp, false}, {ogPlayer, gmComp, false},
    };
    for (const RemoveCase& c : cases) {
        Enter(five);
        g.game[1][1].origin = c.origin;
        g.gamemode = c.mode;
        g.hintstate = 2;
        RemoveNumber(g, 1, 1);
        const std::string where =
                "origin " + std::to_string(c.origin) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(g.game[1][1].nr, c.removed ? 1 : NumberBit(1)) << where;
        EXPECT_EQ(g.game[1][1].origin, c.origin) << where; // an emptied cell keeps its origin
        EXPECT_EQ(g.rowfree[1], c.removed ? g.fullmask : Set({2, 3, 4, 5})) << where;
        EXPECT_EQ(g.hintstate, 0) << where;
        EXPECT_EQ(view.messages, std::vector<std::string> {""}) << where;
        EXPECT_EQ(view.Count("PaintCells"), 0) << where;
    }
}

TEST_F(Moves, RemoveNumberGivesBackTheOptionsOfItsRowAndColumnOnly)
{
    Enter(five);
    g.gamemode = gmNew;
    g.game[3][1].options = Set({3}); // deleted earlier in row 1
    g.game[1][4].options = Set({4}); // deleted earlier in column 1
    g.game[3][3].options = Set({5}); // elsewhere
    RemoveNumber(g, 1, 1);
    EXPECT_EQ(g.game[1][1].options, g.fullmask);
    EXPECT_EQ(g.game[3][1].options, g.fullmask);
    EXPECT_EQ(g.game[1][4].options, g.fullmask);
    EXPECT_EQ(g.game[1][5].options, Set({1, 3, 4, 5})); // row 5 holds the 2
    EXPECT_EQ(g.game[3][3].options, Set({5}));
    EXPECT_EQ(g.colfree[1], g.fullmask);
}

TEST_F(Moves, RemoveNumberOnAnEmptyCellChangesNoFreeSet)
{
    Enter(five);
    g.gamemode = gmPlay;
    RemoveNumber(g, 2, 2);
    EXPECT_EQ(g.rowfree[2], g.fullmask);
    EXPECT_EQ(g.colfree[2], g.fullmask);
    EXPECT_EQ(view.messages, std::vector<std::string> {""});
}

TEST_F(Moves, DeleteOptionTakesTheCellAndOptionFromHover)
{
    Enter(five);
    g.hover = TBoardHit {hkOption, 4, 3, 5};
    for (int time = 1; time <= 2; ++time) { // the second time 5 is already gone
        g.hintstate = 1;
        view.Clear();
        DeleteOption(g);
        EXPECT_EQ(g.game[4][3].options, Set({1, 2, 3, 4}));
        EXPECT_EQ(g.rowfree[3], g.fullmask); // free sets stay
        EXPECT_EQ(g.hintstate, 0);
        EXPECT_EQ(view.calls,
                  (std::vector<std::string> {"ClearCellInner 4 3", "PaintOptions 4 3",
                                             "ShowMessage C4: deleted option 5"}));
    }
}

TEST_F(Moves, DeleteOptionOffTheGridDoesNothing)
{
    Enter(five);
    g.hover = TBoardHit {}; // nothing under the mouse
    g.hintstate = 1;
    DeleteOption(g);
    EXPECT_EQ(g.hintstate, 1);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Moves, DeleteOptionOfTheLastOptionReportsTheDeadCell)
{
    Enter(five);
    g.game[4][3].options = Set({5});
    g.hover = TBoardHit {hkOption, 4, 3, 5};
    DeleteOption(g);
    EXPECT_EQ(view.message, "options missing in cell C4");
    EXPECT_FALSE(g.optionsok);
}

// A sign asked for between two cells, and what is stored.
struct SignCase
{
    int mine, theirs; // given numbers, 0 = empty with all options
    std::uint8_t asked, stored;
};

TEST_F(Moves, SignSettersFallBackToWhatTheCellsAllow)
{
    const SignCase cases[] = {
            {5, 3, sgLess, sgGreater}, {5, 5, sgLess, sgNone},       {3, 5, sgLess, sgLess},
            {3, 5, sgGreater, sgNone}, {5, 3, sgGreater, sgGreater}, {0, 1, sgLess, sgGreater},
            {0, 0, sgLess, sgLess},    {0, 0, sgNone, sgNone},       {0, 0, 7, sgNone},
    };
    for (const SignCase& c : cases) {
        const std::string where = std::to_string(c.mine) + " vs " + std::to_string(c.theirs)
                + " asked " + std::to_string(c.asked);
        // Horizontal: (2,2) against (3,2); vertical: (2,2) against (2,3).
        for (bool horizontal : {true, false}) {
            Enter(EmptyPuzzleText(5));
            const int col = horizontal ? 3 : 2;
            const int row = horizontal ? 2 : 3;
            if (c.mine)
                Put(g, 2, 2, c.mine, ogGiven);
            if (c.theirs)
                Put(g, col, row, c.theirs, ogGiven);
            if (horizontal)
                SetHorSign(g, 2, 2, c.asked);
            else
                SetVerSign(g, 2, 2, c.asked);
            EXPECT_EQ(horizontal ? g.game[2][2].hsign : g.game[2][2].vsign, c.stored) << where;
            EXPECT_EQ(g.game[2][2].options, c.mine ? 0 : g.fullmask) << where;
            EXPECT_TRUE(view.calls.empty()) << where;
        }
    }
}

TEST_F(Moves, SignSettersStoreNoSignOnTheLastColumnOrRow)
{
    EnterPuzzle(g, LoadPuzzles("hpc9.txt").at(0));
    SetHorSign(g, 9, 4, sgLess);
    SetVerSign(g, 4, 9, sgGreater);
    EXPECT_EQ(g.game[9][4].hsign, sgNone);
    EXPECT_EQ(g.game[4][9].vsign, sgNone);
}

TEST_F(Moves, ResetToLastPlayerMoveTakesBackOnlyTheSolversNumbers)
{
    Enter(five);
    Put(g, 2, 1, 2, ogPlayer);
    Put(g, 3, 1, 3, ogSolver);
    Put(g, 4, 4, 4, ogSolver);
    ResetToLastPlayerMove(g);
    EXPECT_EQ(Numbers(g), "12000\n00000\n00000\n00000\n00002\n");
    EXPECT_EQ(g.game[3][1].origin, ogPlayer);
    EXPECT_EQ(g.game[4][4].origin, ogPlayer);
    EXPECT_EQ(g.game[3][1].options, Set({3, 4, 5}));
    EXPECT_EQ(g.rowfree[1], Set({3, 4, 5}));
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"PaintCells",
                                         "ShowMessage game reset to last player move"}));
    EXPECT_TRUE(g.optionsok);
}

TEST_F(Moves, RemovePlayerNumbersKeepsTheGivensAndSigns)
{
    Enter(five);
    g.game[1][1].hsign = sgLess;
    Put(g, 2, 1, 2, ogPlayer);
    Put(g, 3, 1, 3, ogSolver);
    g.solutioncount = 7;
    RemovePlayerNumbers(g);
    EXPECT_EQ(Numbers(g), "10000\n00000\n00000\n00000\n00002\n");
    EXPECT_EQ(Origins(g), "GPPPP\nPPPPP\nPPPPP\nPPPPP\nPPPPG\n");
    EXPECT_EQ(g.game[1][1].hsign, sgLess);
    EXPECT_EQ(g.game[2][1].options, Set({2, 3, 4, 5}));
    EXPECT_EQ(g.solutioncount, 0);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"PaintCells", "ShowMessage removed all player numbers"}));
}

TEST_F(Moves, TakeBacksEndWithTheCheck)
{
    // A1 can hold nothing: its row and column hold every number between them.
    const char* const blocked = R"(
5
02300
40000
50000
10000
00000
....
....
....
....
....
.....
.....
.....
.....
)";
    for (void (*takeBack)(TGame&) : {ResetToLastPlayerMove, RemovePlayerNumbers}) {
        Enter(blocked);
        Put(g, 5, 5, 1, ogSolver);
        takeBack(g);
        EXPECT_EQ(view.message, "options missing in cell A1");
        EXPECT_FALSE(g.optionsok);
        EXPECT_EQ(g.game[5][5].nr, 1);
    }
}

} // namespace
