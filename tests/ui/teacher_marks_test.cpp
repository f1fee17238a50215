// The teacher's marks on the board: Explain next step press by press, Check, and Check as you
// go kept between runs.

#include "main_window_fixture.h"

#include "model/cursor.h"
#include "ui/board_accessible.h"
#include "ui/board_painter.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Its solution is 2341 / 3124 / 4213 / 1432.
const char* const HardFour = "4\n2000\n0000\n0000\n0000\n...\n><.\n.>.\n.>>\n....\n^...\n....\n";

// Drives the main window through its menu and keys, then judges the result from single pixels of
// the painted board, the message line, the accessible descriptions and the game's own cells.
// Settings go to a temporary directory for the length of each test, so a choice made there
// outlives a restart of the window but not the test. The helpers take the column before the row,
// while messages name the row letter first: B1 is (1, 2).
class TeacherMarksTest : public MainWindowTest
{
protected:
    QTemporaryDir settings;

    void SetUp() override
    {
        // Check as you go is kept in the settings: never the developer's own.
        setenv("XDG_CONFIG_HOME", settings.path().toUtf8().constData(), 1);
        // The variable has to be set before the base sets up, so that whatever it reads of the
        // settings comes from the temporary directory.
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The base goes first, while the variable still points at the temporary directory.
        MainWindowTest::TearDown();
        unsetenv("XDG_CONFIG_HOME");
    }

    void choose(MenuCommand item)
    {
        QAction* action = form->menuItem(item);
        // A failed ASSERT leaves only this helper; the calling test runs on. Without it a disabled
        // item would ignore trigger() and the press would be lost silently.
        ASSERT_TRUE(action && action->isEnabled()) << menuItemName(item);
        action->trigger();
    }

    // The outer pixel of a cell's number area, where a cell's mark frames it.
    Colour frameOf(int col, int row)
    {
        // The inner of the frame's two pixels: the outer one is the cursor band's edge too.
        const Rect r = numberAreaRect(col, row);
        return boardPixel(r.left + 1, r.top + NumberArea / 2);
    }
    Colour optionOf(int col, int row, int n)
    {
        const Rect r = optionBox(col, row, n);
        return boardPixel(r.left, r.top);
    }
};

TEST_F(TeacherMarksTest, ExplainSaysWhereThenMarksThenMakesTheStep)
{
    enter(HardFour);
    EXPECT_FALSE(form->menuItem(MenuCommand::Explain)->isEnabled()) << "mode new";
    chooseMode(GameMode::Play);

    choose(MenuCommand::Explain);
    const std::string where = message();
    EXPECT_EQ(where, "look at the signs around B1");
    // The first press only speaks: B2, the cause, gets its frame at the second.
    EXPECT_EQ(frameOf(2, 2), Colours::White);

    choose(MenuCommand::Explain);
    EXPECT_EQ(message(), "B1 > B2 and B2 is at least 1, so B1 is at least 2: B1 loses 1");
    EXPECT_EQ(frameOf(2, 2), HintSetColour) << "the cause";
    EXPECT_EQ(optionOf(1, 2, 1), HintDeleteColour) << "what goes";
    EXPECT_TRUE(cellDescription(*form, 2, 2).endsWith("marked: the step rests on it"));
    EXPECT_TRUE(cellDescription(*form, 1, 2).endsWith("marked: the step removes 1"));

    choose(MenuCommand::Explain);
    EXPECT_EQ(message(), "B1 loses 1");
    EXPECT_EQ(frameOf(2, 2), Colours::White);
    EXPECT_EQ(optionOf(1, 2, 1), Colours::White);
    // The options are a bit set: the third press clears the bit of 1 in B1, and one Undo sets it
    // again.
    EXPECT_FALSE(g->puzzle.cells[1][2].options & numberBit(1));
    EXPECT_FALSE(hasInk(boardImage(), numberAreaRect(1, 2))) << "the options stay hidden";
    choose(MenuCommand::Undo);
    EXPECT_TRUE(g->puzzle.cells[1][2].options & numberBit(1));
}

TEST_F(TeacherMarksTest, CheckMarksMistakesAndCheckAsYouGoMarksThemAsMade)
{
    enter(HardFour);
    chooseMode(GameMode::Play);
    key(Qt::Key_Right);
    type('1'); // A2: the solution has 3
    EXPECT_EQ(frameOf(2, 1), Colours::White) << "not checked as you go unless chosen";
    choose(MenuCommand::Check);
    EXPECT_EQ(frameOf(2, 1), HintDeleteColour);
    placeCursor(2, 1); // typing moved it on
    key(Qt::Key_Delete);
    EXPECT_EQ(frameOf(2, 1), Colours::White) << "the grid changed";

    QAction* asYouGo = form->menuItem(MenuCommand::CheckAsYouGo);
    EXPECT_FALSE(asYouGo->isChecked());
    asYouGo->trigger();
    // No cursor placing is needed here, as Delete left the cursor on A2; typing a number moves it
    // on.
    type('1');
    EXPECT_EQ(frameOf(2, 1), HintDeleteColour);
    placeCursor(2, 1);
    key(Qt::Key_Delete);
    type('3');
    // Shows that the 3 reached A2, beside the given 2; otherwise an unmarked frame would prove
    // nothing.
    ASSERT_EQ(numbers().substr(0, 2), "23");
    EXPECT_EQ(frameOf(2, 1), Colours::White) << "a right number is not marked";

    // A new window under the same settings directory.
    start({});
    EXPECT_TRUE(form->menuItem(MenuCommand::CheckAsYouGo)->isChecked()) << "kept between runs";
}

TEST_F(TeacherMarksTest, AStepLongerThanTheMessageLineIsWholeOnHovering)
{
    const std::string step = "if G9 were 5, then G8 is 4, G1 is 6, F8 is 3, H1 is 7, H4 is 9, "
                             "A8 is 2, B4 is 2, A4 is 1, I6 is 2, F3 is 1, C9 is 1, B8 is 3: 3 "
                             "has no place in row I; so G9 loses 5";
    form->showMessage(step);
    EXPECT_EQ(message(), step);
    EXPECT_EQ(part<QLabel>("message line")->toolTip().toStdString(), step);
    form->showMessage("B1 loses 1");
    // A message that fits must also clear the tooltip left by the long one.
    EXPECT_TRUE(part<QLabel>("message line")->toolTip().isEmpty());
}

} // namespace
