// Switching between the three modes, and the mode and "clear" buttons.

#include "model_fixture.h"

#include "model/game_modes.h"
#include "model/numbers.h"
#include "model/solver.h"

namespace {

using namespace modeltest;
using GameModes = ModelFixture;

// The digits after the size are the given numbers row by row, so A1 holds a given 1. Next come the
// signs between neighbours in a row, where the single < says A1 is smaller than A2. The last three
// lines are the signs between rows, here none.
const char* const start = R"(
4
1000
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
)";

// One row per target mode: the flags its rules must carry and the prompt that the switch must
// leave as the message.
struct ModeCase
{
    GameMode mode;
    bool sizeButtons, goButton, backupButtons, takesPuzzles, savesAndPrints, undo;
    const char* prompt;
};

const ModeCase modeCases[] = {
        {GameMode::New, true, false, false, true, false, true, "enter new game"},
        {GameMode::Play, false, false, true, true, true, true, "find solution..."},
        {GameMode::Comp, false, true, false, false, false, false, "press GO to find solution"},
};

TEST_F(GameModes, EveryModeHidesTheOptionsAndSaysWhatItAllows)
{
    // All nine pairs of modes run, including a switch to the mode already set, which must hide the
    // options and show the prompt like any other.
    for (GameMode from : {GameMode::New, GameMode::Play, GameMode::Comp})
        for (const ModeCase& c : modeCases) {
            enter(start);
            // The starting mode is written straight into the field, so the effects of entering or
            // leaving it through setGameMode do not mix with the switch under test.
            g.play.mode = from;
            g.play.showOptions = true;
            setGameMode(g, c.mode);
            const std::string where = std::to_string(static_cast<int>(from)) + " -> "
                    + std::to_string(static_cast<int>(c.mode));
            EXPECT_EQ(g.play.mode, c.mode) << where;
            EXPECT_FALSE(g.play.showOptions) << where;
            const ModeRules& rules = rulesOf(c.mode);
            EXPECT_EQ(rules.sizeButtons, c.sizeButtons) << where;
            EXPECT_EQ(rules.goButton, c.goButton) << where;
            EXPECT_EQ(rules.backupButtons, c.backupButtons) << where;
            EXPECT_EQ(rules.takesPuzzles, c.takesPuzzles) << where;
            EXPECT_EQ(rules.savesAndPrints, c.savesAndPrints) << where;
            EXPECT_EQ(rules.undo, c.undo) << where;
            EXPECT_EQ(g.changes.message, c.prompt) << where;
        }
}

// Entering Play resets this state even when the game is already in Play. The values planted below
// are all non-zero, so a reset that is skipped shows up.
TEST_F(GameModes, PlayModeStartsWithoutBackupsOrPendingHint)
{
    for (GameMode from : {GameMode::New, GameMode::Play}) {
        g.play.mode = from;
        g.backups.level = 4;
        g.hints.pending = HintRule::RowSubset;
        g.solver.solutionCount = 3;
        setGameMode(g, GameMode::Play);
        EXPECT_EQ(g.backups.level, 0);
        EXPECT_EQ(g.hints.pending, HintRule::None);
        EXPECT_EQ(g.solver.solutionCount, 0);
    }
}

// The counterpart of the test above: the reset belongs to entering Play, not to leaving it, so
// backups and a pending hint survive a change to New or Comp.
TEST_F(GameModes, OtherModesKeepThePlayState)
{
    for (GameMode to : {GameMode::New, GameMode::Comp}) {
        g.play.mode = GameMode::Play;
        g.backups.level = 4;
        g.hints.pending = HintRule::RowSubset;
        setGameMode(g, to);
        EXPECT_EQ(g.backups.level, 4);
        EXPECT_EQ(g.hints.pending, HintRule::RowSubset);
    }
}

TEST_F(GameModes, LeavingCompTakesBackTheSolution)
{
    enter(start);
    setGameMode(g, GameMode::Comp);
    runSolver(g);
    // An assertion, because taking back a solution proves nothing if the solver did not fill the
    // grid first.
    ASSERT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n");
    // Empties the record of changes, so the message read below can come only from the mode switch.
    g.takeChanges();
    setGameMode(g, GameMode::Play);
    EXPECT_EQ(numbers(g.puzzle), "1000\n0000\n0000\n0000\n");
    // Empty cells count as the player's, hence P for fifteen of them. The G shows that the given
    // kept its origin through solving and resetting.
    EXPECT_EQ(origins(g.puzzle), "GPPP\nPPPP\nPPPP\nPPPP\n");
    // A2 shares its row with the given 1 and so gets 2, 3 and 4 back. Restoring the numbers alone
    // would leave the options of the solved grid behind.
    EXPECT_EQ(g.puzzle.cells[2][1].options, setOf({2, 3, 4}));
    EXPECT_EQ(g.solver.status, SolveStatus::Idle);
    EXPECT_EQ(g.solver.solutionCount, 0);
    EXPECT_EQ(g.backups.level, 0);
    EXPECT_EQ(g.changes.message, "find solution...") << "the prompt has the last word";
}

