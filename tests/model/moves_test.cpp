// The player's moves: placing and removing numbers, deleting options, signs, take-backs.

#include "model_fixture.h"

#include "model/cell_name.h"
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
    // The arguments are column then row, the reverse of the printed order: column 4, row 3 gives
    // "C" for the row and "4" for the column.
    EXPECT_EQ(cellName(4, 3), "C4");
    EXPECT_EQ(cellName(1, 1), "A1");
    EXPECT_EQ(cellName(9, 9), "I9");
}

TEST_F(Moves, AddNumberByMode)
{
    struct Case
    {
        GameMode mode;
        Origin origin;
        std::optional<std::string> message;
    };
    const Case cases[] = {
            {GameMode::Play, Origin::Player, "C4: added nr.5"},
            {GameMode::New, Origin::Given, std::nullopt},
    };
    for (const Case& c : cases) {
        enter(five);
        g.play.mode = c.mode;
        // A hint is left pending so that the check below can tell a cleared one from one that was
        // never set.
        g.hints.pending = HintRule::RowBetween;
        EXPECT_TRUE(addNumber(g, 4, 3, 5));
        EXPECT_EQ(g.puzzle.cells[4][3].number, numberBit(5));
        EXPECT_EQ(g.puzzle.cells[4][3].origin, c.origin);
        EXPECT_EQ(g.puzzle.cells[4][3].options, 0);
        EXPECT_EQ(g.hints.pending, HintRule::None);
        EXPECT_EQ(g.changes.message, c.message);
        EXPECT_TRUE(g.play.optionsOk);
        // The number is gone from its row's and column's free sets and options, not elsewhere.
        EXPECT_EQ(g.puzzle.rowFree[3], setOf({1, 2, 3, 4}));
        EXPECT_EQ(g.puzzle.colFree[4], setOf({1, 2, 3, 4}));
        // C1 had already lost 1 to the given in A1, so losing 5 as well leaves 2, 3 and 4. A4 ends
        // the same way through row A. B2 shares no line with a given or with C4 and keeps
        // everything.
        EXPECT_EQ(g.puzzle.cells[1][3].options, setOf({2, 3, 4}));
        EXPECT_EQ(g.puzzle.cells[4][1].options, setOf({2, 3, 4}));
        EXPECT_EQ(g.puzzle.cells[2][2].options, g.puzzle.allNumbers);
    }
}

TEST_F(Moves, AddNumberInCompModeDoesNothingAtAll)
{
    enter(five);
    g.puzzle.cells[2][2].options = 0; // a dead cell the check would report
    g.play.mode = GameMode::Comp;
    g.hints.pending = HintRule::RowBetween;
    EXPECT_FALSE(addNumber(g, 4, 3, 5));
    EXPECT_TRUE(g.puzzle.cells[4][3].isEmpty());
    EXPECT_EQ(g.hints.pending, HintRule::RowBetween);
    // Had the options check run, the dead B2 would have produced a message. Comp mode must
    // therefore return before both the check and the clearing of the pending hint.
    EXPECT_TRUE(reportsNothing(g.changes));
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
        enter(five);
        g.play.mode = GameMode::Play;
        // C4 lacks 3 for the "deleted option" case, and B2 is dead in every case. The message
        // about B2 then proves that the check runs even when the number is refused.
        g.puzzle.cells[4][3].options = setOf({1, 2, 4, 5});
        g.puzzle.cells[2][2].options = 0;
        const std::string before = numbers(g.puzzle);
        EXPECT_FALSE(addNumber(g, static_cast<std::uint8_t>(c.col),
                               static_cast<std::uint8_t>(c.row), static_cast<std::uint8_t>(c.n)))
                << c.what;
        EXPECT_EQ(numbers(g.puzzle), before) << c.what;
        EXPECT_EQ(g.changes.message, "options missing in cell B2") << c.what;
    }
}

