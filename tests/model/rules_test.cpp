// The deduction rules on hand-made boards: what each rule finds and writes into `hints`.

#include "hint_test_board.h"

#include "model/rules.h"
#include "model/game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace hinttest;

// Fills the whole list, slot 0 included, with values no case expects. A rule that leaves an old
// entry standing then shows up in the compared text, where a zeroed list could hide it.
void scribble(HintEntry (&list)[MaxGameSize + 1])
{
    for (auto& hint : list)
        hint = HintEntry {7, 7, 0x3FE, 0x3FE};
}

// The second extremes bound a cell that is smaller or larger than two neighbours with different
// numbers. For "37" the second largest is 3, which leaves 1 and 2 below it, and the second
// smallest is 7, which leaves 8 and 9 above it. With three members, as in "246", both bounds meet
// at 4.
TEST(SecondExtremes, NumbersBeyondTheSecondLargestAndSecondSmallest)
{
    Game g;
    g.puzzle.size = 9;
    g.puzzle.allNumbers = setOf("123456789");
    struct Case
    {
        const char* u;
        const char* belowSecondMax;
        const char* aboveSecondMin;
    };
    // A set with fewer than two members has no second extreme, and both results are then empty.
    // "12" and "89" are different: their second extreme exists, but lies at the end of the number
    // range on one side.
    const Case cases[] = {
            {"37", "12", "89"},    {"246", "123", "56789"}, {"12", "", "3456789"},
            {"89", "1234567", ""}, {"5", "", ""},           {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(digits(belowSecondMax(g.puzzle, setOf(c.u))), c.belowSecondMax);
        EXPECT_EQ(digits(aboveSecondMin(g.puzzle, setOf(c.u))), c.aboveSecondMin);
    }
}

// The smaller cell must stay below the largest option of its partner, the larger cell above the
// smallest one. For 245 < 13 that rules out 4 and 5, which are not below 3, and 1, which is not
// above 2.
TEST(ComparePair, LeavesTheMembersTheSignRulesOut)
{
    Game g;
    struct Case
    {
        const char* smaller;
        const char* larger;
        bool found;
        const char* smallerOut;
        const char* largerOut;
    };
    const Case cases[] = {
            {"245", "13", true, "45", "1"},
            {"3", "124", true, "", "12"},
            {"12", "34", false, "", ""},
            {"3", "3", true, "3", "3"}, // two numbers that break the sign
            {"", "12", true, "", "12"}, // a cell without options takes its partner with it
            {"12", "", true, "12", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.smaller) + " < " + c.larger);
        // Both sets go in as options and come back as the numbers ruled out, so they are made
        // afresh for each case. When nothing is found they come back empty, not unchanged, as the
        // case 12 < 34 shows.
        NumberSet s = setOf(c.smaller);
        NumberSet l = setOf(c.larger);
        EXPECT_EQ(comparePair(g.puzzle, s, l), c.found);
        EXPECT_EQ(digits(s), c.smallerOut);
        EXPECT_EQ(digits(l), c.largerOut);
    }
}

// One board with the cell to ask about. The expected text names cells by row letter and column
// number, so B1 is column 1, row 2, the other way round from the (col, row) arguments.
struct CellCase
{
    const char* name;
    std::function<void(Game&)> plant; // on a blank 5 x 5 game
    int col;
    int row;
    HintRule result;
    const char* hints; // hintList(g) afterwards
};

