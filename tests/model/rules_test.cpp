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

void Scribble(THint (&list)[MaxGameSize + 1])
{
    for (auto& hint : list)
        hint = THint {7, 7, 0x3FE, 0x3FE};
}

TEST(SecondExtremes, NumbersBeyondTheSecondLargestAndSecondSmallest)
{
    TGame g;
    g.gamesize = 9;
    g.fullmask = Set("123456789");
    struct Case
    {
        const char* u;
        const char* belowSecondMax;
        const char* aboveSecondMin;
    };
    const Case cases[] = {
            {"37", "12", "89"},    {"246", "123", "56789"}, {"12", "", "3456789"},
            {"89", "1234567", ""}, {"5", "", ""},           {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(Digits(BelowSecondMax(g, Set(c.u))), c.belowSecondMax);
        EXPECT_EQ(Digits(AboveSecondMin(g, Set(c.u))), c.aboveSecondMin);
    }
}

TEST(ComparePair, LeavesTheMembersTheSignRulesOut)
{
    TGame g;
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
        TMask s = Set(c.smaller);
        TMask l = Set(c.larger);
        EXPECT_EQ(ComparePair(g, s, l), c.found);
        EXPECT_EQ(Digits(s), c.smallerOut);
        EXPECT_EQ(Digits(l), c.largerOut);
    }
}

struct CellCase
{
    const char* name;
    std::function<void(TGame&)> plant; // on a blank 5 x 5 game
    int col;
    int row;
    int result;
    const char* hints; // HintList(g) afterwards
};

