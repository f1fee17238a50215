// The hint pass: its two strokes, the order in which it asks the rules, its messages and count.

#include "hint_test_board.h"
#include "model_fixture.h"
#include "test_boards.h"

#include "model/checks.h"
#include "model/hint_pass.h"
#include "model/rules.h"
#include "model/game.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace hinttest;
using modeltest::reportsNothing;

// The tail that the pass appends to the text of a finding, kept in one place so the tests below
// can name just the finding.
const std::string Request = ".....press HINT or ENTER to eliminate red options";

class HintPassTest : public ::testing::Test
{
protected:
    Game g;

    // The pass runs in mode play with the options shown and checked.
    void enter(const char* text)
    {
        // Starting from a new Game lets a test call enter repeatedly without carrying over a
        // pending finding, a count or hidden options.
        g = Game {};
        enterPuzzle(g, puzzleFromText(text));
        readyToPlay();
    }

    // Sets the flags directly instead of running a check, so a test may plant inconsistent options
    // and still reach the rules. Call it after planting; it also empties the record of changes.
    void readyToPlay()
    {
        g.play.mode = GameMode::Play;
        g.play.showOptions = true;
        g.play.optionsOk = true;
        g.takeChanges();
    }
};

// The sizes close in from both ends: an even index i gives i / 2 + 1 and an odd one gives the grid
// size minus (i + 1) / 2. For size 5 the indexes 0 to 3 give 1, 4, 2, 3.
TEST(SubsetSizes, SmallestAndLargestInTurn)
{
    Game g;
    const std::vector<std::vector<int>> orders = {
            {1, 3, 2},          {1, 4, 2, 3},          {1, 5, 2, 4, 3},
            {1, 6, 2, 5, 3, 4}, {1, 7, 2, 6, 3, 5, 4}, {1, 8, 2, 7, 3, 6, 4, 5},
    };
    for (const auto& order : orders) {
        // A line of n cells has subsets of 1 to n - 1 cells, so each expected list is one shorter
        // than the size it belongs to.
        g.puzzle.size = static_cast<std::uint8_t>(order.size() + 1);
        std::vector<int> sizes;
        for (std::uint8_t i = 0; i + 1 < g.puzzle.size; ++i)
            sizes.push_back(subsetSize(g.puzzle.size, i));
        EXPECT_EQ(sizes, order) << "size " << int(g.puzzle.size);
    }
}

TEST_F(HintPassTest, FirstStrokeShowsASignFindingSecondDeletesItsRedOptionsThirdSearchesAgain)
{
    enter(HintPuzzle);
    const std::string before = optionGrid(g);

    processHints(g);
    EXPECT_EQ(g.hints.pending, HintRule::RowCompare);
    EXPECT_EQ(g.changes.message, "A1 (< , >) row compare" + Request);
    // Each entry names a cell and the options to delete: the smaller A1 cannot be 4 and the larger
    // A2 cannot be 1.
    EXPECT_EQ(hintList(g), "1:A1 -4 2:A2 -1");
    EXPECT_EQ(g.hints.count, 1);
    // The first stroke only shows the finding. The options change with the second one.
    EXPECT_EQ(optionGrid(g), before);

    g.takeChanges();
    processHints(g);
    EXPECT_EQ(g.hints.pending, HintRule::None);
    EXPECT_EQ(g.changes.message, "options deleted");
    EXPECT_EQ(optionGrid(g),
              "123 234 1234 1234\n"
              "1234 1234 1234 1234\n"
              "1234 1234 1234 1234\n"
              "1234 1234 1234 1234\n");
    // The count went up when the finding was shown, so deleting its options must not raise it
    // again.
    EXPECT_EQ(g.hints.count, 1);

    g.takeChanges();
    processHints(g);
    // With A1 down to 1, 2, 3 and A2 to 2, 3, 4, every option has a partner that satisfies the
    // sign, so the comparison has nothing left to find.
    EXPECT_EQ(g.changes.message, "no hints");
    EXPECT_EQ(g.hints.pending, HintRule::None);
    EXPECT_EQ(g.hints.count, 1);
}