TEST_F(Moves, AddNumberKeepsAFilledCellWithLeftoverOptions)
{
    // A file may bring a filled cell that still has options; its number must stay.
    enter(five);
    g.play.mode = GameMode::Play;
    g.puzzle.cells[1][1].origin = Origin::Player;
    // The leftover 3 is the trap: a test of the options alone would accept it and overwrite the 1.
    // Row A's free set must also still lack the 1 and keep the 3.
    g.puzzle.cells[1][1].options = setOf({3});
    EXPECT_FALSE(addNumber(g, 1, 1, 3));
    EXPECT_EQ(g.puzzle.cells[1][1].number, numberBit(1));
    EXPECT_EQ(g.puzzle.rowFree[1], setOf({2, 3, 4, 5}));
}

TEST_F(Moves, AddNumberMessageGivesWayToTheCheck)
{
    enter(five);
    g.play.mode = GameMode::Play;
    // Takes 3 from all of row C and then gives it back to C4 alone. Placing 5 in C4 uses up the
    // row's last place for 3, so the check has something to report.
    for (int c = 1; c <= 5; ++c)
        g.puzzle.cells[c][3].options &= static_cast<NumberSet>(~numberBit(3));
    g.puzzle.cells[4][3].options |= numberBit(3); // only C4 may still take 3
    EXPECT_TRUE(addNumber(g, 4, 3, 5));
    // The move itself succeeds and stays on the board; only its "added" message is replaced by the
    // one from the check.
    EXPECT_EQ(g.changes.message, "missing option (3) in row C");
    EXPECT_FALSE(g.play.optionsOk);
}

TEST_F(Moves, AddNumberCompletingThePuzzleCongratulates)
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
    g.play.mode = GameMode::Play;
    // D4 is the one empty cell, and 1 is the number missing from both row D and column 4, so this
    // move completes the grid.
    EXPECT_TRUE(addNumber(g, 4, 4, 1));
    EXPECT_EQ(g.changes.message, "Congratulations ! Puzzle is solved. ");
}

TEST_F(Moves, AddNumberInNewModeNeverCongratulates)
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
    // The same last move as in the test above, but no mode is set here: the test relies on the
    // board starting in New mode.
    EXPECT_TRUE(addNumber(g, 4, 4, 1));
    EXPECT_EQ(g.changes.message, std::nullopt);
}

TEST_F(Moves, AddNumberRecordsTheFirstMoveAfterABackupOnce)
{
    enter(five);
    g.play.mode = GameMode::Play;
    addNumber(g, 2, 1, 2); // no backup yet: nothing recorded
    EXPECT_EQ(g.backups.states[1].firstMove, 0);
    // With a backup level of 1, the next accepted move belongs to slot 1. The move made at level 0
    // must have left that slot at zero.
    g.backups.level = 1;
    addNumber(g, 4, 3, 5);
    addNumber(g, 3, 1, 3);
    // The column sits in the top four bits, the row in the next four and the number in the low
    // byte. The second move would have given 0x3103, so this also shows that it did not overwrite
    // the first.
    EXPECT_EQ(g.backups.states[1].firstMove, 0x4305); // column 4, row 3, number 5
    addNumber(g, 3, 1, 3);                            // refused moves record nothing either
    EXPECT_EQ(g.backups.states[1].firstMove, 0x4305);
}

// (origin, mode) -> may the number go.
struct RemoveCase
{
    Origin origin;
    GameMode mode;
    bool removed;
};