// The neighbourhoods the cell rules know, with what each finds for the cell at (col, row).
const std::vector<CellCase>& CellCases()
{
    static const std::vector<CellCase> cases = {
            {"sign to the right between two empty cells",
             [](TGame& g) {
                 SetRow(g, 1, {"12345", "245", "13", "12345", "12345"});
                 g.game[2][1].hsign = sgLess;
             },
             2, 1, 1, "1:A2 -45 2:A3 -1"},
            {"a number next to an empty cell gets no entry",
             [](TGame& g) {
                 SetRow(g, 1, {"#3", "124", "1245", "1245", "1245"});
                 g.game[1][1].hsign = sgLess;
             },
             1, 1, 1, "2:A2 -12"},
            {"two numbers that break their sign fire without entries",
             [](TGame& g) {
                 SetRow(g, 1, {"#3", "#2", "145", "145", "145"});
                 g.game[1][1].hsign = sgLess;
             },
             1, 1, 1, ""},
            {"two numbers that keep their sign find nothing",
             [](TGame& g) {
                 SetRow(g, 1, {"#2", "#3", "145", "145", "145"});
                 g.game[1][1].hsign = sgLess;
             },
             1, 1, 0, ""},
            {"a cell without options rules out its whole partner",
             [](TGame& g) {
                 SetRow(g, 1, {"", "134", "12345", "12345", "12345"});
                 g.game[1][1].hsign = sgGreater;
             },
             1, 1, 1, "1:A1 2:A2 -134"},
            {"sign to the cell below",
             [](TGame& g) {
                 SetCell(g, 1, 1, "134");
                 SetCell(g, 1, 2, "24");
                 g.game[1][1].vsign = sgGreater;
             },
             1, 1, 2, "1:A1 -1 2:B1 -4"},
            {"the right neighbour comes before the cell below",
             [](TGame& g) {
                 SetCell(g, 1, 1, "45");
                 SetCell(g, 2, 1, "12");
                 g.game[1][1].hsign = sgLess;
                 g.game[1][1].vsign = sgLess;
             },
             1, 1, 1, "1:A1 -45 2:A2 -12"},
            {"a right sign with nothing to rule out lets the cell below speak",
             [](TGame& g) {
                 SetCell(g, 1, 1, "12");
                 SetCell(g, 2, 1, "345");
                 SetCell(g, 1, 2, "1");
                 g.game[1][1].hsign = sgLess;
                 g.game[1][1].vsign = sgGreater;
             },
             1, 1, 2, "1:A1 -1 2:B1"},
            {"smaller than both row neighbours",
             [](TGame& g) {
                 SetRow(g, 2, {"12345", "35", "13", "35", "12345"});
                 g.game[2][2].hsign = sgGreater;
                 g.game[3][2].hsign = sgLess;
             },
             3, 2, 3, "1:B3 -345"},
            {"larger than both row neighbours",
             [](TGame& g) {
                 SetRow(g, 2, {"12345", "24", "35", "24", "12345"});
                 g.game[2][2].hsign = sgLess;
                 g.game[3][2].hsign = sgGreater;
             },
             3, 2, 3, "1:B3 -1234"},
            {"larger than both column neighbours",
             [](TGame& g) {
                 SetCell(g, 2, 2, "13");
                 SetCell(g, 2, 3, "24");
                 SetCell(g, 2, 4, "13");
                 g.game[2][2].vsign = sgLess;
                 g.game[2][3].vsign = sgGreater;
             },
             2, 3, 4, "1:C2 -123"},
            {"between two neighbours with nothing left to rule out",
             [](TGame& g) {
                 SetRow(g, 2, {"12345", "35", "12", "35", "12345"});
                 g.game[2][2].hsign = sgGreater;
                 g.game[3][2].hsign = sgLess;
             },
             3, 2, 0, ""},
            {"signs that do not point the same way around the cell",
             [](TGame& g) {
                 SetRow(g, 2, {"12345", "35", "13", "35", "12345"});
                 g.game[2][2].hsign = sgLess;
                 g.game[3][2].hsign = sgLess;
             },
             3, 2, 0, ""},
            {"between a number and an empty cell",
             [](TGame& g) {
                 SetRow(g, 2, {"1234", "34", "13", "#5", "1234"});
                 g.game[2][2].hsign = sgGreater;
                 g.game[3][2].hsign = sgLess;
             },
             3, 2, 0, ""},
            {"no left neighbour in the first column",
             [](TGame& g) {
                 SetRow(g, 2, {"13", "35", "12345", "12345", "12345"});
                 g.game[1][2].hsign = sgLess;
                 g.game[0][2] = TCell {1, ogPlayer, Set("35"), sgGreater, sgNone};
             },
             1, 2, 0, ""},
            {"no upper neighbour in the first row",
             [](TGame& g) {
                 SetCell(g, 2, 1, "13");
                 SetCell(g, 2, 2, "35");
                 g.game[2][1].vsign = sgLess;
                 g.game[2][0] = TCell {1, ogPlayer, Set("35"), sgNone, sgGreater};
             },
             2, 1, 0, ""},
            // A file may bring signs on the outer edge, and stale cells lie beyond it.
            {"a sign right of the last column is no sign",
             [](TGame& g) {
                 SetRow(g, 2, {"12345", "12345", "12345", "35", "13"});
                 g.game[4][2].hsign = sgGreater;
                 g.game[5][2].hsign = sgLess;
                 g.game[6][2] = TCell {1, ogPlayer, Set("1"), sgNone, sgNone};
             },
             5, 2, 0, ""},
            {"a sign below the last row is no sign",
             [](TGame& g) {
                 SetCell(g, 2, 4, "35");
                 SetCell(g, 2, 5, "13");
                 g.game[2][4].vsign = sgGreater;
                 g.game[2][5].vsign = sgLess;
                 g.game[2][6] = TCell {1, ogPlayer, Set("1"), sgNone, sgNone};
             },
             2, 5, 0, ""},
    };
    return cases;
}

TEST(CheckCellRules, FindsWhatTheSignsAroundACellRuleOut)
{
    TGame g;
    for (const auto& c : CellCases()) {
        SCOPED_TRACE(c.name);
        BlankGame(g, 5);
        c.plant(g);
        Scribble(g.hints);
        EXPECT_EQ(CheckCellRules(g, g, static_cast<std::uint8_t>(c.col),
                                 static_cast<std::uint8_t>(c.row)),
                  c.result);
        EXPECT_EQ(HintList(g), c.hints);
    }
}

TEST(CheckCellRules, EdgeSignsOfAFullSizeGridAreNeverFollowedOutOfIt)
{
    TGame g;
    BlankGame(g, 9);
    for (int i = 1; i <= 9; ++i) {
        g.game[9][i].hsign = sgGreater;
        g.game[i][9].vsign = sgLess;
        SetCell(g, 9, i, "1");
        SetCell(g, i, 9, "9");
    }
    for (std::uint8_t i = 1; i <= 9; ++i) {
        EXPECT_EQ(CheckCellRules(g, g, 9, i), 0);
        EXPECT_EQ(CheckCellRules(g, g, i, 9), 0);
    }
}