TEST_F(HintPassTest, SecondStrokeOfASubsetDeletesExactlyTheRedOptions)
{
    enter(R"(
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
    processHints(g);
    // A4 is a single option in row A too, but the other cells of that row are filled and have
    // nothing to lose. The pass therefore goes on to column 4, where three cells still hold the 4.
    EXPECT_EQ(g.hints.pending, HintRule::ColumnSubset);
    EXPECT_EQ(g.changes.message, "column 4: A4 single option cell (4)" + Request);
    // A plus marks the option that the finding rests on and a minus those to be deleted.
    EXPECT_EQ(hintList(g), "1:A4 +4 2:B4 -4 3:C4 -4 4:D4 -4");

    g.takeChanges();
    processHints(g);
    // A subset finding ends with this text, while the sign rules end with "options deleted".
    EXPECT_EQ(g.changes.message, "hints processed");
    // B4 goes from 1234 to 123. The other columns keep what row A left them, such as 234 under the
    // 1, and A4 keeps its 4.
    EXPECT_EQ(optionGrid(g),
              "#1 #2 #3 4\n"
              "234 134 124 123\n"
              "234 134 124 123\n"
              "234 134 124 123\n");
}

// A board to plant and the finding that must be shown first on it. Most cases plant two findings,
// so that a wrong scan order changes both rule and message.
struct ScanCase
{
    const char* name;
    std::function<void(Game&)> plant; // on a blank 5 x 5 game
    HintRule rule;
    const char* message; // before the request text
};

// Two cells of a column that share the same two options: no other cell of the column can be 1 or
// 2, which gives a subset of size 2.
void pairInColumn2(Game& g) { setCell(g, 2, 1, "12"), setCell(g, 2, 2, "12"); }
void pairInColumn1(Game& g) { setCell(g, 1, 3, "12"), setCell(g, 1, 4, "12"); }
void pairInColumn3(Game& g) { setCell(g, 3, 1, "45"), setCell(g, 3, 2, "45"); }
void pairInColumn5(Game& g) { setCell(g, 5, 4, "45"), setCell(g, 5, 5, "45"); }
void pairInRowE(Game& g) { setCell(g, 3, 5, "34"), setCell(g, 4, 5, "34"); }
// The same idea with three cells and three options. On a 5 x 5 board size 3 comes last in the
// order 1, 4, 2, 3, so this finding loses to any other size.
void tripleInRowA(Game& g)
{
    setCell(g, 1, 1, "123"), setCell(g, 2, 1, "123"), setCell(g, 3, 1, "123");
}
void singleOptionA3(Game& g) { setCell(g, 3, 1, "2"); }
// Four cells that hold just 1 to 4 use up those numbers, so the 5 has to go to E5. The rule sees
// this as a subset of size 4, not as a single option.
void onlyPlaceInColumn5(Game& g)
{
    for (int r = 1; r <= 4; ++r)
        setCell(g, 5, r, "1234");
}

// Each case plants findings of different kinds; the one the pass must show first wins.
const std::vector<ScanCase>& scanCases()
{
    static const std::vector<ScanCase> cases = {
            {"a sign in the last row before a single option in the first",
             [](Game& g) { singleOptionA3(g), g.puzzle.cells[1][5].rightSign = Sign::Greater; },
             HintRule::RowCompare, "E1 (< , >) row compare"},
            {"cells in row order",
             [](Game& g) {
                 // The sign in row B stands in column 1 and the one in row A in column 4. A scan
                 // going down the columns would meet B1 first, so A4 shows that the rows come
                 // first.
                 g.puzzle.cells[1][2].rightSign = Sign::Less,
                 g.puzzle.cells[4][1].rightSign = Sign::Less;
             },
             HintRule::RowCompare, "A4 (< , >) row compare"},
            {"sign to the cell below", [](Game& g) { g.puzzle.cells[2][2].belowSign = Sign::Less; },
             HintRule::ColumnCompare, "B2 (< , >) column compare"},
            {"smaller than both row neighbours",
             [](Game& g) {
                 // Each sign alone is satisfied here, as 3 is below 5. But B2 and B4 would both
                 // have to be 5 if B3 were 3, and one row cannot hold two fives, so B3 loses its
                 // 3.
                 setRow(g, 2, {"12345", "35", "13", "35", "12345"});
                 g.puzzle.cells[2][2].rightSign = Sign::Greater,
                 g.puzzle.cells[3][2].rightSign = Sign::Less;
             },
             HintRule::RowBetween, "B3 (<> , ><) row compare"},
            {"smaller than both column neighbours",
             [](Game& g) {
                 // The same numbers turned into column 2, with C2 as the small cell between B2 and
                 // D2.
                 setCell(g, 2, 2, "35"), setCell(g, 2, 3, "13"), setCell(g, 2, 4, "35");
                 g.puzzle.cells[2][2].belowSign = Sign::Greater,
                 g.puzzle.cells[2][3].belowSign = Sign::Less;
             },
             HintRule::ColumnBetween, "C2 (<> , ><) column compare"},
            {"size 1 before size 4", [](Game& g) { singleOptionA3(g), onlyPlaceInColumn5(g); },
             HintRule::RowSubset, "row A: A3 single option cell (2)"},
            {"size 4 before size 2", [](Game& g) { onlyPlaceInColumn5(g), pairInColumn1(g); },
             HintRule::ColumnSubset, "column 5: E5 single cell for option (5)"},
            {"rows before columns", [](Game& g) { pairInColumn1(g), pairInRowE(g); },
             HintRule::RowSubset, "row E: full option cells"},
            {"column 1 before column 2", [](Game& g) { pairInColumn2(g), pairInColumn1(g); },
             HintRule::ColumnSubset, "column 1: full option cells"},
            {"column 2 before column 3", [](Game& g) { pairInColumn2(g), pairInColumn3(g); },
             HintRule::ColumnSubset, "column 2: full option cells"},
            {"size 2 in a column before size 3 in a row",
             [](Game& g) { tripleInRowA(g), pairInColumn5(g); }, HintRule::ColumnSubset,
             "column 5: full option cells"},
            {"size 3", [](Game& g) { tripleInRowA(g); }, HintRule::RowSubset,
             "row A: full option cells"},
    };
    return cases;
}

TEST_F(HintPassTest, ShowsTheFirstFindingInScanOrder)
{
    for (const auto& c : scanCases()) {
        SCOPED_TRACE(c.name);
        // Each case needs a board without a pending finding, or processHints would take the call
        // as the second stroke of the previous case.
        blankGame(g, 5);
        c.plant(g);
        // Comes after planting, so that changes reported while setting up cannot pass for the
        // message of the stroke.
        readyToPlay();
        processHints(g);
        EXPECT_EQ(g.hints.pending, c.rule);
        EXPECT_EQ(g.changes.message, c.message + Request);
    }
}

TEST_F(HintPassTest, NoFindingSaysSoAndCountsNothing)
{
    // Without signs and with every option in every cell, no group of cells is tied to fewer
    // numbers than it has cells, so no rule applies.
    blankGame(g, 6);
    readyToPlay();
    processHints(g);
    EXPECT_EQ(g.changes.message, "no hints");
    EXPECT_EQ(g.hints.pending, HintRule::None);
    EXPECT_EQ(g.hints.count, 0);
}

// A1 holds 3 and A2 holds 2, against the sign <. Filled cells have no options to mark, so the
// finding comes with an empty list.
TEST_F(HintPassTest, BrokenSignBetweenTwoNumbersIsShownButDeletesNothing)
{
    enter(R"(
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
    const std::string before = optionGrid(g);
    processHints(g);
    EXPECT_EQ(g.changes.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(hintList(g), "");

    g.takeChanges();
    processHints(g);
    EXPECT_EQ(g.changes.message, "options deleted");
    EXPECT_EQ(optionGrid(g), before);

    // Since nothing was deleted, the next search meets the same broken sign again and counts it a
    // second time.
    processHints(g);
    EXPECT_EQ(g.changes.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(g.hints.count, 2);
}

TEST_F(HintPassTest, TheCountStopsAt255)
{
    // The count is a single byte. One more after 255 would wrap to 0, so it has to stay where it
    // is.
    const std::pair<int, int> counts[] = {{0, 1}, {254, 255}, {255, 255}};
    for (const auto& [from, to] : counts) {
        enter(HintPuzzle);
        g.hints.count = static_cast<std::uint8_t>(from);
        processHints(g);
        EXPECT_EQ(g.hints.count, to) << "from " << from;
    }
}

// The failed check blocks both strokes: first with nothing pending, where no search may start,
// then with a finding pending, where nothing may be deleted and the finding must stay.
TEST_F(HintPassTest, DoesNothingAfterAFailedCheck)
{
    enter(HintPuzzle);
    g.play.optionsOk = false;
    processHints(g);
    EXPECT_TRUE(reportsNothing(g.changes));
    EXPECT_EQ(g.hints.pending, HintRule::None);

    g.play.optionsOk = true;
    processHints(g); // a finding pending
    const std::string before = optionGrid(g);
    g.play.optionsOk = false;
    g.takeChanges();
    processHints(g);
    EXPECT_TRUE(reportsNothing(g.changes));
    EXPECT_EQ(g.hints.pending, HintRule::RowCompare);
    EXPECT_EQ(optionGrid(g), before);
}

TEST_F(HintPassTest, AsksForTheOptionsWhileTheyAreHidden)
{
    enter(HintPuzzle);
    processHints(g);
    const std::string before = optionGrid(g);
    g.play.showOptions = false;
    g.takeChanges();
    processHints(g);
    EXPECT_EQ(g.changes.message, "select SHOW options");
    // The finding stays pending, so once the options are shown again the next stroke can still
    // delete them.
    EXPECT_EQ(g.hints.pending, HintRule::RowCompare);
    EXPECT_EQ(optionGrid(g), before);
}

// Enter reaches the pass without a check of its own: the contradiction that the last move
// reported must stay, not give way to the request for the options.
TEST_F(HintPassTest, AContradictionStaysOnTheMessageLineWhileTheOptionsAreHidden)
{
    enter(HintPuzzle);
    // An empty string leaves B3 without options and without a number, which is the contradiction
    // the check reports.
    setCell(g, 3, 2, "");
    g.play.showOptions = false;
    checkOptions(g);
    ASSERT_EQ(g.changes.message, "options missing in cell B3");
    g.takeChanges();
    // The failed check is looked at before the hidden options. In the other order this call would
    // answer with the request to show them.
    processHints(g);
    EXPECT_TRUE(reportsNothing(g.changes));
    // The button runs the check again by itself, so the message returns even though the record was
    // emptied.
    hintButtonDown(g);
    EXPECT_EQ(g.changes.message, "options missing in cell B3");
    EXPECT_EQ(g.hints.pending, HintRule::None);
}

// A cell smaller than both its neighbours in its row (rule 3) or its column (rule 4).
TEST_F(HintPassTest, SecondStrokeOfABetweenFindingSaysOptionsDeleted)
{
    // Both cases use the same options and signs, once along row B and once along column 2, so the
    // two rules must give matching results.
    const struct
    {
        bool inColumn;
        HintRule rule;
        std::string finding;
    } cases[] = {{false, HintRule::RowBetween, "B3 (<> , ><) row compare"},
                 {true, HintRule::ColumnBetween, "C2 (<> , ><) column compare"}};
    for (const auto& [inColumn, rule, finding] : cases) {
        blankGame(g, 5);
        // Along the line: the neighbour before (2, 2), the cell (3, 2), the neighbour after.
        const auto at = [&](int along, int across) -> Cell& {
            return inColumn ? g.puzzle.cells[across][along] : g.puzzle.cells[along][across];
        };
        // Writes options through the same swap of coordinates as the accessor above: position 3 is
        // B3 in the row case and C2 in the column case.
        const auto set = [&](int along, const std::string& options) {
            setCell(g, inColumn ? 2 : along, inColumn ? along : 2, options);
        };
        set(2, "35");
        set(3, "13");
        set(4, "35");
        (inColumn ? at(2, 2).belowSign : at(2, 2).rightSign) = Sign::Greater;
        (inColumn ? at(3, 2).belowSign : at(3, 2).rightSign) = Sign::Less;
        readyToPlay();

        processHints(g);
        // These are assertions because the second stroke would otherwise act on some other finding
        // and the checks after it would mean nothing.
        ASSERT_EQ(g.hints.pending, rule);
        ASSERT_EQ(g.changes.message, finding + Request);
        g.takeChanges();
        processHints(g);
        EXPECT_EQ(g.changes.message, "options deleted") << finding;
        // If the middle cell were 3, both neighbours would need the 5 of the same line. The 3 goes
        // and the 1 remains.
        EXPECT_EQ(at(3, 2).options, setOf("1")) << finding;
        EXPECT_EQ(g.hints.pending, HintRule::None);
    }
}

TEST_F(HintPassTest, CheckAfterTheSecondStrokeReportsWhatTheDeletionLeft)
{
    blankGame(g, 5);
    // The largest option of A2 is 3, so A1 would have to be below 3, but it offers just 4 and 5.
    // Deleting both leaves it empty.
    setCell(g, 1, 1, "45");
    setCell(g, 2, 1, "123");
    g.puzzle.cells[1][1].rightSign = Sign::Less; // A1 can be no number at all
    readyToPlay();
    processHints(g);
    ASSERT_EQ(g.changes.message, "A1 (< , >) row compare" + Request);
    g.takeChanges();
    processHints(g);
    // The second stroke runs the check after deleting, and its message replaces "options deleted".
    EXPECT_EQ(g.changes.message, "options missing in cell A1") << "the check has the last word";
    // With this flag down, further strokes do nothing until a check succeeds again.
    EXPECT_FALSE(g.play.optionsOk);
}

TEST_F(HintPassTest, HintButtonChecksTheOptionsFirst)
{
    enter(HintPuzzle);
    g.play.optionsOk = false; // from an earlier check that the grid no longer deserves
    hintButtonDown(g);
    EXPECT_TRUE(g.play.optionsOk);
    EXPECT_EQ(g.changes.message, "A1 (< , >) row compare" + Request);

    // The second half covers the opposite result: the check fails, so no search starts and both
    // the pending rule and the count stay untouched.
    enter(HintPuzzle);
    setCell(g, 3, 2, "");
    hintButtonDown(g);
    EXPECT_EQ(g.changes.message, "options missing in cell B3");
    EXPECT_EQ(g.hints.pending, HintRule::None);
    EXPECT_EQ(g.hints.count, 0);
}

TEST_F(HintPassTest, EscapeDropsThePendingFindingInPlayOnly)
{
    enter(HintPuzzle);
    const std::string before = optionGrid(g);
    processHints(g);
    g.takeChanges();
    dropPendingHint(g);
    EXPECT_EQ(g.hints.pending, HintRule::None);
    EXPECT_EQ(g.changes.message, "");
    EXPECT_EQ(g.changes.message, "");

    // A second drop has nothing to withdraw and must leave the record empty, so the caller has
    // nothing to redraw.
    g.takeChanges();
    dropPendingHint(g); // nothing pending any more
    EXPECT_TRUE(reportsNothing(g.changes));

    processHints(g); // the same finding again, nothing deleted
    EXPECT_EQ(g.changes.message, "A1 (< , >) row compare" + Request);
    EXPECT_EQ(optionGrid(g), before);

    // Outside Play the call is ignored, and the finding made just above stays pending.
    g.play.mode = GameMode::New;
    g.takeChanges();
    dropPendingHint(g);
    EXPECT_TRUE(reportsNothing(g.changes));
    EXPECT_EQ(g.hints.pending, HintRule::RowCompare);
}

TEST_F(HintPassTest, ApplyHintsNeedsAPendingFinding)
{
    enter(HintPuzzle);
    processHints(g);
    // The list still holds the options marked by the first stroke. What stops the deletion is the
    // missing rule, not an empty list.
    g.hints.pending = HintRule::None;
    const std::string before = optionGrid(g);
    applyHints(g);
    EXPECT_EQ(optionGrid(g), before);
}

TEST_F(HintPassTest, SingleTexts)
{
    blankGame(g, 5);
    setRow(g, 1, {"1234", "1234", "1234", "1234", "45"});
    // The rule fills the list in the game and the text functions read it from there, so each text
    // is taken right after its rule call. The last two arguments are the row and the subset size.
    ASSERT_EQ(rowSubsetRule(g.puzzle, g.hints.list, 1, 4), HintRule::RowSubset);
    // The four other cells use up 1 to 4, so of its options 4 and 5 the cell A5 keeps the 5.
    EXPECT_EQ(singleCellText(g), "A5 single cell for option (5)");
    setCell(g, 5, 1, "4"); // the left-out cell keeps nothing
    ASSERT_EQ(rowSubsetRule(g.puzzle, g.hints.list, 1, 4), HintRule::RowSubset);
    // With just a 4 left, A5 loses its last option, and the text shows 0 in place of a number.
    EXPECT_EQ(singleCellText(g), "A5 single cell for option (0)");

    // A placed number that other cells of its line still hold as an option.
    setRow(g, 2, {"#3", "3", "1245", "1245", "1245"});
    ASSERT_EQ(rowSubsetRule(g.puzzle, g.hints.list, 2, 1), HintRule::RowSubset);
    EXPECT_EQ(singleOptionText(g), "numbers and options of this line disagree");
    // The mirror image with a subset of size 4: C5 already holds the 4 that the four other cells
    // still list, so there is no empty cell left to name.
    setRow(g, 3, {"1234", "1234", "1234", "1234", "#4"});
    ASSERT_EQ(rowSubsetRule(g.puzzle, g.hints.list, 3, 4), HintRule::RowSubset);
    EXPECT_EQ(singleCellText(g), "numbers and options of this line disagree");
}

} // namespace
