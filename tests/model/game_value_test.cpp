// Games are values: two played side by side in one process keep apart, and a copy goes its own
// way.

#include "model_fixture.h"

#include "model/cell_name.h"
#include "model/game_modes.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/solver.h"

namespace {

using namespace modeltest;

// A game in mode play with the options shown, with nothing reported yet.
struct Table
{
    explicit Table(const TextPuzzle& puzzle)
    {
        enterPuzzle(g, puzzle);
        setGameMode(g, GameMode::Play);
        g.play.showOptions = true;
        g.takeChanges();
    }
    Game g;
};

TEST(GameValue, TwoPuzzlesArePlayedHintedAndSolvedSideBySide)
{
    const std::vector<TextPuzzle> usp = loadPuzzles("usp.txt");
    Table four(usp.at(0));
    Table five(usp.at(16));
    ASSERT_EQ(four.g.puzzle.size, 4);
    ASSERT_EQ(five.g.puzzle.size, 5);
    const std::string fiveBefore = numbers(five.g.puzzle);

    // Turn by turn: a hint on one, a move on the other.
    hintButtonDown(four.g);
    EXPECT_NE(four.g.hints.pending, HintRule::None);
    EXPECT_EQ(five.g.hints.pending, HintRule::None);
    EXPECT_TRUE(reportsNothing(five.g.changes)) << "a hint on one board shows on no other";

    const int col = 1;
    int row = 1;
    while (!five.g.puzzle.cells[col][row].isEmpty())
        ++row;
    const NumberSet options = five.g.puzzle.cells[col][row].options;
    const int n = highestNumber(options & static_cast<NumberSet>(-options)); // its smallest option
    ASSERT_TRUE(addNumber(five.g, std::uint8_t(col), std::uint8_t(row), std::uint8_t(n)));
    EXPECT_NE(four.g.hints.pending, HintRule::None)
            << "a move on another board drops no pending hint here";
    EXPECT_EQ(five.g.changes.message, cellName(col, row) + ": added nr." + std::to_string(n));
    EXPECT_NE(four.g.changes.message, five.g.changes.message);

    hintButtonDown(four.g);
    EXPECT_EQ(four.g.changes.message, "options deleted");
    removeNumber(five.g, std::uint8_t(col), std::uint8_t(row));
    EXPECT_EQ(numbers(five.g.puzzle), fiveBefore);

    // Both to the computer: each search finds its own puzzle's solution.
    setGameMode(four.g, GameMode::Comp);
    setGameMode(five.g, GameMode::Comp);
    runSolver(four.g);
    runSolver(five.g);
    EXPECT_TRUE(isSolved(four.g.puzzle));
    EXPECT_TRUE(isSolved(five.g.puzzle));
    EXPECT_EQ(four.g.solver.solutionCount, 1);
    EXPECT_EQ(five.g.solver.solutionCount, 1);
    EXPECT_EQ(four.g.changes.message, "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_EQ(five.g.changes.message, four.g.changes.message);

    clearButtonDown(five.g);
    EXPECT_EQ(numbers(five.g.puzzle), fiveBefore);
    EXPECT_TRUE(isSolved(four.g.puzzle)) << "clearing one board leaves the other's solution";
}

TEST(GameValue, ACopyGoesItsOwnWay)
{
    Table original(puzzleFromText(emptyPuzzleText(4)));
    Game copy = original.g;
    ASSERT_TRUE(addNumber(copy, 1, 1, 3));
    EXPECT_EQ(numbers(copy.puzzle), "3000\n0000\n0000\n0000\n");
    EXPECT_EQ(numbers(original.g.puzzle), "0000\n0000\n0000\n0000\n");
    EXPECT_TRUE(reportsNothing(original.g.changes)) << "what the copy reports is its own";
    EXPECT_EQ(copy.changes.message, "A1: added nr.3");
    EXPECT_EQ(original.g.puzzle.colFree[1], setOf({1, 2, 3, 4}));
    EXPECT_EQ(copy.puzzle.colFree[1], setOf({1, 2, 4}));
}

} // namespace
