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
    enter(partial);
    // Options narrowed by hand in an empty cell, to show that clearing restores the options as
    // well as removing numbers.
    g.puzzle.cells[2][2].options = setOf({1});
    clearGrid(g);
    EXPECT_EQ(numbers(g.puzzle), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(origins(g.puzzle), "PPPP\nPPPP\nPPPP\nPPPP\n"); // no given survives
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(g.puzzle.colFree[c], g.puzzle.allNumbers);
        EXPECT_EQ(g.puzzle.rowFree[c], g.puzzle.allNumbers);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(g.puzzle.cells[c][r].options, g.puzzle.allNumbers);
            EXPECT_EQ(g.puzzle.cells[c][r].rightSign, Sign::None);
            EXPECT_EQ(g.puzzle.cells[c][r].belowSign, Sign::None);
        }
    }
    EXPECT_EQ(g.changes.trace, std::vector<std::string> {"cleargame, gamesize= 4"});
}

// Changing the size does not wipe the larger grid: cells beyond the new size keep what they held,
// and clearGrid works within the current size. Code that reads past the size would therefore meet
// old numbers.
TEST_F(Grid, SmallerSizeLeavesTheOuterCellsAlone)
{
    enterPuzzle(g, loadPuzzles("hpc9.txt").at(0));
    // Both cells are copied by value, since the grid they come from is changed before the
    // comparison.
    const Cell outer = g.puzzle.cells[9][9];
    // Column 5 is the first one outside a 4 x 4 grid, so a loop running one step too far would be
    // caught here.
    const Cell beside = g.puzzle.cells[5][1];
    setGameSize(g, 4);
    clearGrid(g);
    EXPECT_EQ(g.puzzle.allNumbers, setOf({1, 2, 3, 4}));
    EXPECT_EQ(g.puzzle.cells[9][9].number, outer.number);
    EXPECT_EQ(g.puzzle.cells[5][1].number, beside.number);
    EXPECT_EQ(g.puzzle.cells[5][1].options, beside.options);
    EXPECT_EQ(numbers(g.puzzle), "0000\n0000\n0000\n0000\n");
}

TEST_F(Grid, SetGameSizeResetsOptions)
{
    for (int n = MinGameSize; n <= MaxGameSize; ++n) {
        setGameSize(g, static_cast<std::uint8_t>(n));
        EXPECT_EQ(g.puzzle.size, n);
        // Number n is stored as bit n and bit 0 stays unused. For size 4 the formula gives 32 - 2
        // = 30, which is bits 1 to 4.
        EXPECT_EQ(g.puzzle.allNumbers, static_cast<NumberSet>((1 << (n + 1)) - 2));
    }
}

TEST_F(Grid, SetGameSizeRefusesSizesTheGridCannotHold)
{
    setGameSize(g, 6);
    g.takeChanges();
    // 3 and 10 lie just outside the accepted range, while 0 and 255 are the ends of the byte type.
    // A refused size keeps the old one and reports nothing.
    for (std::uint8_t n : {std::uint8_t(0), std::uint8_t(3), std::uint8_t(10), std::uint8_t(255)}) {
        setGameSize(g, n);
        EXPECT_EQ(g.puzzle.size, 6);
    }
    EXPECT_TRUE(reportsNothing(g.changes));
}

TEST_F(Grid, InitOptionsAlsoFillsOptionsOfFilledCells)
{
    enter(partial);
    // initOptions does not look at the numbers: A1 holds a 1 and row 1 also a 2, yet the cell and
    // the row end up with the full set. calcAllOptions is the one that takes placed numbers into
    // account.
    initOptions(g.puzzle);
    EXPECT_EQ(g.puzzle.cells[1][1].options, g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.cells[1][1].number, numberBit(1));
    EXPECT_EQ(g.puzzle.rowFree[1], g.puzzle.allNumbers);
}

TEST_F(Grid, ResetColRowOptionsFollowsTheNumbersOnly)
{
    enter(partial);
    g.puzzle.cells[2][2].options = setOf({4});
    // Each entry starts with bits 1 to 9 set, which is wrong for a 4 x 4 grid, so every value
    // checked below must have been written by resetFreeSets.
    for (int i = 1; i <= 9; ++i)
        g.puzzle.colFree[i] = g.puzzle.rowFree[i] = 0x3FE;
    resetFreeSets(g);
    // Row 1 holds 1 and 2, which leaves 3 and 4. In the same way the 3 in row 3 and the 2 in
    // column 4 are missing from their sets below.
    EXPECT_EQ(g.puzzle.rowFree[1], setOf({3, 4}));
    EXPECT_EQ(g.puzzle.rowFree[3], setOf({1, 2, 4}));
    EXPECT_EQ(g.puzzle.colFree[4], setOf({1, 3, 4}));
    EXPECT_EQ(g.puzzle.colFree[2], g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.colFree[5], 0); // entries past the size are cleared
    EXPECT_EQ(g.puzzle.rowFree[9], 0);
    EXPECT_EQ(g.puzzle.cells[2][2].options, setOf({4})); // options untouched
    EXPECT_EQ(g.changes.trace, std::vector<std::string> {"col-row options reset, gamesize= 4"});
}