TEST(SubsetRules, NakedPairInARow)
{
    TGame g;
    BlankGame(g, 5);
    SetRow(g, 1, {"12", "12", "123", "34", "45"});
    EXPECT_EQ(RowSubsetRule(g, g, 1, 2), 5);
    EXPECT_EQ(HintList(g), "1:A1 +12 2:A2 +12 3:A3 -12 4:A4 5:A5");
}

TEST(SubsetRules, NakedPairInAColumn)
{
    TGame g;
    BlankGame(g, 5);
    const char* column[] = {"12", "12", "123", "34", "45"};
    for (int r = 1; r <= 5; ++r)
        SetCell(g, 2, r, column[r - 1]);
    EXPECT_EQ(ColumnSubsetRule(g, g, 2, 2), 6);
    EXPECT_EQ(HintList(g), "1:A2 +12 2:B2 +12 3:C2 -12 4:D2 5:E2");
}

TEST(SubsetRules, WhatEachRowFindsForEachSize)
{
    TGame g;
    struct Case
    {
        const char* name;
        std::initializer_list<std::string> row;
        int k;
        int result;
        const char* hints;
    };
    const Case cases[] = {
            {"a single option",
             {"1245", "3", "12345", "12345", "12345"},
             1,
             5,
             "1:A1 2:A2 +3 3:A3 -3 4:A4 -3 5:A5 -3"},
            {"a placed number counts like a single option",
             {"#3", "3", "1245", "1245", "1245"},
             1,
             5,
             "1:A1 2:A2 -3 3:A3 4:A4 5:A5"},
            {"the single place of a number",
             {"1234", "1234", "1234", "1234", "45"},
             4,
             5,
             "1:A1 +1234 2:A2 +1234 3:A3 +1234 4:A4 +1234 5:A5 -4"},
            {"the first selection in order wins",
             {"12345", "34", "12", "34", "12"},
             2,
             5,
             "1:A1 -34 2:A2 +34 3:A3 4:A4 +34 5:A5"},
            {"fewer numbers than cells", {"1", "1", "345", "345", "345"}, 2, 0, ""},
            {"a pair whose numbers are nowhere else", {"12", "12", "345", "345", "345"}, 2, 0, ""},
            {"a triple whose numbers are nowhere else",
             {"12", "12", "345", "345", "345"},
             3,
             0,
             ""},
            {"a triple",
             {"12", "12", "123", "34", "45"},
             3,
             5,
             "1:A1 +12 2:A2 +12 3:A3 +123 4:A4 -3 5:A5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlankGame(g, 5);
        SetRow(g, 1, c.row);
        Scribble(g.hints);
        EXPECT_EQ(RowSubsetRule(g, g, 1, static_cast<std::uint8_t>(c.k)), c.result);
        EXPECT_EQ(HintList(g), c.hints);
    }
}

TEST(Combinations, PairsOfFivePositionsInLexicographicOrder)
{
    TGame g;
    std::vector<std::string> seen;
    FirstCombination(g, g, 2);
    do
        seen.push_back(Digits(g.combimask));
    while (NextCombination(g, g, 2));
    EXPECT_EQ(seen,
              (std::vector<std::string> {"12", "13", "14", "15", "23", "24", "25", "34", "35",
                                         "45"}));
    EXPECT_EQ(Digits(g.combimask), "45"); // the last one stays after the final false
}

TEST(Combinations, EverySubsetOnceInIncreasingOrderForEverySize)
{
    TGame g;
    for (int n = MinGameSize; n <= MaxGameSize; ++n) {
        g.gamesize = static_cast<std::uint8_t>(n);
        for (int k = 1; k < n; ++k) {
            SCOPED_TRACE("size " + std::to_string(n) + ", k " + std::to_string(k));
            std::vector<std::string> seen;
            FirstCombination(g, g, static_cast<std::uint8_t>(k));
            do
                seen.push_back(Digits(g.combimask));
            while (NextCombination(g, g, static_cast<std::uint8_t>(k)));
            long expected = 1; // n choose k
            for (int i = 1; i <= k; ++i)
                expected = expected * (n - k + i) / i;
            ASSERT_EQ(static_cast<long>(seen.size()), expected);
            for (std::size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(static_cast<int>(seen[i].size()), k);
                EXPECT_LE(seen[i].back(), '0' + n);
                if (i > 0) {
                    EXPECT_LT(seen[i - 1], seen[i]);
                }
            }
        }
    }
}

} // namespace