TEST_F(Moves, RemoveNumberByOriginAndMode)
{
    // All nine pairs of origin and mode. Only a given in New mode and a player's number in Play
    // mode may go; a solver's number is never removed this way.
    const RemoveCase cases[] = {
            {Origin::Given, GameMode::New, true},    {Origin::Player, GameMode::Play, true},
            {Origin::Given, GameMode::Play, false},  {Origin::Player, GameMode::New, false},
            {Origin::Solver, GameMode::New, false},  {Origin::Solver, GameMode::Play, false},
            {Origin::Solver, GameMode::Comp, false}, {Origin::Given, GameMode::Comp, false},
            {Origin::Player, GameMode::Comp, false},
    };
    for (const RemoveCase& c : cases) {
        enter(five);
        g.puzzle.cells[1][1].origin = c.origin;
        g.play.mode = c.mode;
        g.hints.pending = HintRule::ColumnCompare;
        removeNumber(g, 1, 1);
        const std::string where = "origin " + std::to_string(static_cast<int>(c.origin)) + " mode "
                + std::to_string(static_cast<int>(c.mode));
        EXPECT_EQ(g.puzzle.cells[1][1].number, c.removed ? NoNumber : numberBit(1)) << where;
        EXPECT_EQ(g.puzzle.cells[1][1].origin, c.origin)
                << where; // an emptied cell keeps its origin
        // The 1 was the only number in row A, so removing it frees every number there, while a
        // refusal leaves the set without the 1.
        EXPECT_EQ(g.puzzle.rowFree[1], c.removed ? g.puzzle.allNumbers : setOf({2, 3, 4, 5}))
                << where;
        EXPECT_EQ(g.hints.pending, HintRule::None) << where;
        // An optional without a value does not equal "", so this demands that an empty message was
        // really set, after a refusal as well as after a removal.
        EXPECT_EQ(g.changes.message, "") << where;
    }
}

TEST_F(Moves, RemoveNumberGivesBackTheOptionsOfItsRowAndColumnOnly)
{
    enter(five);
    g.play.mode = GameMode::New;
    // These cells are narrowed by hand, without any number placed. Removing a number gives a cell
    // in its row or column all that the numbers still placed allow, so such earlier deletions
    // there are lost.
    g.puzzle.cells[3][1].options = setOf({3}); // deleted earlier in row 1
    g.puzzle.cells[1][4].options = setOf({4}); // deleted earlier in column 1
    g.puzzle.cells[3][3].options = setOf({5}); // elsewhere
    removeNumber(g, 1, 1);
    EXPECT_EQ(g.puzzle.cells[1][1].options, g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.cells[3][1].options, g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.cells[1][4].options, g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.cells[1][5].options, setOf({1, 3, 4, 5})); // row 5 holds the 2
    EXPECT_EQ(g.puzzle.cells[3][3].options, setOf({5}));
    EXPECT_EQ(g.puzzle.colFree[1], g.puzzle.allNumbers);
}

TEST_F(Moves, RemoveNumberOnAnEmptyCellChangesNoFreeSet)
{
    enter(five);
    g.play.mode = GameMode::Play;
    // B2 counts as the player's, so the origin does not stop the removal. Its stored value is the
    // empty marker, bit 0, which must not be added to the free sets as if it were a number.
    removeNumber(g, 2, 2);
    EXPECT_EQ(g.puzzle.rowFree[2], g.puzzle.allNumbers);
    EXPECT_EQ(g.puzzle.colFree[2], g.puzzle.allNumbers);
    EXPECT_EQ(g.changes.message, "");
}

TEST_F(Moves, DeleteOptionTakesTheCellAndOptionHit)
{
    enter(five);
    const BoardHit hit {HitKind::Option, 4, 3, 5};
    // Deleting an option that is already gone is not refused: the pending hint is cleared and the
    // message comes again. Both are reset at the top of the loop so that each pass is judged by
    // itself.
    for (int time = 1; time <= 2; ++time) { // the second time 5 is already gone
        g.hints.pending = HintRule::RowCompare;
        g.takeChanges();
        deleteOption(g, hit);
        EXPECT_EQ(g.puzzle.cells[4][3].options, setOf({1, 2, 3, 4}));
        EXPECT_EQ(g.puzzle.rowFree[3], g.puzzle.allNumbers); // free sets stay
        EXPECT_EQ(g.hints.pending, HintRule::None);
        EXPECT_EQ(g.changes.message, "C4: deleted option 5");
    }
}