// The neighbourhoods the cell rules know, with what each finds for the cell at (col, row).
const std::vector<CellCase>& cellCases()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<CellCase> cases = {
            {"sign to the right between two empty cells",
             [](Game& g) {
                 // The same sets as the first comparePair case, now read from the board: A2 must
                 // be below 3 and A3 above 2.
                 setRow(g, 1, {"12345", "245", "13", "12345", "12345"});
                 g.puzzle.cells[2][1].rightSign = Sign::Less;
             },
             2, 1, HintRule::RowCompare, "1:A2 -45 2:A3 -1"},
            {"a number next to an empty cell gets no entry",
             [](Game& g) {
                 // "#3" is a placed number, the other strings are options. The empty cell keeps
                 // its slot 2 in the list although slot 1 stays unused.
                 setRow(g, 1, {"#3", "124", "1245", "1245", "1245"});
                 g.puzzle.cells[1][1].rightSign = Sign::Less;
             },
             1, 1, HintRule::RowCompare, "2:A2 -12"},
            {"two numbers that break their sign fire without entries",
             [](Game& g) {
                 // 3 < 2 is broken, but neither cell has options to take away. The rule is still
                 // returned, so a caller can't take an empty list to mean that nothing was found.
                 setRow(g, 1, {"#3", "#2", "145", "145", "145"});
                 g.puzzle.cells[1][1].rightSign = Sign::Less;
             },
             1, 1, HintRule::RowCompare, ""},
            {"two numbers that keep their sign find nothing",
             [](Game& g) {
                 setRow(g, 1, {"#2", "#3", "145", "145", "145"});
                 g.puzzle.cells[1][1].rightSign = Sign::Less;
             },
             1, 1, HintRule::None, ""},
            {"a cell without options rules out its whole partner",
             [](Game& g) {
                 // The cell without options is listed with no numbers, while its partner loses all
                 // three.
                 setRow(g, 1, {"", "134", "12345", "12345", "12345"});
                 g.puzzle.cells[1][1].rightSign = Sign::Greater;
             },
             1, 1, HintRule::RowCompare, "1:A1 2:A2 -134"},
            {"sign to the cell below",
             [](Game& g) {
                 // A1 is the larger side here: it must be above 2, so 1 goes, and B1 must be below
                 // 4, so 4 goes.
                 setCell(g, 1, 1, "134");
                 setCell(g, 1, 2, "24");
                 g.puzzle.cells[1][1].belowSign = Sign::Greater;
             },
             1, 1, HintRule::ColumnCompare, "1:A1 -1 2:B1 -4"},
            {"the right neighbour comes before the cell below",
             [](Game& g) {
                 // Only the row pair may be reported, since one call returns one rule. No number
                 // of A1 is below one of A2, so both cells lose all their options.
                 setCell(g, 1, 1, "45");
                 setCell(g, 2, 1, "12");
                 g.puzzle.cells[1][1].rightSign = Sign::Less;
                 g.puzzle.cells[1][1].belowSign = Sign::Less;
             },
             1, 1, HintRule::RowCompare, "1:A1 -45 2:A2 -12"},
            {"a right sign with nothing to rule out lets the cell below speak",
             [](Game& g) {
                 // 12 < 345 rules nothing out, so the search moves on to the sign below. There A1
                 // must be above 1, while B1 loses nothing and is listed without numbers.
                 setCell(g, 1, 1, "12");
                 setCell(g, 2, 1, "345");
                 setCell(g, 1, 2, "1");
                 g.puzzle.cells[1][1].rightSign = Sign::Less;
                 g.puzzle.cells[1][1].belowSign = Sign::Greater;
             },
             1, 1, HintRule::ColumnCompare, "1:A1 -1 2:B1"},
            {"smaller than both row neighbours",
             [](Game& g) {
                 // The neighbours share a row, so they hold 3 and 5 in some order, and B3 must be
                 // below the 3. The entry gives all numbers that this bound rules out, also 4 and
                 // 5, which B3 does not have as options. The pair B3 < B4 alone would find
                 // nothing, because 1 and 3 are both below 5.
                 setRow(g, 2, {"12345", "35", "13", "35", "12345"});
                 g.puzzle.cells[2][2].rightSign = Sign::Greater;
                 g.puzzle.cells[3][2].rightSign = Sign::Less;
             },
             3, 2, HintRule::RowBetween, "1:B3 -345"},
            {"larger than both row neighbours",
             [](Game& g) {
                 // One neighbour must be the 4, so B3 has to be above it and only 5 is left.
                 setRow(g, 2, {"12345", "24", "35", "24", "12345"});
                 g.puzzle.cells[2][2].rightSign = Sign::Less;
                 g.puzzle.cells[3][2].rightSign = Sign::Greater;
             },
             3, 2, HintRule::RowBetween, "1:B3 -1234"},
            {"larger than both column neighbours",
             [](Game& g) {
                 // The same reasoning down a column: one neighbour is the 3, so C2 must be above
                 // 3.
                 setCell(g, 2, 2, "13");
                 setCell(g, 2, 3, "24");
                 setCell(g, 2, 4, "13");
                 g.puzzle.cells[2][2].belowSign = Sign::Less;
                 g.puzzle.cells[2][3].belowSign = Sign::Greater;
             },
             2, 3, HintRule::ColumnBetween, "1:C2 -123"},
            {"between two neighbours with nothing left to rule out",
             [](Game& g) {
                 // The bound rules out 3, 4 and 5 as before, but none of them is among the options
                 // 1 and 2, so there is nothing to report.
                 setRow(g, 2, {"12345", "35", "12", "35", "12345"});
                 g.puzzle.cells[2][2].rightSign = Sign::Greater;
                 g.puzzle.cells[3][2].rightSign = Sign::Less;
             },
             3, 2, HintRule::None, ""},
            {"signs that do not point the same way around the cell",
             [](Game& g) {
                 // B2 < B3 < B4 gives no common bound for B3. The pair B2 and B3 does clash, but
                 // its sign is stored in B2, so it is found when B2 is asked about and not here.
                 setRow(g, 2, {"12345", "35", "13", "35", "12345"});
                 g.puzzle.cells[2][2].rightSign = Sign::Less;
                 g.puzzle.cells[3][2].rightSign = Sign::Less;
             },
             3, 2, HintRule::None, ""},
            {"between a number and an empty cell",
             [](Game& g) {
                 // B3 may well be 3, with 4 in B2 and the 5 in B4. A bound taken from the options
                 // 3 and 4 alone would wrongly rule that out.
                 setRow(g, 2, {"1234", "34", "13", "#5", "1234"});
                 g.puzzle.cells[2][2].rightSign = Sign::Greater;
                 g.puzzle.cells[3][2].rightSign = Sign::Less;
             },
             3, 2, HintRule::None, ""},
            {"no left neighbour in the first column",
             [](Game& g) {
                 // The array has a column 0, and the cell planted there looks like a larger left
                 // neighbour. If it were read, one of the two neighbours would have to be 3, and 3
                 // would be ruled out for B1.
                 setRow(g, 2, {"13", "35", "12345", "12345", "12345"});
                 g.puzzle.cells[1][2].rightSign = Sign::Less;
                 g.puzzle.cells[0][2] =
                         Cell {1, Origin::Player, setOf("35"), Sign::Greater, Sign::None};
             },
             1, 2, HintRule::None, ""},
            {"no upper neighbour in the first row",
             [](Game& g) {
                 // The same trap in row 0: the planted cell would make A2 smaller than two cells
                 // with 3 and 5, and so rule out 3.
                 setCell(g, 2, 1, "13");
                 setCell(g, 2, 2, "35");
                 g.puzzle.cells[2][1].belowSign = Sign::Less;
                 g.puzzle.cells[2][0] =
                         Cell {1, Origin::Player, setOf("35"), Sign::None, Sign::Greater};
             },
             2, 1, HintRule::None, ""},
            // A file may bring signs on the outer edge, and stale cells lie beyond it.
            {"a sign right of the last column is no sign",
             [](Game& g) {
                 // On a 5 x 5 grid column 6 still exists in the array. If the sign in column 5
                 // were followed, no option of B5 would be below the 1 found there, and the rule
                 // would fire.
                 setRow(g, 2, {"12345", "12345", "12345", "35", "13"});
                 g.puzzle.cells[4][2].rightSign = Sign::Greater;
                 g.puzzle.cells[5][2].rightSign = Sign::Less;
                 g.puzzle.cells[6][2] =
                         Cell {1, Origin::Player, setOf("1"), Sign::None, Sign::None};
             },
             5, 2, HintRule::None, ""},
            {"a sign below the last row is no sign",
             [](Game& g) {
                 // The same trap below the last row: E2 would have to be smaller than the 1
                 // planted in row 6.
                 setCell(g, 2, 4, "35");
                 setCell(g, 2, 5, "13");
                 g.puzzle.cells[2][4].belowSign = Sign::Greater;
                 g.puzzle.cells[2][5].belowSign = Sign::Less;
                 g.puzzle.cells[2][6] =
                         Cell {1, Origin::Player, setOf("1"), Sign::None, Sign::None};
             },
             2, 5, HintRule::None, ""},
    };
    return cases;
}

