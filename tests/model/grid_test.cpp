// Clearing, sizing and the bookkeeping of free sets and options.

#include "model_fixture.h"

#include "model/grid.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;
using Grid = ModelFixture;

// A 4 x 4 grid with a few numbers of every origin and one sign.
const char* const partial = R"(
4
1002
0000
0030
0000
<..
...
...
...
....
....
....
)";

TEST_F(Grid, CleargameEmptiesTheGridInUseAndTraces)
{
    Enter(partial);
    g.game[2][2].options = Set({1});
    cleargame(g);
    EXPECT_EQ(Numbers(g), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(Origins(g), "PPPP\nPPPP\nPPPP\nPPPP\n"); // no given survives
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(g.colfree[c], g.fullmask);
        EXPECT_EQ(g.rowfree[c], g.fullmask);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(g.game[c][r].options, g.fullmask);
            EXPECT_EQ(g.game[c][r].hsign, sgNone);
            EXPECT_EQ(g.game[c][r].vsign, sgNone);
        }
    }
    EXPECT_EQ(view.traces, std::vector<std::string> {"cleargame, gamesize= 4"});
}

TEST_F(Grid, SmallerSizeLeavesTheOuterCellsAlone)
{
    EnterPuzzle(g, LoadPuzzles("hpc9.txt").at(0));
    const TCell outer = g.game[9][9];
    const TCell beside = g.game[5][1];
    SetGameSize(g, 4);
    cleargame(g);
    EXPECT_EQ(g.fullmask, Set({1, 2, 3, 4}));
    EXPECT_EQ(view.boardSize, 4);
    EXPECT_EQ(g.game[9][9].nr, outer.nr);
    EXPECT_EQ(g.game[5][1].nr, beside.nr);
    EXPECT_EQ(g.game[5][1].options, beside.options);
    EXPECT_EQ(Numbers(g), "0000\n0000\n0000\n0000\n");
}

TEST_F(Grid, SetGameSizeSizesTheBoardAndResetsOptions)
{
    for (int n = MinGameSize; n <= MaxGameSize; ++n) {
        SetGameSize(g, static_cast<std::uint8_t>(n));
        EXPECT_EQ(g.gamesize, n);
        EXPECT_EQ(g.fullmask, static_cast<TMask>((1 << (n + 1)) - 2));
        EXPECT_EQ(view.boardSize, n);
    }
}

TEST_F(Grid, SetGameSizeRefusesSizesTheGridCannotHold)
{
    SetGameSize(g, 6);
    view.Clear();
    for (std::uint8_t n : {std::uint8_t(0), std::uint8_t(3), std::uint8_t(10), std::uint8_t(255)}) {
        SetGameSize(g, n);
        EXPECT_EQ(g.gamesize, 6);
    }
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Grid, InitOptionsAlsoFillsOptionsOfFilledCells)
{
    Enter(partial);
    InitOptions(g);
    EXPECT_EQ(g.game[1][1].options, g.fullmask);
    EXPECT_EQ(g.game[1][1].nr, NumberBit(1));
    EXPECT_EQ(g.rowfree[1], g.fullmask);
}

TEST_F(Grid, ResetColRowOptionsFollowsTheNumbersOnly)
{
    Enter(partial);
    g.game[2][2].options = Set({4});
    for (int i = 1; i <= 9; ++i)
        g.colfree[i] = g.rowfree[i] = 0x3FE;
    ResetColRowOptions(g);
    EXPECT_EQ(g.rowfree[1], Set({3, 4}));
    EXPECT_EQ(g.rowfree[3], Set({1, 2, 4}));
    EXPECT_EQ(g.colfree[4], Set({1, 3, 4}));
    EXPECT_EQ(g.colfree[2], g.fullmask);
    EXPECT_EQ(g.colfree[5], 0); // entries past the size are cleared
    EXPECT_EQ(g.rowfree[9], 0);
    EXPECT_EQ(g.game[2][2].options, Set({4})); // options untouched
    EXPECT_EQ(view.traces, std::vector<std::string> {"col-row options reset, gamesize= 4"});
}

TEST_F(Grid, ResetFieldOptionsGivesBackDeletedOptionsOfEmptyCellsOnly)
{
    Enter(partial);
    g.game[2][1].options = Set({3}); // the player deleted 4
    g.game[1][1].options = Set({2}); // a filled cell's options stay as they are
    ResetFieldOptions(g);
    EXPECT_EQ(g.game[2][1].options, Set({3, 4}));
    EXPECT_EQ(g.game[1][1].options, Set({2}));
    EXPECT_EQ(view.traces, std::vector<std::string> {"reset field options, gamesize= 4"});
}

TEST_F(Grid, CalcAllOptionsRecomputesEverything)
{
    Enter(partial);
    g.game[1][1].options = Set({2});
    g.game[2][1].options = 0;
    g.colfree[1] = 0;
    CalcAllOptions(g);
    EXPECT_EQ(g.game[1][1].options, 0);
    EXPECT_EQ(g.game[2][1].options, Set({3, 4})); // row 1 lacks 1, 2; column 2 has nothing
    EXPECT_EQ(g.game[3][1].options, Set({4}));    // column 3 holds the 3
    EXPECT_EQ(g.colfree[1], Set({2, 3, 4}));
    EXPECT_TRUE(view.traces.empty());
}

TEST_F(Grid, StrikeNumberRemovesTheNumberFromItsRowAndColumnOnly)
{
    SetGameSize(g, 4);
    cleargame(g);
    g.game[2][3].nr = NumberBit(4);
    g.game[2][3].options = 0;
    StrikeNumber(g, 2, 3, NumberBit(4));
    EXPECT_EQ(g.rowfree[3], Set({1, 2, 3}));
    EXPECT_EQ(g.colfree[2], Set({1, 2, 3}));
    EXPECT_EQ(g.rowfree[1], g.fullmask);
    for (int i = 1; i <= 4; ++i) {
        if (i != 2) {
            EXPECT_EQ(g.game[i][3].options, Set({1, 2, 3})) << "column " << i;
        }
        if (i != 3) {
            EXPECT_EQ(g.game[2][i].options, Set({1, 2, 3})) << "row " << i;
        }
    }
    EXPECT_EQ(g.game[2][3].options, 0);
    EXPECT_EQ(g.game[1][1].options, g.fullmask);
}

TEST_F(Grid, InitGameResetsThePlayStateWithoutDrawing)
{
    Enter(partial);
    g.backuplevel = 3;
    g.showoptions = true;
    g.hintstate = 2;
    InitGame(g);
    EXPECT_EQ(Numbers(g), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.cursorcol, 1);
    EXPECT_EQ(g.cursorrow, 1);
    EXPECT_EQ(g.backuplevel, 0);
    EXPECT_FALSE(g.showoptions);
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(view.Count("ReleaseShowOptions"), 1);
    EXPECT_EQ(view.Count("ShowCursorFrame"), 0);
}

TEST_F(Grid, CandidatesAreTheNumberOrTheOptions)
{
    SetGameSize(g, 5);
    cleargame(g);
    g.game[1][1].options = Set({2, 4});
    EXPECT_EQ(Candidates(g, g.game[1][1]), Set({2, 4}));
    Put(g, 1, 1, 3, ogGiven);
    EXPECT_EQ(Candidates(g, g.game[1][1]), Set({3}));
}

} // namespace
