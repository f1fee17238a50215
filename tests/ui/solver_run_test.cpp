// "GO" in the window: a long press searches in slices while the window paints, shows how far
// it got, ignores other input, and stops on Escape or "clear" with the grid as before.

#include "main_window_fixture.h"

#include "model/numbers.h"
#include "model/solver.h"

#include <QElapsedTimer>

namespace {

class GoPress : public MainWindowTest
{
protected:
    // hpc9 #3 in mode comp, searched one step a slice so that every press takes a while.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        EnterPuzzle(*g, LoadPuzzles("hpc9.txt").at(2));
        form->InvalidateWindow();
        ChooseMode(gmComp);
        form->solverSliceSteps = 1;
    }

    // Lets the event loop run until `done` holds or ten seconds passed.
    template<class Done>
    bool RunUntil(Done done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(GoPress, ASlowPressSaysHowFarItGotAndEndsWithTheSolution)
{
    TGame whole = *g;
    whole.view = nullptr;
    RunSolver(whole);

    form->progressEveryMs = 0; // at once, on this fast machine
    ClickButton(form->goSolveBtn, 0);
    EXPECT_TRUE(form->Searching()) << "the click returned while the search goes on";
    EXPECT_FALSE(IsDown(form->goSolveBtn, 0)) << "GO came up again";
    ASSERT_TRUE(RunUntil([&] { return Message().rfind("still solving....", 0) == 0; }))
            << Message();
    ASSERT_TRUE(RunUntil([&] { return !form->Searching(); }));
    EXPECT_EQ(Message(), "solved (1)  (press CLEAR to end computer solving)");
    TGame shown = *g;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(shown.game[c][r].nr, whole.game[c][r].nr) << c << "," << r;
}

TEST_F(GoPress, OtherInputIsIgnoredWhileItSearches)
{
    const std::string before = Numbers();
    ClickButton(form->goSolveBtn, 0);
    ASSERT_TRUE(form->Searching());
    ClickButton(form->modeBtn, gmPlay);
    ClickCell(1, 1);
    Type('5');
    Key(Qt::Key_Right);
    EXPECT_EQ(g->gamemode, gmComp);
    EXPECT_TRUE(IsDown(form->modeBtn, gmComp));
    EXPECT_FALSE(IsDown(form->modeBtn, gmPlay));
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_TRUE(form->Searching());
    ASSERT_TRUE(RunUntil([&] { return !form->Searching(); }));
    EXPECT_NE(Numbers(), before);
}

TEST_F(GoPress, EscapeAndClearStopItWithTheGridAsBeforeAndGoGoesOn)
{
    const std::string start = Numbers();
    const auto pressThenStop = [&](const std::function<void()>& stop) {
        ClickButton(form->goSolveBtn, 0);
        ASSERT_TRUE(form->Searching());
        QApplication::processEvents();
        stop();
        EXPECT_FALSE(form->Searching());
        EXPECT_EQ(Message(),
                  "solving stopped, the grid is as before  (press GO to go on, CLEAR "
                  "to end computer solving)");
    };
    pressThenStop([&] { Key(Qt::Key_Escape); });
    EXPECT_EQ(Numbers(), start);
    EXPECT_EQ(g->solvestate, 0);
    pressThenStop([&] { ClickButton(form->clearBtn, 0); });
    EXPECT_EQ(Numbers(), start);
    EXPECT_EQ(g->gamemode, gmComp) << "clear only stopped the search";

    form->solverSliceSteps = SolverSliceSteps;
    ClickButton(form->goSolveBtn, 0);
    ASSERT_TRUE(RunUntil([&] { return !form->Searching(); }));
    EXPECT_EQ(Message(), "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_GT(g->search->Work(), 2u);
}

} // namespace
