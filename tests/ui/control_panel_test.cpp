// The window's layout and start-up, and the buttons of the control panel.

#include "main_window_fixture.h"

#include "ui/pictures.h"
#include "test_boards.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/link_picture.h"
#include "base/web_addresses.h"

#include <QLabel>

namespace {

// Checks the window's layout and starting state, then works the panel buttons and compares the
// game g, the message line and the painted pixels. The mode decides which panels respond: size in
// mode new, GO in mode comp and backtracking in mode play. Changing the mode also hides the
// options and sends the cursor to A1, so tests choose the mode first and then show options or
// place the cursor. Buttons are addressed by panel and index, counted from 0.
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
    EXPECT_EQ(form->client()->geometry(), QRect(0, form->menuBar()->height(), 884, 753))
            << "the written window lies below the menu bar";
    // The menu bar's height comes from the platform's style, so it is added to the fixed 753
    // rather than written as a number.
    EXPECT_EQ(form->size(), QSize(884, 753 + form->menuBar()->height()));
    EXPECT_EQ(form->menuBar()->geometry(), QRect(0, 0, 884, form->menuBar()->height()));
    EXPECT_EQ(caption(), "Kelvaro");
    EXPECT_EQ(form->font().pixelSize(), 16);
    // No control takes the keyboard: every key comes to the window.
    EXPECT_TRUE(form->focusWidget() == nullptr || form->focusWidget() == form.get());
    // A control that accepted the focus would swallow keys such as Space and Tab, which belong to
    // the board.
    for (QWidget* child : form->findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();

    const struct
    {
        const char* name;
        QWidget* widget;
        // Left, top, width and height within the parent widget. The board box has its start-up
        // width for size 5: 5 * 70 + 5 = 355.
        QRect bounds;
    } parts[] = {
            {"boardBox", boardBox(), {166, 64, 355, 355}},
            {"menuButtons", panel(Panel::Menu), {296, 8, 355, 30}},
            {"messageLine", part<QLabel>("message line"), {32, 720, 825, 18}},
            {"logo", part<LinkPicture>("logo"), {32, 8, 79, 19}},
            {"sizeTitle", part<QLabel>("size title"), {768, 40, 28, 18}},
            {"versionLabel", part<QLabel>("version"), {120, 12, 79, 16}},
            {"backupTitle", part<QLabel>("backup title"), {712, 432, 89, 18}},
            {"backupButtons", panel(Panel::Backup), {688, 456, 135, 30}},
            {"optionButtons", panel(Panel::Options), {688, 304, 140, 118}},
            {"sizeButtons", panel(Panel::Size), {688, 64, 188, 66}},
            {"modeButtons", panel(Panel::Mode), {688, 184, 188, 40}},
            {"modeTitle", part<QLabel>("mode title"), {760, 160, 40, 18}},
            {"clearButton", panel(Panel::Clear), {688, 552, 60, 36}},
            {"goButton", panel(Panel::Go), {816, 248, 60, 36}},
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
            {part<QLabel>("size title"), "size", 16, QColor(0x80, 0x80, 0x80)},
            {part<QLabel>("version"), "software V2.1", 13, Qt::black},
            {part<QLabel>("backup title"), "backtracking", 16, QColor(0x80, 0x80, 0x80)},
            {part<QLabel>("mode title"), "mode", 16, QColor(0x80, 0x80, 0x80)},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->text().toStdString(), l.text);
        EXPECT_EQ(l.label->font().pixelSize(), l.em) << l.text;
        // The mask drops the alpha byte that rgb() puts above the three colour bytes.
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                  QColor(l.colour).rgb() & 0xFFFFFF)
                << l.text;
    }
    EXPECT_EQ(part<LinkPicture>("logo")->toolTip().toStdString(), "visit website");
    EXPECT_EQ(part<LinkPicture>("logo")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(lampPicture().size(), QSize(38, 30));
    EXPECT_EQ(mirroredLampPicture().size(), QSize(38, 30));
    // Flipped left to right only, so that the two lamps beside the hint button face each other's
    // way.
    EXPECT_EQ(mirroredLampPicture(), lampPicture().mirrored(true, false));
}

