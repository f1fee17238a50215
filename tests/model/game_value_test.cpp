// Games are values: two played side by side in one process keep apart, and a copy goes its own
// way.

#include "model_fixture.h"

#include "model/game_modes.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/solver.h"

namespace {

using namespace modeltest;

// A game with its own view, in mode play with the options shown.
struct Table
{
    explicit Table(const TextPuzzle& puzzle)
    {
        g.view = &view;
        EnterPuzzle(g, puzzle);
        SetGameMode(g, gmPlay);
        g.showoptions = true;
        view.Clear();
    }
    TGame g;
    RecordingView view {g};
};

TEST(GameValue, TwoPuzzlesArePlayedHintedAndSolvedSideBySide)
{
    const std::vector<TextPuzzle> usp = LoadPuzzles("usp.txt");
    Table four(usp.at(0));
    Table five(usp.at(16));
    ASSERT_EQ(four.g.gamesize, 4);
    ASSERT_EQ(five.g.gamesize, 5);
    const std::string fiveBefore = Numbers(five.g);

    // Turn by turn: a hint on one, a move on the other.
    HintButtonDown(four.g);
    EXPECT_NE(four.g.hintstate, 0);
    EXPECT_EQ(five.g.hintstate, 0);
    EXPECT_EQ(five.view.calls.size(), 0u) << "a hint on one board shows on no other";

    const int col = 1;
    int row = 1;
    while (five.g.game[col][row].nr != 1)
        ++row;
    const TMask options = five.g.game[col][row].options;
    const int n = MaskNumber(options & static_cast<TMask>(-options)); // its smallest option
    ASSERT_TRUE(AddNumber(five.g, std::uint8_t(col), std::uint8_t(row), std::uint8_t(n)));
    EXPECT_NE(four.g.hintstate, 0) << "a move on another board drops no pending hint here";
    EXPECT_EQ(five.view.message,
              CellName(std::uint8_t(col), std::uint8_t(row)) + ": added nr." + std::to_string(n));
    EXPECT_NE(four.view.message, five.view.message);

    HintButtonDown(four.g);
    EXPECT_EQ(four.view.message, "options deleted");
    RemoveNumber(five.g, std::uint8_t(col), std::uint8_t(row));
    EXPECT_EQ(Numbers(five.g), fiveBefore);

    // Both to the computer: each search finds its own puzzle's solution.
    SetGameMode(four.g, gmComp);
    SetGameMode(five.g, gmComp);
    RunSolver(four.g);
    RunSolver(five.g);
    EXPECT_TRUE(IsSolved(four.g));
    EXPECT_TRUE(IsSolved(five.g));
    EXPECT_EQ(four.g.solutioncount, 1);
    EXPECT_EQ(five.g.solutioncount, 1);
    EXPECT_EQ(four.view.message, "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_EQ(five.view.message, four.view.message);

    ClearButtonDown(five.g);
    EXPECT_EQ(Numbers(five.g), fiveBefore);
    EXPECT_TRUE(IsSolved(four.g)) << "clearing one board leaves the other's solution";
}

TEST(GameValue, ACopyGoesItsOwnWay)
{
    Table original(Puzzle(EmptyPuzzleText(4)));
    TGame copy = original.g;
    copy.view = nullptr; // shows nowhere
    ASSERT_TRUE(AddNumber(copy, 1, 1, 3));
    EXPECT_EQ(Numbers(copy), "3000\n0000\n0000\n0000\n");
    EXPECT_EQ(Numbers(original.g), "0000\n0000\n0000\n0000\n");
    EXPECT_TRUE(original.view.calls.empty()) << "the copy has no view, so nothing showed";
    EXPECT_EQ(original.g.colfree[1], Set({1, 2, 3, 4}));
    EXPECT_EQ(copy.colfree[1], Set({1, 2, 4}));
}

} // namespace
