// The hint pass: its two strokes, the order in which it asks the rules, its messages and count.

#include "hint_test_board.h"
#include "test_boards.h"

#include "model/checks.h"
#include "model/hint_pass.h"
#include "model/rules.h"
#include "model/game.h"
#include "puzzle_text.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace hinttest;

const std::string Request = ".....press HINT or ENTER to eliminate red options";

class HintPass : public ::testing::Test
{
protected:
    HintPass() { g.view = &view; }

    TGame g;
    RecordingView view {g};

    // The pass runs in mode play with the options shown and checked.
    void Enter(const char* text)
    {
        g = TGame {};
        g.view = &view;
        EnterPuzzle(g, Puzzle(text));
        ReadyToPlay();
    }

    void ReadyToPlay()
    {
        g.gamemode = gmPlay;
        g.showoptions = true;
        g.optionsok = true;
        view.Clear();
    }
};

TEST(SubsetSizes, SmallestAndLargestInTurn)
{
    TGame g;
    const std::vector<std::vector<int>> orders = {
            {1, 3, 2},          {1, 4, 2, 3},          {1, 5, 2, 4, 3},
            {1, 6, 2, 5, 3, 4}, {1, 7, 2, 6, 3, 5, 4}, {1, 8, 2, 7, 3, 6, 4, 5},
    };
    for (const auto& order : orders) {
        g.gamesize = static_cast<std::uint8_t>(order.size() + 1);
        std::vector<int> sizes;
        for (std::uint8_t i = 0; i + 1 < g.gamesize; ++i)
            sizes.push_back(SubsetSize(g.gamesize, i));
        EXPECT_EQ(sizes, order) << "size " << int(g.gamesize);
    }
}

TEST_F(HintPass, FirstStrokeShowsASignFindingSecondDeletesItsRedOptionsThirdSearchesAgain)
{
    Enter(HintPuzzle);
    const std::string before = OptionGrid(g);

    ProcessHints(g);
    EXPECT_EQ(g.hintstate, 1);
    EXPECT_EQ(view.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(view.Count("PaintHintMarks"), 1);
    EXPECT_EQ(HintList(g), "1:A1 -4 2:A2 -1");
    EXPECT_EQ(g.hintcount, 1);
    EXPECT_EQ(OptionGrid(g), before);

    view.Clear();
    ProcessHints(g);
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(view.messages, std::vector<std::string> {"options deleted"});
    EXPECT_EQ(OptionGrid(g),
              "123 234 1234 1234\n"
              "1234 1234 1234 1234\n"
              "1234 1234 1234 1234\n"
              "1234 1234 1234 1234\n");
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"ClearCellInner 1 1", "PaintOptions 1 1",
                                         "ClearCellInner 2 1", "PaintOptions 2 1",
                                         "ShowMessage options deleted"}));
    EXPECT_EQ(g.hintcount, 1);

    view.Clear();
    ProcessHints(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"no hints"});
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(g.hintcount, 1);
    EXPECT_EQ(view.Count("PaintHintMarks"), 0);
}

TEST_F(HintPass, SecondStrokeOfASubsetDeletesExactlyTheRedOptions)
{
    Enter(R"(
4
1230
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
    ProcessHints(g);
    EXPECT_EQ(g.hintstate, 6);
    EXPECT_EQ(view.message, "column 4: A4 single option cell (4)" + Request);
    EXPECT_EQ(HintList(g), "1:A4 +4 2:B4 -4 3:C4 -4 4:D4 -4");

    view.Clear();
    ProcessHints(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"hints processed"});
    EXPECT_EQ(OptionGrid(g),
              "#1 #2 #3 4\n"
              "234 134 124 123\n"
              "234 134 124 123\n"
              "234 134 124 123\n");
    EXPECT_EQ(view.Count("PaintOptions"), 4); // the lime cell is drawn again too
}

struct ScanCase
{
    const char* name;
    std::function<void(TGame&)> plant; // on a blank 5 x 5 game
    int hintstate;
    const char* message; // before the request text
};