TEST_F(MainWindowTest, StartsInModeNewWithOnlyTheSizeButtonsEnabled)
{
    EXPECT_EQ(g->play.mode, GameMode::New);
    EXPECT_EQ(g->puzzle.size, 5);
    EXPECT_TRUE(isDown(panel(Panel::Mode), 0));
    // Button i stands for size 4 + i, so the start-up size 5 is button 1.
    EXPECT_TRUE(isDown(panel(Panel::Size), 1));
    EXPECT_FALSE(isDown(panel(Panel::Options), 0));
    EXPECT_FALSE(g->play.showOptions);
    EXPECT_TRUE(panel(Panel::Size)->isEnabled());
    EXPECT_FALSE(panel(Panel::Go)->isEnabled());
    EXPECT_FALSE(panel(Panel::Backup)->isEnabled());
    EXPECT_EQ(g->play.cursorCol, 1);
    EXPECT_EQ(g->play.cursorRow, 1);
    EXPECT_EQ(message(), "welcome at the Kelvaro / solver");

    // The modes and groups the handlers rely on.
    EXPECT_EQ(panel(Panel::Options)->buttonMode(0), ButtonMode::Toggle);
    EXPECT_EQ(panel(Panel::Options)->buttonMode(1), ButtonMode::Push);
    EXPECT_EQ(panel(Panel::Options)->buttonGroup(2), 2);
    EXPECT_EQ(panel(Panel::Backup)->buttonGroup(1), 1);
    EXPECT_EQ(panel(Panel::Backup)->buttonMode(1), ButtonMode::Push);
    EXPECT_EQ(panel(Panel::Clear)->buttonMode(0), ButtonMode::Push);
    EXPECT_EQ(panel(Panel::Go)->buttonMode(0), ButtonMode::Push);
    EXPECT_EQ(panel(Panel::Menu)->buttonMode(3), ButtonMode::Latch);
}

TEST_F(MainWindowTest, ModeButtonsEnableTheirPanels)
{
    // Each row lists which panels must be enabled in a mode. Mode new comes last because the
    // window starts in it: that way every row is a real change of mode.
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
        // Shown before each change so that there is something to hide. The previous change has
        // always switched the options off, so this click switches them on.
        showOptions();
        chooseMode(m.mode);
        EXPECT_EQ(g->play.mode, m.mode);
        // The values of GameMode double as the button indexes of the mode panel.
        EXPECT_TRUE(isDown(panel(Panel::Mode), static_cast<int>(m.mode)));
        EXPECT_EQ(panel(Panel::Size)->isEnabled(), m.size) << m.prompt;
        EXPECT_EQ(panel(Panel::Go)->isEnabled(), m.go) << m.prompt;
        EXPECT_EQ(panel(Panel::Backup)->isEnabled(), m.backtrack) << m.prompt;
        EXPECT_EQ(message(), m.prompt);
        EXPECT_FALSE(g->play.showOptions);
        EXPECT_FALSE(isDown(panel(Panel::Options), 0));
    }
}

TEST_F(MainWindowTest, SizeButtonsEmptyTheBoardAtOnceInModeNewOnly)
{
    // Puts a number on A1, so that the empty cell after the new size shows that the board was
    // emptied.
    type('3');
    chooseSize(7);
    EXPECT_EQ(g->puzzle.size, 7);
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
    // 7 * 70 + 5 = 495 pixels square. The board grows by 70 to each side of its middle, taking the
    // left edge from 166 to 96.
    EXPECT_EQ(boardBox()->geometry(), QRect(96, 64, 495, 495));
    EXPECT_TRUE(isDown(panel(Panel::Size), 3));
    EXPECT_FALSE(isDown(panel(Panel::Size), 1));

    chooseMode(GameMode::Play);
    chooseSize(4); // disabled: the press never arrives
    EXPECT_EQ(g->puzzle.size, 7);
}

TEST_F(MainWindowTest, ShowOptionsTogglesAndHidesOnlyAtTheRelease)
{
    const Point p = optionPos(2, 2, 3);
    const Rect place {p.x, p.y, p.x + 12, p.y + 13};
    clickButton(panel(Panel::Options), 0);
    EXPECT_TRUE(g->play.showOptions);
    EXPECT_TRUE(hasInk(boardImage(), place));

    // Press and release are sent apart, since the options must stay visible while the button is
    // held down and vanish when it is let go.
    pressButton(panel(Panel::Options), 0);
    EXPECT_TRUE(g->play.showOptions);
    releaseButton(panel(Panel::Options), 0);
    EXPECT_FALSE(g->play.showOptions);
    EXPECT_FALSE(hasInk(boardImage(), place));
}

