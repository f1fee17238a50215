// The window's layout and start-up, and the buttons of the control panel.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/link_picture.h"
#include "ui/settings.h"

#include <QLabel>

namespace {

const char* const Empty4 = R"(4
0000
0000
0000
0000
...
...
...
...
....
....
....
)";

TEST_F(MainWindowTest, PartsStandAtTheirPlaces)
{
    EXPECT_EQ(form->client()->geometry(), QRect(0, form->menuBar->height(), 884, 753))
            << "the written window lies below the menu bar";
    EXPECT_EQ(form->size(), QSize(884, 753 + form->menuBar->height()));
    EXPECT_EQ(form->menuBar->geometry(), QRect(0, 0, 884, form->menuBar->height()));
    EXPECT_EQ(caption(), "Kelvaro");
    EXPECT_EQ(form->font().pixelSize(), 16);
    // No control takes the keyboard: every key comes to the window.
    EXPECT_TRUE(form->focusWidget() == nullptr || form->focusWidget() == form.get());
    for (QWidget* child : form->findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();

    const struct
    {
        const char* name;
        QWidget* widget;
        QRect bounds;
    } parts[] = {
            {"boardBox", form->boardBox, {166, 64, 355, 355}},
            {"menuButtons", form->menuButtons, {296, 8, 355, 30}},
            {"messageLine", form->messageLine, {32, 720, 825, 18}},
            {"logo", form->logo, {32, 8, 79, 19}},
            {"sizeTitle", form->sizeTitle, {768, 40, 28, 18}},
            {"versionLabel", form->versionLabel, {120, 12, 79, 16}},
            {"backupTitle", form->backupTitle, {712, 432, 89, 18}},
            {"backupButtons", form->backupButtons, {688, 456, 135, 30}},
            {"optionButtons", form->optionButtons, {688, 304, 140, 118}},
            {"sizeButtons", form->sizeButtons, {688, 64, 188, 66}},
            {"modeButtons", form->modeButtons, {688, 184, 188, 40}},
            {"modeTitle", form->modeTitle, {760, 160, 40, 18}},
            {"clearButton", form->clearButton, {688, 552, 60, 36}},
            {"goButton", form->goButton, {816, 248, 60, 36}},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(p.widget->geometry(), p.bounds) << p.name;
        EXPECT_EQ(p.widget->focusPolicy(), Qt::NoFocus) << p.name;
    }

    const struct
    {
        QLabel* label;
        const char* text;
        int em;
        QColor colour;
    } labels[] = {
            {form->sizeTitle, "size", 16, QColor(0x80, 0x80, 0x80)},
            {form->versionLabel, "software V2.1", 13, Qt::black},
            {form->backupTitle, "backtracking", 16, QColor(0x80, 0x80, 0x80)},
            {form->modeTitle, "mode", 16, QColor(0x80, 0x80, 0x80)},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->text().toStdString(), l.text);
        EXPECT_EQ(l.label->font().pixelSize(), l.em) << l.text;
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                  QColor(l.colour).rgb() & 0xFFFFFF)
                << l.text;
    }
    EXPECT_EQ(form->logo->toolTip().toStdString(), "visit website");
    EXPECT_EQ(form->logo->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->leftLamp.size(), QSize(38, 30));
    EXPECT_EQ(form->rightLamp.size(), QSize(38, 30));
    EXPECT_EQ(form->rightLamp, form->leftLamp.mirrored(true, false));
}

TEST_F(MainWindowTest, StartsInModeNewWithOnlyTheSizeButtonsEnabled)
{
    EXPECT_EQ(g->play.mode, GameMode::New);
    EXPECT_EQ(g->puzzle.size, 5);
    EXPECT_TRUE(isDown(form->modeButtons, 0));
    EXPECT_TRUE(isDown(form->sizeButtons, 1));
    EXPECT_FALSE(isDown(form->optionButtons, 0));
    EXPECT_FALSE(g->play.showOptions);
    EXPECT_TRUE(form->sizeButtons->isEnabled());
    EXPECT_FALSE(form->goButton->isEnabled());
    EXPECT_FALSE(form->backupButtons->isEnabled());
    EXPECT_EQ(g->play.cursorCol, 1);
    EXPECT_EQ(g->play.cursorRow, 1);
    EXPECT_EQ(message(), "welcome at the Kelvaro / solver");

    // The modes and groups the handlers rely on.
    EXPECT_EQ(form->optionButtons->buttonMode(0), ButtonMode::Toggle);
    EXPECT_EQ(form->optionButtons->buttonMode(1), ButtonMode::Push);
    EXPECT_EQ(form->optionButtons->buttonGroup(2), 2);
    EXPECT_EQ(form->backupButtons->buttonGroup(1), 1);
    EXPECT_EQ(form->backupButtons->buttonMode(1), ButtonMode::Push);
    EXPECT_EQ(form->clearButton->buttonMode(0), ButtonMode::Push);
    EXPECT_EQ(form->goButton->buttonMode(0), ButtonMode::Push);
    EXPECT_EQ(form->menuButtons->buttonMode(3), ButtonMode::Latch);
}

