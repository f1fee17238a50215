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
    game[2][2].options = Set({1});
    cleargame();
    EXPECT_EQ(Numbers(), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(Origins(), "PPPP\nPPPP\nPPPP\nPPPP\n"); // no given survives
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(colfree[c], fullmask);
        EXPECT_EQ(rowfree[c], fullmask);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(game[c][r].options, fullmask);
            EXPECT_EQ(game[c][r].hsign, sgNone);
            EXPECT_EQ(game[c][r].vsign, sgNone);
        }
    }
    EXPECT_EQ(view.traces, std::vector<std::string> {"cleargame, gamesize= 4"});
}

TEST_F(Grid, SmallerSizeLeavesTheOuterCellsAlone)
{
    EnterPuzzle(LoadPuzzles("hpc9.txt").at(0));
    const TCell outer = game[9][9];
    const TCell beside = game[5][1];
    SetGameSize(4);
    cleargame();
    EXPECT_EQ(fullmask, Set({1, 2, 3, 4}));
    EXPECT_EQ(view.boardSide, 285);
    EXPECT_EQ(game[9][9].nr, outer.nr);
    EXPECT_EQ(game[5][1].nr, beside.nr);
    EXPECT_EQ(game[5][1].options, beside.options);
    EXPECT_EQ(Numbers(), "0000\n0000\n0000\n0000\n");
}

TEST_F(Grid, SetGameSizeSizesTheBoardAndResetsOptions)
{
    for (int n = MinGameSize; n <= MaxGameSize; ++n) {
        SetGameSize(static_cast<std::uint8_t>(n));
        EXPECT_EQ(gamesize, n);
        EXPECT_EQ(fullmask, static_cast<TMask>((1 << (n + 1)) - 2));
        EXPECT_EQ(view.boardSide, 70 * n + 5);
    }
}

TEST_F(Grid, SetGameSizeRefusesSizesTheGridCannotHold)
{
    SetGameSize(6);
    view.Clear();
    for (std::uint8_t n : {0, 3, 10, 255}) {
        SetGameSize(n);
        EXPECT_EQ(gamesize, 6);
    }
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Grid, InitOptionsAlsoFillsOptionsOfFilledCells)
{
    Enter(partial);
    InitOptions();
    EXPECT_EQ(game[1][1].options, fullmask);
    EXPECT_EQ(game[1][1].nr, NumberBit(1));
    EXPECT_EQ(rowfree[1], fullmask);
}

TEST_F(Grid, ResetColRowOptionsFollowsTheNumbersOnly)
{
    Enter(partial);
    game[2][2].options = Set({4});
    for (int i = 1; i <= 9; ++i)
        colfree[i] = rowfree[i] = 0x3FE;
    ResetColRowOptions();
    EXPECT_EQ(rowfree[1], Set({3, 4}));
    EXPECT_EQ(rowfree[3], Set({1, 2, 4}));
    EXPECT_EQ(colfree[4], Set({1, 3, 4}));
    EXPECT_EQ(colfree[2], fullmask);
    EXPECT_EQ(colfree[5], 0); // entries past the size are cleared
    EXPECT_EQ(rowfree[9], 0);
    EXPECT_EQ(game[2][2].options, Set({4})); // options untouched
    EXPECT_EQ(view.traces, std::vector<std::string> {"col-row options reset, gamesize= 4"});
}

TEST_F(Grid, ResetFieldOptionsGivesBackDeletedOptionsOfEmptyCellsOnly)
{
    Enter(partial);
    game[2][1].options = Set({3}); // the player deleted 4
    game[1][1].options = Set({2}); // a filled cell's options stay as they are
    ResetFieldOptions();
    EXPECT_EQ(game[2][1].options, Set({3, 4}));
    EXPECT_EQ(game[1][1].options, Set({2}));
    EXPECT_EQ(view.traces, std::vector<std::string> {"reset field options, gamesize= 4"});
}

TEST_F(Grid, CalcAllOptionsRecomputesEverything)
{
    Enter(partial);
    game[1][1].options = Set({2});
    game[2][1].options = 0;
    colfree[1] = 0;
    CalcAllOptions();
    EXPECT_EQ(game[1][1].options, 0);
    EXPECT_EQ(game[2][1].options, Set({3, 4})); // row 1 lacks 1, 2; column 2 has nothing
    EXPECT_EQ(game[3][1].options, Set({4}));    // column 3 holds the 3
    EXPECT_EQ(colfree[1], Set({2, 3, 4}));
    EXPECT_TRUE(view.traces.empty());
}

TEST_F(Grid, StrikeNumberRemovesTheNumberFromItsRowAndColumnOnly)
{
    SetGameSize(4);
    cleargame();
    game[2][3].nr = NumberBit(4);
    game[2][3].options = 0;
    StrikeNumber(2, 3, NumberBit(4));
    EXPECT_EQ(rowfree[3], Set({1, 2, 3}));
    EXPECT_EQ(colfree[2], Set({1, 2, 3}));
    EXPECT_EQ(rowfree[1], fullmask);
    for (int i = 1; i <= 4; ++i) {
        if (i != 2) {
            EXPECT_EQ(game[i][3].options, Set({1, 2, 3})) << "column " << i;
        }
        if (i != 3) {
            EXPECT_EQ(game[2][i].options, Set({1, 2, 3})) << "row " << i;
        }
    }
    EXPECT_EQ(game[2][3].options, 0);
    EXPECT_EQ(game[1][1].options, fullmask);
}

TEST_F(Grid, InitGameResetsThePlayStateWithoutDrawing)
{
    Enter(partial);
    backuplevel = 3;
    showoptions = true;
    hintstate = 2;
    InitGame();
    EXPECT_EQ(Numbers(), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(cursorcol, 1);
    EXPECT_EQ(cursorrow, 1);
    EXPECT_EQ(backuplevel, 0);
    EXPECT_FALSE(showoptions);
    EXPECT_EQ(hintstate, 0);
    EXPECT_EQ(view.Count("ReleaseShowOptions"), 1);
    EXPECT_EQ(view.Count("DrawCursorFrame"), 0);
}

TEST_F(Grid, CandidatesAreTheNumberOrTheOptions)
{
    SetGameSize(5);
    cleargame();
    game[1][1].options = Set({2, 4});
    EXPECT_EQ(Candidates(game[1][1]), Set({2, 4}));
    Put(1, 1, 3, ogGiven);
    EXPECT_EQ(Candidates(game[1][1]), Set({3}));
}

} // namespace