TEST(CheckCellRules, FindsWhatTheSignsAroundACellRuleOut)
{
    Game g;
    for (const auto& c : cellCases()) {
        SCOPED_TRACE(c.name);
        blankGame(g, 5);
        c.plant(g);
        // The junk goes in after the board is set up and just before the call, so the compared
        // text depends on what this call writes.
        scribble(g.hints.list.entries);
        EXPECT_EQ(checkCellRules(g.puzzle, g.hints.list, static_cast<std::uint8_t>(c.col),
                                 static_cast<std::uint8_t>(c.row)),
                  c.result);
        EXPECT_EQ(hintList(g), c.hints);
    }
}

// The planted options make a wrong read show itself: 1 can't be larger and 9 can't be smaller than
// any partner, so a sign followed off the grid would have to report something. The corner (9, 9)
// is set twice and ends with 9.
TEST(CheckCellRules, EdgeSignsOfAFullSizeGridAreNeverFollowedOutOfIt)
{
    Game g;
    blankGame(g, 9);
    for (int i = 1; i <= 9; ++i) {
        g.puzzle.cells[9][i].rightSign = Sign::Greater;
        g.puzzle.cells[i][9].belowSign = Sign::Less;
        setCell(g, 9, i, "1");
        setCell(g, i, 9, "9");
    }
    for (std::uint8_t i = 1; i <= 9; ++i) {
        EXPECT_EQ(checkCellRules(g.puzzle, g.hints.list, 9, i), HintRule::None);
        EXPECT_EQ(checkCellRules(g.puzzle, g.hints.list, i, 9), HintRule::None);
    }
}