TEST_F(MainWindowTest, ModeButtonsEnableTheirPanels)
{
    const struct
    {
        GameMode mode;
        bool size, go, backtrack;
        const char* prompt;
    } modes[] = {
            {GameMode::Play, false, false, true, "find solution..."},
            {GameMode::Comp, false, true, false, "press GO to find solution"},
            {GameMode::New, true, false, false, "enter new game"},
    };
    for (const auto& m : modes) {
        showOptions();
        chooseMode(m.mode);
        EXPECT_EQ(g->play.mode, m.mode);
        EXPECT_TRUE(isDown(form->modeButtons, static_cast<int>(m.mode)));
        EXPECT_EQ(form->sizeButtons->isEnabled(), m.size) << m.prompt;
        EXPECT_EQ(form->goButton->isEnabled(), m.go) << m.prompt;
        EXPECT_EQ(form->backupButtons->isEnabled(), m.backtrack) << m.prompt;
        EXPECT_EQ(message(), m.prompt);
        EXPECT_FALSE(g->play.showOptions);
        EXPECT_FALSE(isDown(form->optionButtons, 0));
    }
}

TEST_F(MainWindowTest, SizeButtonsEmptyTheBoardAtOnceInModeNewOnly)
{
    type('3');
    chooseSize(7);
    EXPECT_EQ(g->puzzle.size, 7);
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
    EXPECT_EQ(form->boardBox->geometry(), QRect(96, 64, 495, 495));
    EXPECT_TRUE(isDown(form->sizeButtons, 3));
    EXPECT_FALSE(isDown(form->sizeButtons, 1));

    chooseMode(GameMode::Play);
    chooseSize(4); // disabled: the press never arrives
    EXPECT_EQ(g->puzzle.size, 7);
}

TEST_F(MainWindowTest, ShowOptionsTogglesAndHidesOnlyAtTheRelease)
{
    const Point p = optionPos(2, 2, 3);
    const Rect place {p.x, p.y, p.x + 12, p.y + 13};
    clickButton(form->optionButtons, 0);
    EXPECT_TRUE(g->play.showOptions);
    EXPECT_TRUE(hasInk(boardImage(), place));

    pressButton(form->optionButtons, 0);
    EXPECT_TRUE(g->play.showOptions);
    releaseButton(form->optionButtons, 0);
    EXPECT_FALSE(g->play.showOptions);
    EXPECT_FALSE(hasInk(boardImage(), place));
}

TEST_F(MainWindowTest, RecalcBringsBackDeletedOptions)
{
    enter(Empty4);
    chooseMode(GameMode::Play);
    showOptions();
    clickOnBoard(optionMiddle(2, 3, 1), Qt::RightButton);
    ASSERT_FALSE(g->puzzle.cells[2][3].options & numberBit(1));

    clickButton(form->optionButtons, 1);
    EXPECT_TRUE(g->puzzle.cells[2][3].options & numberBit(1));
    EXPECT_EQ(message(), "options recalculated");
    EXPECT_TRUE(hasInk(boardImage(),
                       {optionPos(2, 3, 1).x, optionPos(2, 3, 1).y, optionPos(2, 3, 1).x + 12,
                        optionPos(2, 3, 1).y + 13}));

    // A grid that contradicts itself keeps the check's own message.
    enter(R"(4
1230
0004
0000
0000
...
...
...
...
....
....
....
)");
    clickButton(form->optionButtons, 1);
    EXPECT_FALSE(g->play.optionsOk);
    EXPECT_NE(message(), "options recalculated");
}

TEST_F(MainWindowTest, HintButtonShowsThenApplies)
{
    enter(HintPuzzle);
    chooseMode(GameMode::Play);
    clickButton(form->optionButtons, 2);
    EXPECT_EQ(message(), "select SHOW options");

    showOptions();
    clickButton(form->optionButtons, 2);
    EXPECT_EQ(message(), "A1 (< , >) row compare.....press HINT or ENTER to eliminate red options");
    EXPECT_EQ(g->hints.count, 1);
    EXPECT_EQ(boardPixel(optionPos(1, 1, 4), 0, 6), Colours::Red);

    clickButton(form->optionButtons, 2);
    EXPECT_EQ(message(), "options deleted");
    EXPECT_FALSE(g->puzzle.cells[1][1].options & numberBit(4));
    EXPECT_FALSE(hasInk(boardImage(),
                        {optionPos(1, 1, 4).x, optionPos(1, 1, 4).y, optionPos(1, 1, 4).x + 12,
                         optionPos(1, 1, 4).y + 13}));
    EXPECT_EQ(g->hints.pending, HintRule::None);
}