// What decides about the reset is the solver's status, not its count: no search has run here, so
// the planted 2 survives the switch.
TEST_F(GameModes, LeavingCompBeforeGoResetsNothing)
{
    enter(start);
    setGameMode(g, GameMode::Comp);
    g.solver.solutionCount = 2; // left from an earlier search
    g.takeChanges();
    setGameMode(g, GameMode::New);
    EXPECT_EQ(g.changes.message, "enter new game");
    EXPECT_EQ(g.solver.solutionCount, 2);
}

TEST_F(GameModes, LeavingCompAfterTheSearchEndedStillResets)
{
    enter(start);
    setGameMode(g, GameMode::Comp);
    // A search that ran out of solutions is no longer running, but its status is not Idle either,
    // and that is enough for leaving Comp to reset status and count.
    g.solver.status = SolveStatus::Exhausted;
    g.solver.solutionCount = 9;
    setGameMode(g, GameMode::New);
    EXPECT_EQ(g.solver.status, SolveStatus::Idle);
    EXPECT_EQ(g.solver.solutionCount, 0);
}

TEST_F(GameModes, ModeButtonRepaintsAndPutsTheCursorOnA1)
{
    enter(start);
    // Column 3, row 2 is cell B3, away from A1 in both directions, so both coordinates have to be
    // reset for the test to pass.
    g.play.cursorCol = 3;
    g.play.cursorRow = 2;
    modeButtonDown(g, GameMode::Play);
    EXPECT_EQ(g.play.mode, GameMode::Play);
    EXPECT_EQ(g.play.cursorCol, 1);
    EXPECT_EQ(g.play.cursorRow, 1);
    EXPECT_EQ(g.changes.message, "find solution...");
}

// The mode is not set here, so the test relies on the one that the fixture and enter leave behind.
// Unlike a clear in Play, this one removes the given 1 and the sign as well.
TEST_F(GameModes, ClearInNewModeEmptiesEverythingAndDropsTheFileName)
{
    enter(start);
    clearButtonDown(g);
    EXPECT_EQ(numbers(g.puzzle), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.puzzle.cells[1][1].rightSign, Sign::None);
    EXPECT_EQ(g.puzzle.cells[1][1].options, g.puzzle.allNumbers);
    EXPECT_EQ(g.name, "") << "the caption says Kelvaro: and no name";
    EXPECT_EQ(g.changes.trace, std::vector<std::string> {"cleargame, gamesize= 4"});
}

TEST_F(GameModes, ClearInPlayModeKeepsTheGivensAndSigns)
{
    enter(start);
    g.play.mode = GameMode::Play;
    // One number from the player and one from the solver: clearing goes by origin, and both must
    // vanish while the given 1 in A1 stays.
    put(g.puzzle, 2, 2, 3, Origin::Player);
    put(g.puzzle, 3, 3, 1, Origin::Solver);
    g.hints.pending = HintRule::RowCompare;
    g.hints.count = 12;
    g.backups.level = 2;
    g.solver.solutionCount = 5;
    clearButtonDown(g);
    EXPECT_EQ(numbers(g.puzzle), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.puzzle.cells[1][1].rightSign, Sign::Less);
    EXPECT_EQ(g.hints.pending, HintRule::None);
    EXPECT_EQ(g.hints.count, 0);
    EXPECT_EQ(g.backups.level, 0);
    EXPECT_EQ(g.solver.solutionCount, 0);
    EXPECT_EQ(g.changes.message, "removed all player numbers");
}

TEST_F(GameModes, ClearInCompModeEndsOnlyAShownSolution)
{
    enter(start);
    setGameMode(g, GameMode::Comp);
    g.takeChanges();
    // No search has run yet, so there is no solution to take back and the button must not report a
    // thing, not even a repeated prompt.
    clearButtonDown(g);
    EXPECT_TRUE(reportsNothing(g.changes));

    runSolver(g);
    // The second call continues the search from the first solution instead of starting over, which
    // is why the count reaches 2.
    runSolver(g);
    EXPECT_EQ(g.solver.solutionCount, 2);
    g.takeChanges();
    clearButtonDown(g);
    EXPECT_EQ(numbers(g.puzzle), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.solver.status, SolveStatus::Idle);
    EXPECT_EQ(g.solver.solutionCount, 0);
    // Clearing ends the solution but not the mode, so the solver can be started again right away,
    // as the last step does.
    EXPECT_EQ(g.play.mode, GameMode::Comp);
    EXPECT_EQ(g.changes.message, "game reset to last player move");

    runSolver(g); // a new search starts from the first solution
    EXPECT_EQ(g.changes.message, "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n");
}

} // namespace