TEST_F(Grid, ResetFieldOptionsGivesBackDeletedOptionsOfEmptyCellsOnly)
{
    enter(partial);
    g.puzzle.cells[2][1].options = setOf({3}); // the player deleted 4
    g.puzzle.cells[1][1].options = setOf({2}); // a filled cell's options stay as they are
    // An empty cell gets what both its row and its column still allow: row 1 leaves 3 and 4 and
    // column 2 is empty, so A2 regains the 4.
    resetCellOptions(g);
    EXPECT_EQ(g.puzzle.cells[2][1].options, setOf({3, 4}));
    EXPECT_EQ(g.puzzle.cells[1][1].options, setOf({2}));
    EXPECT_EQ(g.changes.trace, std::vector<std::string> {"reset field options, gamesize= 4"});
}

TEST_F(Grid, CalcAllOptionsRecomputesEverything)
{
    enter(partial);
    g.puzzle.cells[1][1].options = setOf({2});
    g.puzzle.cells[2][1].options = 0;
    g.puzzle.colFree[1] = 0;
    calcAllOptions(g.puzzle);
    // A filled cell ends with no options here, whereas initOptions fills them and resetCellOptions
    // leaves them alone.
    EXPECT_EQ(g.puzzle.cells[1][1].options, 0);
    EXPECT_EQ(g.puzzle.cells[2][1].options,
              setOf({3, 4}));                            // row 1 lacks 1, 2; column 2 has nothing
    EXPECT_EQ(g.puzzle.cells[3][1].options, setOf({4})); // column 3 holds the 3
    EXPECT_EQ(g.puzzle.colFree[1], setOf({2, 3, 4}));
    // The function receives the puzzle and not the whole game, so it has no record to write a
    // trace to.
    EXPECT_TRUE(g.changes.trace.empty());
}

TEST_F(Grid, StrikeNumberRemovesTheNumberFromItsRowAndColumnOnly)
{
    setGameSize(g, 4);
    clearGrid(g);
    // strikeNumber does not place the number itself, so the cell is filled by hand first and its
    // own options are emptied.
    g.puzzle.cells[2][3].number = numberBit(4);
    g.puzzle.cells[2][3].options = 0;
    strikeNumber(g.puzzle, 2, 3, numberBit(4));
    EXPECT_EQ(g.puzzle.rowFree[3], setOf({1, 2, 3}));
    EXPECT_EQ(g.puzzle.colFree[2], setOf({1, 2, 3}));
    EXPECT_EQ(g.puzzle.rowFree[1], g.puzzle.allNumbers);
    // The filled cell lies on both lines and is skipped in each. The other three cells of row 3
    // and of column 2 must lose the 4.
    for (int i = 1; i <= 4; ++i) {
        if (i != 2) {
            EXPECT_EQ(g.puzzle.cells[i][3].options, setOf({1, 2, 3})) << "column " << i;
        }
        if (i != 3) {
            EXPECT_EQ(g.puzzle.cells[2][i].options, setOf({1, 2, 3})) << "row " << i;
        }
    }
    EXPECT_EQ(g.puzzle.cells[2][3].options, 0);
    EXPECT_EQ(g.puzzle.cells[1][1].options, g.puzzle.allNumbers);
}

TEST_F(Grid, InitGameResetsThePlayStateWithoutDrawing)
{
    enter(partial);
    g.backups.level = 3;
    g.play.showOptions = true;
    g.hints.pending = HintRule::ColumnCompare;
    initGame(g);
    EXPECT_EQ(numbers(g.puzzle), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.play.cursorCol, 1);
    EXPECT_EQ(g.play.cursorRow, 1);
    EXPECT_EQ(g.backups.level, 0);
    EXPECT_FALSE(g.play.showOptions);
    EXPECT_EQ(g.hints.pending, HintRule::None);
}

TEST_F(Grid, CandidatesAreTheNumberOrTheOptions)
{
    setGameSize(g, 5);
    clearGrid(g);
    // The options leave out 3, so the set returned after placing a 3 can only come from the
    // number. Callers can thus treat filled and empty cells alike.
    g.puzzle.cells[1][1].options = setOf({2, 4});
    EXPECT_EQ(candidates(g.puzzle, g.puzzle.cells[1][1]), setOf({2, 4}));
    put(g.puzzle, 1, 1, 3, Origin::Given);
    EXPECT_EQ(candidates(g.puzzle, g.puzzle.cells[1][1]), setOf({3}));
}

} // namespace