void PairInColumn2(TGame& g) { SetCell(g, 2, 1, "12"), SetCell(g, 2, 2, "12"); }
void PairInColumn1(TGame& g) { SetCell(g, 1, 3, "12"), SetCell(g, 1, 4, "12"); }
void PairInColumn3(TGame& g) { SetCell(g, 3, 1, "45"), SetCell(g, 3, 2, "45"); }
void PairInColumn5(TGame& g) { SetCell(g, 5, 4, "45"), SetCell(g, 5, 5, "45"); }
void PairInRowE(TGame& g) { SetCell(g, 3, 5, "34"), SetCell(g, 4, 5, "34"); }
void TripleInRowA(TGame& g)
{
    SetCell(g, 1, 1, "123"), SetCell(g, 2, 1, "123"), SetCell(g, 3, 1, "123");
}
void SingleOptionA3(TGame& g) { SetCell(g, 3, 1, "2"); }
void OnlyPlaceInColumn5(TGame& g)
{
    for (int r = 1; r <= 4; ++r)
        SetCell(g, 5, r, "1234");
}

// Each case plants findings of different kinds; the one the pass must show first wins.
const std::vector<ScanCase>& ScanCases()
{
    static const std::vector<ScanCase> cases = {
            {"a sign in the last row before a single option in the first",
             [](TGame& g) { SingleOptionA3(g), g.game[1][5].hsign = sgGreater; }, 1,
             "E1 (< , >) row compare"},
            {"cells in row order",
             [](TGame& g) { g.game[1][2].hsign = sgLess, g.game[4][1].hsign = sgLess; }, 1,
             "A4 (< , >) row compare"},
            {"sign to the cell below", [](TGame& g) { g.game[2][2].vsign = sgLess; }, 2,
             "B2 (< , >) column compare"},
            {"smaller than both row neighbours",
             [](TGame& g) {
                 SetRow(g, 2, {"12345", "35", "13", "35", "12345"});
                 g.game[2][2].hsign = sgGreater, g.game[3][2].hsign = sgLess;
             },
             3, "B3 (<> , ><) row compare"},
            {"smaller than both column neighbours",
             [](TGame& g) {
                 SetCell(g, 2, 2, "35"), SetCell(g, 2, 3, "13"), SetCell(g, 2, 4, "35");
                 g.game[2][2].vsign = sgGreater, g.game[2][3].vsign = sgLess;
             },
             4, "C2 (<> , ><) column compare"},
            {"size 1 before size 4", [](TGame& g) { SingleOptionA3(g), OnlyPlaceInColumn5(g); }, 5,
             "row A: A3 single option cell (2)"},
            {"size 4 before size 2", [](TGame& g) { OnlyPlaceInColumn5(g), PairInColumn1(g); }, 6,
             "column 5: E5 single cell for option (5)"},
            {"rows before columns", [](TGame& g) { PairInColumn1(g), PairInRowE(g); }, 5,
             "row E: full option cells"},
            {"column 1 before column 2", [](TGame& g) { PairInColumn2(g), PairInColumn1(g); }, 6,
             "column 1: full option cells"},
            {"column 2 before column 3", [](TGame& g) { PairInColumn2(g), PairInColumn3(g); }, 6,
             "column 2: full option cells"},
            {"size 2 in a column before size 3 in a row",
             [](TGame& g) { TripleInRowA(g), PairInColumn5(g); }, 6, "column 5: full option cells"},
            {"size 3", [](TGame& g) { TripleInRowA(g); }, 5, "row A: full option cells"},
    };
    return cases;
}

TEST_F(HintPass, ShowsTheFirstFindingInScanOrder)
{
    for (const auto& c : ScanCases()) {
        SCOPED_TRACE(c.name);
        BlankGame(g, 5);
        c.plant(g);
        ReadyToPlay();
        ProcessHints(g);
        EXPECT_EQ(g.hintstate, c.hintstate);
        EXPECT_EQ(view.message, c.message + Request);
        EXPECT_EQ(view.Count("PaintHintMarks"), 1);
    }
}

