// The consistency check and its three searches, and the solved check.

#include "model_fixture.h"

#include "model/checks.h"
#include "model/grid.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;
using Checks = ModelFixture;

// Builds boards with chosen contradictions and checks which one is reported. The options check
// looks for an empty cell without options first, then for a row where a number has no place, then
// for such a column; it names only the first find in the message and sets optionsOk. The solved
// check only asks whether the grid is full. Cells are indexed column first, while messages name a
// cell by row letter first.
class CheckOptionsOrder : public ModelFixture
{
protected:
    CheckOptionsOrder() { enter(emptyPuzzleText(5)); }

    // Makes `n` possible nowhere in row `row` (no cell of it holds or allows n).
    void rowLacks(int row, int n)
    {
        for (int c = 1; c <= 5; ++c)
            g.puzzle.cells[c][row].options &= static_cast<NumberSet>(~numberBit(n));
    }
    void columnLacks(int col, int n)
    {
        for (int r = 1; r <= 5; ++r)
            g.puzzle.cells[col][r].options &= static_cast<NumberSet>(~numberBit(n));
    }
};

TEST_F(CheckOptionsOrder, NoContradictionLeavesTheMessageAlone)
{
    // Starts from false to show that a check which finds nothing sets the flag to true.
    g.play.optionsOk = false;
    checkOptions(g);
    EXPECT_TRUE(g.play.optionsOk);
    EXPECT_TRUE(reportsNothing(g.changes));
}

TEST_F(CheckOptionsOrder, ADeadCellIsReportedBeforeAnyGap)
{
    rowLacks(2, 4);
    columnLacks(1, 2);
    g.puzzle.cells[3][4].options = 0;
    checkOptions(g);
    EXPECT_FALSE(g.play.optionsOk);
    EXPECT_EQ(g.changes.message, "options missing in cell D3");
}

TEST_F(CheckOptionsOrder, DeadCellsOfTheLastColumnAndRowAreFound)
{
    // The search must include index N itself; a loop that stopped short of 5 would miss these
    // cells.
    const struct
    {
        int col;
        int row;
        std::string name;
    } cases[] = {{5, 2, "B5"}, {2, 5, "E2"}, {5, 5, "E5"}};
    for (const auto& [col, row, name] : cases) {
        enter(emptyPuzzleText(5));
        g.puzzle.cells[col][row].options = 0;
        checkOptions(g);
        EXPECT_FALSE(g.play.optionsOk) << name;
        EXPECT_EQ(g.changes.message, "options missing in cell " + name);
    }
}

TEST_F(CheckOptionsOrder, ARowGapIsReportedBeforeAColumnGap)
{
    columnLacks(1, 2);
    rowLacks(4, 1);
    rowLacks(4, 3);
    rowLacks(5, 5);
    checkOptions(g);
    EXPECT_FALSE(g.play.optionsOk);
    // The first row with a gap, and the larger of its missing numbers.
    EXPECT_EQ(g.changes.message, "missing option (3) in row D");
}

TEST_F(CheckOptionsOrder, AColumnGapNamesTheColumnByNumber)
{
    columnLacks(5, 1);
    columnLacks(3, 2);
    checkOptions(g);
    EXPECT_FALSE(g.play.optionsOk);
    EXPECT_EQ(g.changes.message, "missing option (2) in column 3");
}

TEST_F(CheckOptionsOrder, APlacedNumberFillsTheGap)
{
    rowLacks(2, 4);
    // The options of row B still lack 4, so the search has to count the number placed at column 5
    // as well.
    put(g.puzzle, 5, 2, 4, Origin::Player);
    checkOptions(g);
    EXPECT_TRUE(g.play.optionsOk);
}

TEST_F(Checks, FindDeadCellSearchesColumnByColumn)
{
    enter(emptyPuzzleText(4));
    // Searched by rows, this cell in row 1 would come first; by columns, column 2 precedes column
    // 3. The result is false when a dead cell is found, with its place in col and row.
    g.puzzle.cells[3][1].options = 0;
    g.puzzle.cells[2][4].options = 0;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    EXPECT_FALSE(findDeadCell(g.puzzle, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 4);
}

TEST_F(Checks, OptionsOutsideTheSizeDoNotKeepACellAlive)
{
    enter(emptyPuzzleText(4));
    // 5 and 6 are not numbers of a 4 x 4 game, so the set is not empty but the cell still counts
    // as dead.
    g.puzzle.cells[1][1].options = setOf({5, 6});
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    EXPECT_FALSE(findDeadCell(g.puzzle, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
}

TEST_F(Checks, CheckSolvedWaitsForTheLastEmptyCell)
{
    enter(R"(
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
    checkSolved(g);
    EXPECT_TRUE(reportsNothing(g.changes));
}

TEST_F(Checks, CheckSolvedTextsByHintCount)
{
    // The count is a uint8_t, so 255 is its highest value. Once hints were used, the
    // congratulation gives way to their count.
    const std::pair<int, std::string> cases[] = {
            {0, "Congratulations ! Puzzle is solved. "},
            {1, " Puzzle is solved. (1 hints)"},
            {255, " Puzzle is solved. (255 hints)"},
    };
    for (const auto& [count, text] : cases) {
        // A full grid is solved whatever it holds.
        enter(R"(
4
1111
1111
1111
1111
...
...
...
...
....
....
....
)");
        g.hints.count = static_cast<std::uint8_t>(count);
        checkSolved(g);
        EXPECT_EQ(g.changes.message, text);
    }
}

} // namespace
