// The consistency check and its three searches, and the solved check.

#include "model_fixture.h"

#include "model/checks.h"
#include "model/grid.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;
using Checks = ModelFixture;

class CheckOptionsOrder : public ModelFixture
{
protected:
    CheckOptionsOrder() { Enter(EmptyPuzzleText(5)); }

    // Makes `n` possible nowhere in row `row` (no cell of it holds or allows n).
    void RowLacks(int row, int n)
    {
        for (int c = 1; c <= 5; ++c)
            g.game[c][row].options &= static_cast<TMask>(~NumberBit(n));
    }
    void ColumnLacks(int col, int n)
    {
        for (int r = 1; r <= 5; ++r)
            g.game[col][r].options &= static_cast<TMask>(~NumberBit(n));
    }
};

TEST_F(CheckOptionsOrder, NoContradictionLeavesTheMessageAlone)
{
    g.optionsok = false;
    CheckOptions(g);
    EXPECT_TRUE(g.optionsok);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(CheckOptionsOrder, ADeadCellIsReportedBeforeAnyGap)
{
    RowLacks(2, 4);
    ColumnLacks(1, 2);
    g.game[3][4].options = 0;
    CheckOptions(g);
    EXPECT_FALSE(g.optionsok);
    EXPECT_EQ(view.messages, std::vector<std::string> {"options missing in cell D3"});
}

TEST_F(CheckOptionsOrder, DeadCellsOfTheLastColumnAndRowAreFound)
{
    const struct
    {
        int col;
        int row;
        std::string name;
    } cases[] = {{5, 2, "B5"}, {2, 5, "E2"}, {5, 5, "E5"}};
    for (const auto& [col, row, name] : cases) {
        Enter(EmptyPuzzleText(5));
        g.game[col][row].options = 0;
        CheckOptions(g);
        EXPECT_FALSE(g.optionsok) << name;
        EXPECT_EQ(view.messages, std::vector<std::string> {"options missing in cell " + name});
    }
}

TEST_F(CheckOptionsOrder, ARowGapIsReportedBeforeAColumnGap)
{
    ColumnLacks(1, 2);
    RowLacks(4, 1);
    RowLacks(4, 3);
    RowLacks(5, 5);
    CheckOptions(g);
    EXPECT_FALSE(g.optionsok);
    // The first row with a gap, and the larger of its missing numbers.
    EXPECT_EQ(view.messages, std::vector<std::string> {"missing option (3) in row D"});
}

TEST_F(CheckOptionsOrder, AColumnGapNamesTheColumnByNumber)
{
    ColumnLacks(5, 1);
    ColumnLacks(3, 2);
    CheckOptions(g);
    EXPECT_FALSE(g.optionsok);
    EXPECT_EQ(view.messages, std::vector<std::string> {"missing option (2) in column 3"});
}

TEST_F(CheckOptionsOrder, APlacedNumberFillsTheGap)
{
    RowLacks(2, 4);
    Put(g, 5, 2, 4, ogPlayer);
    CheckOptions(g);
    EXPECT_TRUE(g.optionsok);
}

TEST_F(Checks, FindDeadCellSearchesColumnByColumn)
{
    Enter(EmptyPuzzleText(4));
    g.game[3][1].options = 0;
    g.game[2][4].options = 0;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    EXPECT_FALSE(FindDeadCell(g, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 4);
}

TEST_F(Checks, OptionsOutsideTheSizeDoNotKeepACellAlive)
{
    Enter(EmptyPuzzleText(4));
    g.game[1][1].options = Set({5, 6});
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    EXPECT_FALSE(FindDeadCell(g, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
}

TEST_F(Checks, CheckSolvedWaitsForTheLastEmptyCell)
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
    CheckSolved(g);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Checks, CheckSolvedTextsByHintCount)
{
    const std::pair<int, std::string> cases[] = {
            {0, "Congratulations ! Puzzle is solved. "},
            {1, " Puzzle is solved. (1 hints)"},
            {255, " Puzzle is solved. (255 hints)"},
    };
    for (const auto& [count, text] : cases) {
        // A full grid is solved whatever it holds.
        Enter(R"(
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
        g.hintcount = static_cast<std::uint8_t>(count);
        CheckSolved(g);
        EXPECT_EQ(view.messages, std::vector<std::string> {text});
    }
}

} // namespace