// A1 and A2 share the numbers 1 and 2 between them, so A3 loses both. A plus marks what the chosen
// cells hold and a minus what another cell loses. Cells that lose nothing are listed all the same.
TEST(SubsetRules, NakedPairInARow)
{
    Game g;
    blankGame(g, 5);
    setRow(g, 1, {"12", "12", "123", "34", "45"});
    EXPECT_EQ(rowSubsetRule(g.puzzle, g.hints.list, 1, 2), HintRule::RowSubset);
    EXPECT_EQ(hintList(g), "1:A1 +12 2:A2 +12 3:A3 -12 4:A4 5:A5");
}

TEST(SubsetRules, NakedPairInAColumn)
{
    Game g;
    blankGame(g, 5);
    // The options of the row test from top to bottom, so both directions must give the same
    // numbers, with only the cell names changed.
    const char* column[] = {"12", "12", "123", "34", "45"};
    for (int r = 1; r <= 5; ++r)
        setCell(g, 2, r, column[r - 1]);
    EXPECT_EQ(columnSubsetRule(g.puzzle, g.hints.list, 2, 2), HintRule::ColumnSubset);
    EXPECT_EQ(hintList(g), "1:A2 +12 2:B2 +12 3:C2 -12 4:D2 5:E2");
}

// A subset rule looks for k cells with exactly k numbers between them, and reports only if another
// cell of the line can lose one of those numbers.
TEST(SubsetRules, WhatEachRowFindsForEachSize)
{
    Game g;
    struct Case
    {
        const char* name;
        // The list does not own its strings: they live as long as the array of cases below. A Case
        // copied out of this test would be left pointing at nothing.
        std::initializer_list<std::string> row;
        int k;
        HintRule result;
        const char* hints;
    };
    // In "the single place of a number" four cells share 1 to 4, so A5 loses its 4 and is the only
    // place for 5. In "the first selection in order wins" cells 2 and 4 come before cells 3 and 5,
    // so only 3 and 4 are taken from A1. In "fewer numbers than cells" the two cells have one
    // number between them, and a size of 1 does not match k = 2.
    const Case cases[] = {
            {"a single option",
             {"1245", "3", "12345", "12345", "12345"},
             1,
             HintRule::RowSubset,
             "1:A1 2:A2 +3 3:A3 -3 4:A4 -3 5:A5 -3"},
            {"a placed number counts like a single option",
             {"#3", "3", "1245", "1245", "1245"},
             1,
             HintRule::RowSubset,
             "1:A1 2:A2 -3 3:A3 4:A4 5:A5"},
            {"the single place of a number",
             {"1234", "1234", "1234", "1234", "45"},
             4,
             HintRule::RowSubset,
             "1:A1 +1234 2:A2 +1234 3:A3 +1234 4:A4 +1234 5:A5 -4"},
            {"the first selection in order wins",
             {"12345", "34", "12", "34", "12"},
             2,
             HintRule::RowSubset,
             "1:A1 -34 2:A2 +34 3:A3 4:A4 +34 5:A5"},
            {"fewer numbers than cells", {"1", "1", "345", "345", "345"}, 2, HintRule::None, ""},
            {"a pair whose numbers are nowhere else",
             {"12", "12", "345", "345", "345"},
             2,
             HintRule::None,
             ""},
            {"a triple whose numbers are nowhere else",
             {"12", "12", "345", "345", "345"},
             3,
             HintRule::None,
             ""},
            {"a triple",
             {"12", "12", "123", "34", "45"},
             3,
             HintRule::RowSubset,
             "1:A1 +12 2:A2 +12 3:A3 +123 4:A4 -3 5:A5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        blankGame(g, 5);
        setRow(g, 1, c.row);
        scribble(g.hints.list.entries);
        EXPECT_EQ(rowSubsetRule(g.puzzle, g.hints.list, 1, static_cast<std::uint8_t>(c.k)),
                  c.result);
        EXPECT_EQ(hintList(g), c.hints);
    }
}

// The size is not set here, so the test counts on a new Game having five positions.
TEST(Combinations, PairsOfFivePositionsInLexicographicOrder)
{
    Game g;
    std::vector<std::string> seen;
    firstCombination(g.puzzle, g.hints.list, 2);
    // The first combination is already in place before the loop, so it is recorded before the
    // first step forward.
    do
        seen.push_back(digits(g.hints.list.combination));
    while (nextCombination(g.puzzle, g.hints.list, 2));
    EXPECT_EQ(seen,
              (std::vector<std::string> {"12", "13", "14", "15", "23", "24", "25", "34", "35",
                                         "45"}));
    EXPECT_EQ(digits(g.hints.list.combination), "45"); // the last one stays after the final false
}

// The right count, the right length, the upper limit and a strictly rising order together leave
// room for neither a gap nor a repeat.
TEST(Combinations, EverySubsetOnceInIncreasingOrderForEverySize)
{
    Game g;
    for (int n = MinGameSize; n <= MaxGameSize; ++n) {
        g.puzzle.size = static_cast<std::uint8_t>(n);
        // k stops below n, since a selection of all cells would leave no other cell to lose a
        // number.
        for (int k = 1; k < n; ++k) {
            SCOPED_TRACE("size " + std::to_string(n) + ", k " + std::to_string(k));
            std::vector<std::string> seen;
            firstCombination(g.puzzle, g.hints.list, static_cast<std::uint8_t>(k));
            do
                seen.push_back(digits(g.hints.list.combination));
            while (nextCombination(g.puzzle, g.hints.list, static_cast<std::uint8_t>(k)));
            long expected = 1; // n choose k
            // Multiplying before dividing keeps each step a whole number. For n = 5 and k = 2 it
            // goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
            for (int i = 1; i <= k; ++i)
                expected = expected * (n - k + i) / i;
            ASSERT_EQ(static_cast<long>(seen.size()), expected);
            for (std::size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(static_cast<int>(seen[i].size()), k);
                EXPECT_LE(seen[i].back(), '0' + n);
                if (i > 0) {
                    // Each position is one character and both strings have length k, so comparing
                    // the text compares the combinations in their order.
                    EXPECT_LT(seen[i - 1], seen[i]);
                }
            }
        }
    }
}

} // namespace
