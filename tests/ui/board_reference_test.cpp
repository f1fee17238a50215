// The board and the window around it drawn by the batched canvas and by the reference drawing,
// pixel for pixel: every size, in mode new with the sign places, in mode play with options, a
// hover frame, the cursor and hint marks, in mode comp with the solver's numbers.

#include "main_window_fixture.h"
#include "pixels.h"

#include "platform/canvas.h"

namespace {

// The first puzzle of each size in the university set.
const TextPuzzle& realPuzzle(int n)
{
    static const std::vector<TextPuzzle> puzzles = loadPuzzles("usp.txt");
    for (const TextPuzzle& puzzle : puzzles)
        if (puzzle.size == n)
            return puzzle;
    throw std::runtime_error("no puzzle of size " + std::to_string(n));
}

struct Pictures
{
    QImage board;
    QImage window;
};

class BoardReferenceTest : public MainWindowTest, public ::testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        Canvas::setReferenceDrawing(false);
        MainWindowTest::TearDown();
    }

    // A fresh window taken through the mode from program start on, with one way of drawing.
    Pictures played(GameMode mode, bool reference)
    {
        Canvas::setReferenceDrawing(reference);
        const int n = GetParam();
        start({});
        chooseSize(n);
        change([&](Game& game) {
            enterPuzzle(game, mode == GameMode::Comp ? puzzleFromText(emptyPuzzleText(n))
                                                     : realPuzzle(n));
        });
        form->repaintNow();
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        if (mode == GameMode::Play) {
            chooseMode(GameMode::Play);
            showOptions();
            int col = 1;
            while (col < n && g->puzzle.cells[col][n].holdsNumber())
                ++col;
            moveOnBoard(optionMiddle(col, n, 1)); // the red frame of the option under the mouse
            clickButton(panel(Panel::Options), 2);  // hint
            EXPECT_NE(g->hints.pending, HintRule::None) << "a finding is shown";
        } else if (mode == GameMode::Comp) {
            chooseMode(GameMode::Comp);
            clickButton(panel(Panel::Go), 0);
            EXPECT_EQ(g->solver.status, SolveStatus::SolutionShown) << "a solution is shown";
        }
        Pictures pictures {boardImage().copy(), windowImage().copy()};
        Canvas::setReferenceDrawing(false);
        return pictures;
    }
};

TEST_P(BoardReferenceTest, EveryModeIsTheSamePixelForPixel)
{
    for (GameMode mode : {GameMode::New, GameMode::Play, GameMode::Comp}) {
        const Pictures reference = played(mode, true);
        const Pictures drawn = played(mode, false);
        EXPECT_EQ(difference(drawn.board, reference.board), "") << "board, mode " << int(mode);
        EXPECT_EQ(difference(drawn.window, reference.window), "") << "window, mode " << int(mode);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardReferenceTest, ::testing::Range(4, 10));

} // namespace