TEST_F(Moves, DeleteOptionOffTheGridDoesNothing)
{
    enter(five);
    g.hints.pending = HintRule::RowCompare;
    deleteOption(g, BoardHit {}); // nothing under the mouse
    // A hit on nothing must return before the pending hint is cleared, unlike a repeated deletion,
    // which still clears it.
    EXPECT_EQ(g.hints.pending, HintRule::RowCompare);
    EXPECT_TRUE(reportsNothing(g.changes));
}

TEST_F(Moves, DeleteOptionOfTheLastOptionReportsTheDeadCell)
{
    enter(five);
    // With 5 as the only option left, deleting it empties the cell, and the check's message takes
    // the place of "C4: deleted option 5".
    g.puzzle.cells[4][3].options = setOf({5});
    deleteOption(g, {HitKind::Option, 4, 3, 5});
    EXPECT_EQ(g.changes.message, "options missing in cell C4");
    EXPECT_FALSE(g.play.optionsOk);
}

// A sign asked for between two cells, and what is stored.
struct SignCase
{
    int mine, theirs; // given numbers, 0 = empty with all options
    Sign asked, stored;
};

TEST_F(Moves, SignSettersFallBackToWhatTheCellsAllow)
{
    // A sign that cannot hold moves on in one direction only: Less to Greater, Greater to None. So
    // 5 against 3 turns Less into Greater, but 3 against 5 turns Greater into None, not back into
    // Less. An empty cell beside a 1 cannot be smaller, which again gives Greater.
    const SignCase cases[] = {
            {5, 3, Sign::Less, Sign::Greater},        {5, 5, Sign::Less, Sign::None},
            {3, 5, Sign::Less, Sign::Less},           {3, 5, Sign::Greater, Sign::None},
            {5, 3, Sign::Greater, Sign::Greater},     {0, 1, Sign::Less, Sign::Greater},
            {0, 0, Sign::Less, Sign::Less},           {0, 0, Sign::None, Sign::None},
            {0, 0, static_cast<Sign>(7), Sign::None},
    };
    for (const SignCase& c : cases) {
        const std::string where = std::to_string(c.mine) + " vs " + std::to_string(c.theirs)
                + " asked " + std::to_string(static_cast<int>(c.asked));
        // Horizontal: (2,2) against (3,2); vertical: (2,2) against (2,3).
        for (bool horizontal : {true, false}) {
            enter(emptyPuzzleText(5));
            const int col = horizontal ? 3 : 2;
            const int row = horizontal ? 2 : 3;
            if (c.mine)
                put(g.puzzle, 2, 2, c.mine, Origin::Given);
            if (c.theirs)
                put(g.puzzle, col, row, c.theirs, Origin::Given);
            if (horizontal)
                setRightSign(g.puzzle, 2, 2, c.asked);
            else
                setBelowSign(g.puzzle, 2, 2, c.asked);
            EXPECT_EQ(horizontal ? g.puzzle.cells[2][2].rightSign : g.puzzle.cells[2][2].belowSign,
                      c.stored)
                    << where;
            // Storing a sign does not narrow options: with Less between two empty cells, the
            // smaller one still keeps 5.
            EXPECT_EQ(g.puzzle.cells[2][2].options, c.mine ? 0 : g.puzzle.allNumbers) << where;
            EXPECT_TRUE(reportsNothing(g.changes)) << where;
        }
    }
}

TEST_F(Moves, CycleSignGoesRoundWhatTheCellsAllowAndRedrawsTheSignPlaces)
{
    enter(five);
    g.play.mode = GameMode::New;
    // A1 holds 1: nothing right of it can be smaller, so "<" comes round and ">" is skipped.
    const Sign expected[] = {Sign::Less, Sign::None, Sign::Less};
    for (Sign sign : expected) {
        g.takeChanges();
        cycleSign(g, 1, 1, true);
        EXPECT_EQ(g.puzzle.cells[1][1].rightSign, sign);
    }
    // Between two empty cells the first step from None is Less. The sign below is cycled alone,
    // leaving the one on the right as it was.
    cycleSign(g, 2, 2, false);
    EXPECT_EQ(g.puzzle.cells[2][2].belowSign, Sign::Less);
    EXPECT_EQ(g.puzzle.cells[2][2].rightSign, Sign::None);
}