TEST_F(HintPass, NoFindingSaysSoAndCountsNothing)
{
    BlankGame(g, 6);
    ReadyToPlay();
    ProcessHints(g);
    EXPECT_EQ(view.calls, std::vector<std::string> {"ShowMessage no hints"});
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(g.hintcount, 0);
}

TEST_F(HintPass, BrokenSignBetweenTwoNumbersIsShownButDeletesNothing)
{
    Enter(R"(
4
3200
0000
0000
0000
<..
...
...
...
....
....
....
)");
    const std::string before = OptionGrid(g);
    ProcessHints(g);
    EXPECT_EQ(view.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(HintList(g), "");

    view.Clear();
    ProcessHints(g);
    EXPECT_EQ(view.calls, std::vector<std::string> {"ShowMessage options deleted"});
    EXPECT_EQ(OptionGrid(g), before);

    ProcessHints(g);
    EXPECT_EQ(view.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(g.hintcount, 2);
}

TEST_F(HintPass, TheCountStopsAt255)
{
    const std::pair<int, int> counts[] = {{0, 1}, {254, 255}, {255, 255}};
    for (const auto& [from, to] : counts) {
        Enter(HintPuzzle);
        g.hintcount = static_cast<std::uint8_t>(from);
        ProcessHints(g);
        EXPECT_EQ(g.hintcount, to) << "from " << from;
    }
}

TEST_F(HintPass, DoesNothingAfterAFailedCheck)
{
    Enter(HintPuzzle);
    g.optionsok = false;
    ProcessHints(g);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(g.hintstate, 0);

    g.optionsok = true;
    ProcessHints(g); // a finding pending
    const std::string before = OptionGrid(g);
    g.optionsok = false;
    view.Clear();
    ProcessHints(g);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(g.hintstate, 1);
    EXPECT_EQ(OptionGrid(g), before);
}

TEST_F(HintPass, AsksForTheOptionsWhileTheyAreHidden)
{
    Enter(HintPuzzle);
    ProcessHints(g);
    const std::string before = OptionGrid(g);
    g.showoptions = false;
    view.Clear();
    ProcessHints(g);
    EXPECT_EQ(view.calls, std::vector<std::string> {"ShowMessage select SHOW options"});
    EXPECT_EQ(g.hintstate, 1);
    EXPECT_EQ(OptionGrid(g), before);
}

// Enter reaches the pass without a check of its own: the contradiction that the last move
// reported must stay, not give way to the request for the options.
TEST_F(HintPass, AContradictionStaysOnTheMessageLineWhileTheOptionsAreHidden)
{
    Enter(HintPuzzle);
    SetCell(g, 3, 2, "");
    g.showoptions = false;
    CheckOptions(g);
    ASSERT_EQ(view.message, "options missing in cell B3");
    view.Clear();
    ProcessHints(g);
    EXPECT_TRUE(view.calls.empty());
    HintButtonDown(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"options missing in cell B3"});
    EXPECT_EQ(g.hintstate, 0);
}

// A cell smaller than both its neighbours in its row (rule 3) or its column (rule 4).
TEST_F(HintPass, SecondStrokeOfABetweenFindingSaysOptionsDeleted)
{
    const struct
    {
        bool inColumn;
        std::uint8_t rule;
        std::string finding;
    } cases[] = {{false, 3, "B3 (<> , ><) row compare"}, {true, 4, "C2 (<> , ><) column compare"}};
    for (const auto& [inColumn, rule, finding] : cases) {
        BlankGame(g, 5);
        // Along the line: the neighbour before (2, 2), the cell (3, 2), the neighbour after.
        const auto at = [&](int along, int across) -> TCell& {
            return inColumn ? g.game[across][along] : g.game[along][across];
        };
        const auto set = [&](int along, const std::string& options) {
            SetCell(g, inColumn ? 2 : along, inColumn ? along : 2, options);
        };
        set(2, "35");
        set(3, "13");
        set(4, "35");
        (inColumn ? at(2, 2).vsign : at(2, 2).hsign) = sgGreater;
        (inColumn ? at(3, 2).vsign : at(3, 2).hsign) = sgLess;
        ReadyToPlay();

        ProcessHints(g);
        ASSERT_EQ(g.hintstate, rule);
        ASSERT_EQ(view.message, finding + Request);
        view.Clear();
        ProcessHints(g);
        EXPECT_EQ(view.messages, std::vector<std::string> {"options deleted"}) << finding;
        EXPECT_EQ(at(3, 2).options, Set("1")) << finding;
        EXPECT_EQ(g.hintstate, 0);
    }
}

TEST_F(HintPass, CheckAfterTheSecondStrokeReportsWhatTheDeletionLeft)
{
    BlankGame(g, 5);
    SetCell(g, 1, 1, "45");
    SetCell(g, 2, 1, "123");
    g.game[1][1].hsign = sgLess; // A1 can be no number at all
    ReadyToPlay();
    ProcessHints(g);
    ASSERT_EQ(view.message, "A1 (< , >) row compare" + Request);
    view.Clear();
    ProcessHints(g);
    EXPECT_EQ(view.messages,
              (std::vector<std::string> {"options deleted", "options missing in cell A1"}));
    EXPECT_FALSE(g.optionsok);
}

TEST_F(HintPass, HintButtonChecksTheOptionsFirst)
{
    Enter(HintPuzzle);
    g.optionsok = false; // from an earlier check that the grid no longer deserves
    HintButtonDown(g);
    EXPECT_TRUE(g.optionsok);
    EXPECT_EQ(view.message, "A1 (< , >) row compare" + Request);

    Enter(HintPuzzle);
    SetCell(g, 3, 2, "");
    HintButtonDown(g);
    EXPECT_EQ(view.messages, std::vector<std::string> {"options missing in cell B3"});
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(g.hintcount, 0);
}

TEST_F(HintPass, EscapeDropsThePendingFindingInPlayOnly)
{
    Enter(HintPuzzle);
    const std::string before = OptionGrid(g);
    ProcessHints(g);
    view.Clear();
    DropPendingHint(g);
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(view.calls, (std::vector<std::string> {"PaintCells", "ShowMessage "}));
    EXPECT_EQ(view.message, "");

    view.Clear();
    DropPendingHint(g); // nothing pending any more
    EXPECT_TRUE(view.calls.empty());

    ProcessHints(g); // the same finding again, nothing deleted
    EXPECT_EQ(view.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(OptionGrid(g), before);

    g.gamemode = gmNew;
    view.Clear();
    DropPendingHint(g);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(g.hintstate, 1);
}

TEST_F(HintPass, ApplyHintsNeedsAPendingFinding)
{
    Enter(HintPuzzle);
    ProcessHints(g);
    g.hintstate = 0;
    const std::string before = OptionGrid(g);
    ApplyHints(g);
    EXPECT_EQ(OptionGrid(g), before);
    EXPECT_TRUE(view.Count("ClearCellInner") == 0 && view.Count("PaintOptions") == 0);
}

TEST_F(HintPass, SingleTexts)
{
    BlankGame(g, 5);
    SetRow(g, 1, {"1234", "1234", "1234", "1234", "45"});
    ASSERT_EQ(RowSubsetRule(g, g, 1, 4), 5);
    EXPECT_EQ(SingleCellText(g), "A5 single cell for option (5)");
    SetCell(g, 5, 1, "4"); // the left-out cell keeps nothing
    ASSERT_EQ(RowSubsetRule(g, g, 1, 4), 5);
    EXPECT_EQ(SingleCellText(g), "A5 single cell for option (0)");

    // A placed number that other cells of its line still hold as an option.
    SetRow(g, 2, {"#3", "3", "1245", "1245", "1245"});
    ASSERT_EQ(RowSubsetRule(g, g, 2, 1), 5);
    EXPECT_EQ(SingleOptionText(g), "numbers and options of this line disagree");
    SetRow(g, 3, {"1234", "1234", "1234", "1234", "#4"});
    ASSERT_EQ(RowSubsetRule(g, g, 3, 4), 5);
    EXPECT_EQ(SingleCellText(g), "numbers and options of this line disagree");
}

} // namespace