TEST_F(MainWindowTest, GoSolvesInModeCompOnly)
{
    enter(Empty4);
    clickButton(form->goButton, 0); // disabled in mode new
    EXPECT_EQ(g->solver.status, SolveStatus::Idle);

    chooseMode(GameMode::Comp);
    clickButton(form->goButton, 0);
    EXPECT_EQ(message(), "solved (1)  (press CLEAR to end computer solving)");
    const int first[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(g->puzzle.cells[col][row].number, numberBit(first[row - 1][col - 1]))
                    << col << "," << row;
    const Point p = cellInnerPos(2, 2);
    EXPECT_EQ(darkestIn(boardImage(), {p.x, p.y, p.x + 45, p.y + 45}), Colour(0x0080FF));
    EXPECT_FALSE(isDown(form->goButton, 0));

    clickButton(form->clearButton, 0);
    EXPECT_EQ(g->puzzle.cells[2][2].number, 1);
    EXPECT_EQ(message(), "game reset to last player move");
    EXPECT_EQ(g->solver.status, SolveStatus::Idle);
}

TEST_F(MainWindowTest, BacktrackingSavesAndReloadsInModePlay)
{
    enter(Empty4);
    chooseMode(GameMode::Play);
    clickButton(form->backupButtons, 0);
    EXPECT_EQ(message(), "backup level = 1");
    moveCursor(*g, 2, 1);
    type('3');
    type('4');
    ASSERT_EQ(g->puzzle.cells[2][1].number, numberBit(3));

    clickButton(form->backupButtons, 1);
    EXPECT_EQ(message(), "last action: col=2 row=1 number=3");
    EXPECT_EQ(g->puzzle.cells[2][1].number, 1);
    EXPECT_EQ(g->puzzle.cells[3][1].number, 1);
    EXPECT_EQ(g->play.cursorCol, 2);
    EXPECT_EQ(g->play.cursorRow, 1);
    EXPECT_FALSE(hasInk(boardImage(),
                        {cellInnerPos(2, 1).x, cellInnerPos(2, 1).y, cellInnerPos(2, 1).x + 45,
                         cellInnerPos(2, 1).y + 45}));
    clickButton(form->backupButtons, 1);
    EXPECT_EQ(message(), "out of backups");
}

TEST_F(MainWindowTest, ClearEmptiesByMode)
{
    enter(R"(4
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
)");
    chooseMode(GameMode::Play);
    moveCursor(*g, 2, 2);
    type('1');
    clickButton(form->clearButton, 0);
    EXPECT_EQ(g->puzzle.cells[2][2].number, 1);
    EXPECT_EQ(g->puzzle.cells[1][1].number, numberBit(1));
    EXPECT_EQ(message(), "removed all player numbers");

    chooseMode(GameMode::New);
    clickButton(form->clearButton, 0);
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::None);
    EXPECT_EQ(caption(), "Kelvaro: ");
    // Inside the cursor band, which now stands on A1.
    EXPECT_FALSE(hasInk(boardImage(),
                        {cellInnerPos(1, 1).x + 1, cellInnerPos(1, 1).y + 1,
                         cellInnerPos(1, 1).x + 44, cellInnerPos(1, 1).y + 44}));
}

TEST_F(MainWindowTest, LogoOpensTheMakersPage)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 9), QPointF(40, 9), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->logo, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 9), QPointF(40, 9), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->logo, &release);
    EXPECT_EQ(opened, std::vector<std::string> {MakerPage});
}

TEST_F(MainWindowTest, CaptionsGrowOnHoverAndLampsFlankHint)
{
    const Rect load = form->menuButtons->buttonRect(0);
    // A band through the middle, clear of the rounded outline.
    const Rect inside {load.left + 3, load.top + 8, load.right - 3, load.bottom - 8};
    const Colour face = DefaultButtonColours.face;
    form->menuButtons->repaintNow();
    const int upWidth = inkBoxIn(form->menuButtons->surface(), inside, face).width();
    form->menuButtons->paintButton(0, ButtonState::Hover);
    const int hoverWidth = inkBoxIn(form->menuButtons->surface(), inside, face).width();
    EXPECT_GT(hoverWidth, upWidth);
    EXPECT_EQ(darkestIn(form->menuButtons->surface(), inside), Colours::Blue);

    // The bulbs' yellow shows left and right of "hint", the button face between them.
    form->optionButtons->repaintNow();
    const QImage& options = form->optionButtons->surface();
    const Rect hint = form->optionButtons->buttonRect(2);
    const auto yellowIn = [&](int left) {
        int count = 0;
        for (int y = hint.top + 3; y < hint.top + 33; ++y)
            for (int x = left; x < left + 38; ++x) {
                const QColor c = options.pixelColor(x, y);
                count += c.red() > 200 && c.green() > 160 && c.blue() < 120;
            }
        return count;
    };
    EXPECT_GT(yellowIn(hint.left), 50);
    EXPECT_GT(yellowIn(hint.left + 100), 50);
    EXPECT_EQ(yellowIn(hint.left + 50), 0);
}

} // namespace