TEST_F(Moves, SignSettersStoreNoSignOnTheLastColumnOrRow)
{
    enterPuzzle(g, loadPuzzles("hpc9.txt").at(0));
    // Column 9 has no cell to its right and row 9 none below it, so the setters must drop the sign
    // although the caller asked for a real one.
    setRightSign(g.puzzle, 9, 4, Sign::Less);
    setBelowSign(g.puzzle, 4, 9, Sign::Greater);
    EXPECT_EQ(g.puzzle.cells[9][4].rightSign, Sign::None);
    EXPECT_EQ(g.puzzle.cells[4][9].belowSign, Sign::None);
}

TEST_F(Moves, ResetToLastPlayerMoveTakesBackOnlyTheSolversNumbers)
{
    enter(five);
    put(g.puzzle, 2, 1, 2, Origin::Player);
    put(g.puzzle, 3, 1, 3, Origin::Solver);
    put(g.puzzle, 4, 4, 4, Origin::Solver);
    resetToLastPlayerMove(g);
    EXPECT_EQ(numbers(g.puzzle), "12000\n00000\n00000\n00000\n00002\n");
    // A taken-back cell becomes the player's again, whereas removeNumber leaves the origin as it
    // was.
    EXPECT_EQ(g.puzzle.cells[3][1].origin, Origin::Player);
    EXPECT_EQ(g.puzzle.cells[4][4].origin, Origin::Player);
    // Row A still holds the given 1 and the player's 2, so 3, 4 and 5 are open again in A3.
    EXPECT_EQ(g.puzzle.cells[3][1].options, setOf({3, 4, 5}));
    EXPECT_EQ(g.puzzle.rowFree[1], setOf({3, 4, 5}));
    EXPECT_EQ(g.changes.message, "game reset to last player move");
    EXPECT_TRUE(g.play.optionsOk);
}

TEST_F(Moves, RemovePlayerNumbersKeepsTheGivensAndSigns)
{
    enter(five);
    g.puzzle.cells[1][1].rightSign = Sign::Less;
    put(g.puzzle, 2, 1, 2, Origin::Player);
    put(g.puzzle, 3, 1, 3, Origin::Solver);
    // Any nonzero count will do; it makes the reset to 0 visible.
    g.solver.solutionCount = 7;
    removePlayerNumbers(g);
    EXPECT_EQ(numbers(g.puzzle), "10000\n00000\n00000\n00000\n00002\n");
    EXPECT_EQ(origins(g.puzzle), "GPPPP\nPPPPP\nPPPPP\nPPPPP\nPPPPG\n");
    EXPECT_EQ(g.puzzle.cells[1][1].rightSign, Sign::Less);
    EXPECT_EQ(g.puzzle.cells[2][1].options, setOf({2, 3, 4, 5}));
    EXPECT_EQ(g.solver.solutionCount, 0);
    EXPECT_EQ(g.changes.message, "removed all player numbers");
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
    for (void (*takeBack)(Game&) : {resetToLastPlayerMove, removePlayerNumbers}) {
        enter(blocked);
        // Gives both functions a number to take back. The givens stay, with 2 and 3 in row A and
        // 4, 5 and 1 in column 1, so A1 is still dead afterwards and the check's message replaces
        // their own.
        put(g.puzzle, 5, 5, 1, Origin::Solver);
        takeBack(g);
        EXPECT_EQ(g.changes.message, "options missing in cell A1");
        EXPECT_FALSE(g.play.optionsOk);
        EXPECT_TRUE(g.puzzle.cells[5][5].isEmpty());
    }
}

} // namespace