TEST_F(MainWindowTest, RecalcBringsBackDeletedOptions)
{
    enter(Empty4);
    chooseMode(GameMode::Play);
    showOptions();
    // A right click deletes an option that the numbers on the board would still allow, which is
    // the kind that recalculating restores.
    clickOnBoard(optionMiddle(2, 3, 1), Qt::RightButton);
    ASSERT_FALSE(g->puzzle.cells[2][3].options & numberBit(1));

    clickButton(panel(Panel::Options), 1);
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
    clickButton(panel(Panel::Options), 1);
    // Row A lacks only a 4, and its empty cell A4 cannot take it because B4 below already holds
    // one. No option is left there, and that makes the check fail.
    EXPECT_FALSE(g->play.optionsOk);
    EXPECT_NE(message(), "options recalculated");
}

TEST_F(MainWindowTest, HintButtonShowsThenApplies)
{
    enter(HintPuzzle);
    chooseMode(GameMode::Play);
    // With the options hidden the button only asks for them and looks for no hint.
    clickButton(panel(Panel::Options), 2);
    EXPECT_EQ(message(), "select SHOW options");

    showOptions();
    clickButton(panel(Panel::Options), 2);
    EXPECT_EQ(message(), "A1 (< , >) row compare.....press HINT or ENTER to eliminate red options");
    EXPECT_EQ(g->hints.count, 1);
    // The option to be deleted is still there after the first press, marked by a red box; the
    // second press deletes it.
    EXPECT_EQ(boardPixel(optionPos(1, 1, 4), 0, 6), Colours::Red);

    clickButton(panel(Panel::Options), 2);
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
    clickButton(panel(Panel::Go), 0); // disabled in mode new
    // The click on the disabled button must not even start the solver.
    EXPECT_EQ(g->solver.status, SolveStatus::Idle);

    chooseMode(GameMode::Comp);
    clickButton(panel(Panel::Go), 0);
    EXPECT_EQ(message(), "solved (1)  (press CLEAR to end computer solving)");
    // An empty board has many solutions, so this fixes which one comes first: reading row by row,
    // each cell has the lowest number that still allows a solution. Row 2 starts with 2 because 1
    // is above it.
    const int first[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
    // The table is indexed by row first and from 0, the puzzle's cells by column first and from 1.
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(g->puzzle.cells[col][row].number, numberBit(first[row - 1][col - 1]))
                    << col << "," << row;
    const Point p = cellInnerPos(2, 2);
    EXPECT_EQ(darkestIn(boardImage(), {p.x, p.y, p.x + 45, p.y + 45}), Colour(0x0080FF));
    // GO is a push button and has to be up again once the solving is over.
    EXPECT_FALSE(isDown(panel(Panel::Go), 0));

    clickButton(panel(Panel::Clear), 0);
    EXPECT_EQ(g->puzzle.cells[2][2].number, 1);
    EXPECT_EQ(message(), "game reset to last player move");
    EXPECT_EQ(g->solver.status, SolveStatus::Idle);
}

TEST_F(MainWindowTest, BacktrackingSavesAndReloadsInModePlay)
{
    enter(Empty4);
    chooseMode(GameMode::Play);
    // Button 0 saves the position and button 1 goes back to it. The save is made before the cursor
    // is placed, while it still stands on A1.
    clickButton(panel(Panel::Backup), 0);
    EXPECT_EQ(message(), "backup level = 1");
    placeCursor(2, 1);
    type('3');
    // Lands on A3, since the 3 sent the cursor on.
    type('4');
    ASSERT_EQ(g->puzzle.cells[2][1].number, numberBit(3));

    clickButton(panel(Panel::Backup), 1);
    // Names the first move after the save, not the latest one: the 3 on A2, although the 4 on A3
    // came later.
    EXPECT_EQ(message(), "last action: col=2 row=1 number=3");
    EXPECT_EQ(g->puzzle.cells[2][1].number, 1);
    EXPECT_EQ(g->puzzle.cells[3][1].number, 1);
    // The cursor goes to the cell of that first move rather than to A1, where it stood at the
    // save.
    EXPECT_EQ(g->play.cursorCol, 2);
    EXPECT_EQ(g->play.cursorRow, 1);
    // Inside the number area's edge, where the cursor band ends.
    EXPECT_FALSE(hasInk(boardImage(),
                        {cellInnerPos(2, 1).x + 1, cellInnerPos(2, 1).y + 1,
                         cellInnerPos(2, 1).x + 44, cellInnerPos(2, 1).y + 44}));
    // The first reload used up the only saved level.
    clickButton(panel(Panel::Backup), 1);
    EXPECT_EQ(message(), "out of backups");
}

TEST_F(MainWindowTest, ClearEmptiesByMode)
{
    // The text holds the size, the rows of numbers with 0 for an empty cell, the signs right of
    // the cells and then the signs below them. The "<" therefore stands between A1 and A2.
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
    placeCursor(2, 2);
    type('1');
    // In mode play only the player's numbers go and the given on A1 stays. The same button in mode
    // new, further down, empties the givens and signs as well.
    clickButton(panel(Panel::Clear), 0);
    EXPECT_EQ(g->puzzle.cells[2][2].number, 1);
    EXPECT_EQ(g->puzzle.cells[1][1].number, numberBit(1));
    EXPECT_EQ(message(), "removed all player numbers");

    chooseMode(GameMode::New);
    clickButton(panel(Panel::Clear), 0);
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
    // Press and release both fall in the middle of the logo, which is 79 x 19 pixels.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 9), QPointF(40, 9), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(part<LinkPicture>("logo"), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 9), QPointF(40, 9), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(part<LinkPicture>("logo"), &release);
    // Comparing with a list of one entry also makes sure that one click opens the page once and
    // not at both events.
    EXPECT_EQ(opened, std::vector<std::string> {MakerPage});
}

TEST_F(MainWindowTest, CaptionsGrowOnHoverAndLampsFlankHint)
{
    const Rect load = panel(Panel::Menu)->buttonRect(0);
    // A band through the middle, clear of the rounded outline.
    const Rect inside {load.left + 3, load.top + 8, load.right - 3, load.bottom - 8};
    const Colour face = DefaultButtonColours.face;
    // Draws the buttons in their normal state first, as the caption's width there is the measure
    // for the hover state.
    panel(Panel::Menu)->repaintNow();
    const int upWidth = inkBoxIn(panel(Panel::Menu)->surface(), inside, face).width();
    // Paints the hover state directly, so no mouse event is needed.
    panel(Panel::Menu)->paintButton(0, ButtonState::Hover);
    const int hoverWidth = inkBoxIn(panel(Panel::Menu)->surface(), inside, face).width();
    EXPECT_GT(hoverWidth, upWidth);
    EXPECT_EQ(darkestIn(panel(Panel::Menu)->surface(), inside), Colours::Blue);

    // The bulbs' yellow shows left and right of "hint", the button face between them.
    panel(Panel::Options)->repaintNow();
    const QImage& options = panel(Panel::Options)->surface();
    const Rect hint = panel(Panel::Options)->buttonRect(2);
    // Counts yellowish pixels in a strip 38 wide and 30 high, the size of a lamp picture, starting
    // 3 pixels below the button's top.
    const auto yellowIn = [&](int left) {
        int count = 0;
        for (int y = hint.top + 3; y < hint.top + 33; ++y)
            for (int x = left; x < left + 38; ++x) {
                const QColor c = options.pixelColor(x, y);
                // The condition is a bool, so each matching pixel adds 1.
                count += c.red() > 200 && c.green() > 160 && c.blue() < 120;
            }
        return count;
    };
    EXPECT_GT(yellowIn(hint.left), 50);
    EXPECT_GT(yellowIn(hint.left + 100), 50);
    // This strip covers 50 to 88 from the button's left edge and so overlaps neither lamp strip,
    // which cover 0 to 38 and 100 to 138.
    EXPECT_EQ(yellowIn(hint.left + 50), 0);
}

} // namespace
