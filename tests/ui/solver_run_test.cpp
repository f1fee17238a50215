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
        hooks.searchSliceSteps = [this] { return sliceSteps; };
        hooks.progressEveryMs = [this] { return progressEveryMs; };
        MainWindowTest::SetUp();
        change([](Game& game) { enterPuzzle(game, loadPuzzles("hpc9.txt").at(2)); });
        chooseMode(GameMode::Comp);
        sliceSteps = 1;
    }

    std::uint64_t sliceSteps = SolverSliceSteps;
    std::int64_t progressEveryMs = 200;

    // Lets the event loop run until `done` holds or ten seconds passed.
    template<class Done>
    bool runUntil(Done done)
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
    Game whole = *g;
    runSolver(whole);

    progressEveryMs = 0; // at once, on this fast machine
    clickButton(panel(Panel::Go), 0);
    EXPECT_TRUE(form->searching()) << "the click returned while the search goes on";
    EXPECT_FALSE(isDown(panel(Panel::Go), 0)) << "GO came up again";
    ASSERT_TRUE(runUntil([&] { return message().rfind("still solving....", 0) == 0; }))
            << message();
    ASSERT_TRUE(runUntil([&] { return !form->searching(); }));
    EXPECT_EQ(message(), "solved (1)  (press CLEAR to end computer solving)");
    Game shown = *g;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(shown.puzzle.cells[c][r].number, whole.puzzle.cells[c][r].number)
                    << c << "," << r;
}

TEST_F(GoPress, OtherInputIsIgnoredWhileItSearches)
{
    const std::string before = numbers();
    clickButton(panel(Panel::Go), 0);
    ASSERT_TRUE(form->searching());
    clickButton(panel(Panel::Mode), static_cast<int>(GameMode::Play));
    clickCell(1, 1);
    type('5');
    key(Qt::Key_Right);
    EXPECT_EQ(g->play.mode, GameMode::Comp);
    EXPECT_TRUE(isDown(panel(Panel::Mode), static_cast<int>(GameMode::Comp)));
    EXPECT_FALSE(isDown(panel(Panel::Mode), static_cast<int>(GameMode::Play)));
    EXPECT_EQ(g->play.cursorCol, 1);
    EXPECT_TRUE(form->searching());
    ASSERT_TRUE(runUntil([&] { return !form->searching(); }));
    EXPECT_NE(numbers(), before);
}

TEST_F(GoPress, EscapeAndClearStopItWithTheGridAsBeforeAndGoGoesOn)
{
    const std::string start = numbers();
    const auto pressThenStop = [&](const std::function<void()>& stop) {
        clickButton(panel(Panel::Go), 0);
        ASSERT_TRUE(form->searching());
        QApplication::processEvents();
        stop();
        EXPECT_FALSE(form->searching());
        EXPECT_EQ(message(),
                  "solving stopped, the grid is as before  (press GO to go on, CLEAR "
                  "to end computer solving)");
    };
    pressThenStop([&] { key(Qt::Key_Escape); });
    EXPECT_EQ(numbers(), start);
    EXPECT_EQ(g->solver.status, SolveStatus::Idle);
    pressThenStop([&] { clickButton(panel(Panel::Clear), 0); });
    EXPECT_EQ(numbers(), start);
    EXPECT_EQ(g->play.mode, GameMode::Comp) << "clear only stopped the search";

    sliceSteps = SolverSliceSteps;
    clickButton(panel(Panel::Go), 0);
    ASSERT_TRUE(runUntil([&] { return !form->searching(); }));
    EXPECT_EQ(message(), "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_GT(g->solver.search->work(), 2u);
}

} // namespace
