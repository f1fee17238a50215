// The undo history: steps back and forth, a new step after undoing, how a change is told, and
// undo and redo of a game.

#include "model_fixture.h"

#include "model/backup.h"
#include "model/cursor.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/undo.h"
#include "model/undo_history.h"

namespace {

using namespace modeltest;
using Undo = ModelFixture;

// The numbers 1, 2 and 3 go into the first row one after the other, and states[n] is the grid
// after step n, with states[0] the empty one.
TEST_F(Undo, StepsBackAndForthAndANewStepEndsTheWayForward)
{
    enter(emptyPuzzleText(4));
    g.play.mode = GameMode::Play;
    UndoHistory history;
    EXPECT_FALSE(history.canUndo());
    std::vector<Puzzle> states {g.puzzle};
    for (std::uint8_t n : {std::uint8_t(1), std::uint8_t(2), std::uint8_t(3)}) {
        const Puzzle before = g.puzzle;
        ASSERT_TRUE(addNumber(g, n, 1, n));
        history.record(before, g.puzzle, "step " + std::to_string(n), GameMode::Play);
        states.push_back(g.puzzle);
    }
    // The calls build on each other, since undo() and redo() both move the place in the history
    // and return the step they passed. The first undo passes step 3, the next one step 2, whose
    // before is states[1]. The redo passes step 2 again, so two steps are done and step 3 is the
    // one left to redo.
    EXPECT_EQ(history.undo().what, "step 3");
    EXPECT_TRUE(sameGrid(history.undo().before, states[1]));
    EXPECT_TRUE(history.canRedo());
    EXPECT_TRUE(sameGrid(history.redo().after, states[2]));
    // Recorded with two steps done, this one takes the place of step 3. The two undos below must
    // therefore meet "another" and then "step 2".
    history.record(states[2], states[0], "another", GameMode::Play);
    EXPECT_FALSE(history.canRedo()) << "step 3 is gone";
    EXPECT_EQ(history.undo().what, "another");
    EXPECT_EQ(history.undo().what, "step 2");
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

// Cells are named by row letter and column digit, while the code gives the column first: column 3
// of row 2 is B3.
TEST_F(Undo, AChangeIsToldByWhatChanged)
{
    enter(emptyPuzzleText(5));
    const Puzzle start = g.puzzle;
    const struct
    {
        const char* what;
        void (*change)(Game& game);
    } cases[] = {
            {"B3: added nr.4",
             [](Game& game) { game.play.mode = GameMode::Play, addNumber(game, 3, 2, 4); }},
            {"B3: deleted option 4",
             [](Game& game) { game.puzzle.cells[3][2].options &= NumberSet(~(1u << 4)); }},
            {"B3: options", [](Game& game) { game.puzzle.cells[3][2].options = NumberSet(0x6); }},
            {"sign right of A1: >",
             [](Game& game) { setRightSign(game.puzzle, 1, 1, Sign::Greater); }},
            {"sign below A1: <", [](Game& game) { setBelowSign(game.puzzle, 1, 1, Sign::Less); }},
            {"the clear",
             [](Game& game) {
                 // Two cells change here, so no single cell can tell the step and the text handed
                 // to describeChange is used.
                 game.puzzle.cells[1][1].options = 0, game.puzzle.cells[2][2].options = 0;
             }},
    };
    for (const auto& c : cases) {
        g.puzzle = start;
        c.change(g);
        EXPECT_FALSE(sameGrid(start, g.puzzle)) << c.what;
        // The fallback text is passed in every case, so the cases before the last also show that
        // it gives way to a change that can be told by itself.
        EXPECT_EQ(describeChange(start, g.puzzle, "the clear"), c.what);
    }
    Game taken = g;
    taken.puzzle = start;
    taken.play.mode = GameMode::Play;
    ASSERT_TRUE(addNumber(taken, 1, 1, 3));
    // With the grids the other way round, a number that is there before and missing after is told
    // as removed.
    EXPECT_EQ(describeChange(taken.puzzle, start, ""), "A1: removed nr.3");
    EXPECT_TRUE(sameGrid(g.puzzle, g.puzzle));
}

TEST_F(Undo, TheGameKeepsWhatItsActionsChangedAndGivesItBack)
{
    enter(emptyPuzzleText(4));
    g.play.mode = GameMode::Play;
    const Puzzle start = g.puzzle;
    // An empty text lets the step be told by what changed, as "A1: added nr.3" below; "hint" is
    // kept as given.
    recorded(g, "", [&] { addNumber(g, 1, 1, 3); });
    recorded(g, "", [&] { moveCursor(g, 2, 1); }); // no change of the grid, no step
    recorded(g, "hint", [&] { addNumber(g, 2, 2, 1); });
    const Puzzle end = g.puzzle;
    ASSERT_TRUE(canUndo(g));
    EXPECT_FALSE(canRedo(g));

    g.hints.pending = HintRule::RowCompare;
    g.takeChanges();
    ASSERT_TRUE(undoChange(g));
    EXPECT_EQ(g.changes.message, "undone: hint");
    EXPECT_EQ(g.hints.pending, HintRule::None) << "a finding about the grid as it was";
    // Had the cursor move made a step of its own, this undo would have met it instead of the 3 in
    // A1.
    ASSERT_TRUE(undoChange(g));
    EXPECT_EQ(g.changes.message, "undone: A1: added nr.3");
    EXPECT_TRUE(sameGrid(g.puzzle, start));
    EXPECT_FALSE(undoChange(g)) << "nothing before the first step";

    ASSERT_TRUE(redoChange(g));
    ASSERT_TRUE(redoChange(g));
    EXPECT_EQ(g.changes.message, "redone: hint");
    EXPECT_TRUE(sameGrid(g.puzzle, end));
    EXPECT_FALSE(redoChange(g));

    g.play.mode = GameMode::Comp;
    EXPECT_FALSE(canUndo(g)) << "mode comp keeps its hands off the history";
    EXPECT_FALSE(undoChange(g));
    recorded(g, "", [&] { removeNumber(g, 1, 1); });
    g.play.mode = GameMode::Play;
    EXPECT_FALSE(canRedo(g));
    // A step recorded in mode comp would now be the last one and could not be undone in play.
    EXPECT_TRUE(canUndo(g));
}

// The puzzle as entered stays while it is played: neither undo nor redo crosses into the mode
// where a step was not made, so the backups always meet the givens they were saved with.
TEST_F(Undo, StepsStayInTheModeTheyWereMadeIn)
{
    enter(R"(
4
1000
0200
0030
0004
...
...
...
...
....
....
....
)");
    const Puzzle entered = g.puzzle;
    // The clear is made and undone before play begins, so it is still waiting to be redone when
    // the mode changes.
    recorded(g, "clear", [&] { clearButtonDown(g); });
    ASSERT_TRUE(undoChange(g));
    EXPECT_TRUE(sameGrid(g.puzzle, entered)) << "the givens came back";

    setGameMode(g, GameMode::Play);
    EXPECT_FALSE(canRedo(g)) << "a clear made in mode new";
    EXPECT_FALSE(redoChange(g));
    EXPECT_TRUE(sameGrid(g.puzzle, entered));
    saveBackup(g);
    const Puzzle saved = g.puzzle;
    recorded(g, "", [&] { addNumber(g, 2, 1, 3); });
    // The second call runs only if the first gave a step back. Should the first fail, the result
    // would be false as well, but the grid check that follows would still find the 3 in A2.
    EXPECT_FALSE(undoChange(g) && undoChange(g)) << "one step of play, then the entry";
    EXPECT_TRUE(sameGrid(g.puzzle, saved));
    recorded(g, "", [&] { addNumber(g, 2, 1, 4); });
    restoreBackup(g);
    EXPECT_TRUE(sameGrid(g.puzzle, saved)) << "a reload gives back exactly the saved state";

    setGameMode(g, GameMode::New);
    EXPECT_FALSE(canUndo(g)) << "the last step was made in play";
}

// A step that brought another game in leaves the game it took away as the player left it: what
// was played on it after an undo, and its time, come back with the next undo.
TEST_F(Undo, AReplacedGameComesBackAsItWasLeft)
{
    enter(emptyPuzzleText(4));
    g.play.mode = GameMode::Play;
    // 234'000 ms is 3:54, the time the first game has to come back with.
    g.clock.playedMs = 234'000;
    replacing(g, "new puzzle", [&] {
        setGameSize(g, 5);
        clearGrid(g);
        g.clock = {};
        return true;
    });
    // Set after the step was recorded, so the redo below can give back 5'000 only if the undo
    // stored the new game as it stood when it was left.
    g.clock.playedMs = 5'000;

    ASSERT_TRUE(undoChange(g));
    EXPECT_EQ(g.puzzle.size, 4);
    EXPECT_EQ(g.clock.playedMs, 234'000);
    g.clock.playedMs = 248'000; // played on from 3:54 to 4:08
    saveBackup(g);
    ASSERT_TRUE(redoChange(g));
    EXPECT_EQ(g.puzzle.size, 5);
    EXPECT_EQ(g.clock.playedMs, 5'000) << "the new game as it was left, too";
    g.clock.playedMs = 7'000;
    ASSERT_TRUE(undoChange(g));
    EXPECT_EQ(g.clock.playedMs, 248'000);
    // The backup was saved after the first undo, so the level shows that the whole game was stored
    // on leaving it, not just its grid and time.
    EXPECT_EQ(g.backups.level, 1);
    ASSERT_TRUE(redoChange(g));
    EXPECT_EQ(g.clock.playedMs, 7'000);
}

} // namespace
