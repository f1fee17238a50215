// The board and the window around it drawn by the batched canvas and by the reference drawing,
// pixel for pixel: every size, in mode new with the sign places, in mode play with options, a
// hover frame, the cursor and hint marks, in mode comp with the solver's numbers.

#include "main_window_fixture.h"
#include "pixels.h"

#include "platform/canvas.h"

namespace {

// The first puzzle of each size in the university set.
const TextPuzzle& RealPuzzle(int n)
{
    static const std::vector<TextPuzzle> puzzles = LoadPuzzles("usp.txt");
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
        Canvas::SetReferenceDrawing(false);
        MainWindowTest::TearDown();
    }

    // A fresh window taken through the mode from program start on, with one way of drawing.
    Pictures Played(TGameMode mode, bool reference)
    {
        Canvas::SetReferenceDrawing(reference);
        const int n = GetParam();
        Start({});
        ChooseSize(n);
        EnterPuzzle(*g, mode == gmComp ? Puzzle(EmptyPuzzleText(n)) : RealPuzzle(n));
        form->InvalidateWindow();
        form->Update();
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        if (mode == gmPlay) {
            ChooseMode(gmPlay);
            ShowOptions();
            int col = 1;
            while (col < n && g->game[col][n].nr > 1)
                ++col;
            MoveOnBoard(OptionMiddle(col, n, 1)); // the red frame of the option under the mouse
            ClickButton(form->optionBtn, 2);      // hint
            EXPECT_NE(g->hintstate, 0) << "a finding is shown";
        } else if (mode == gmComp) {
            ChooseMode(gmComp);
            ClickButton(form->goSolveBtn, 0);
            EXPECT_EQ(g->solvestate, 1) << "a solution is shown";
        }
        Pictures pictures {Board().copy(), Window().copy()};
        Canvas::SetReferenceDrawing(false);
        return pictures;
    }
};

TEST_P(BoardReferenceTest, EveryModeIsTheSamePixelForPixel)
{
    for (TGameMode mode : {gmNew, gmPlay, gmComp}) {
        const Pictures reference = Played(mode, true);
        const Pictures drawn = Played(mode, false);
        EXPECT_EQ(Difference(drawn.board, reference.board), "") << "board, mode " << int(mode);
        EXPECT_EQ(Difference(drawn.window, reference.window), "") << "window, mode " << int(mode);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardReferenceTest, ::testing::Range(4, 10));

} // namespace
