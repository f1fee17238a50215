// Mouse and keys on the board, through the window's real event handlers.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "session/board_input.h"

#include <QTest>

namespace {

// Sends mouse and key events to the window and reads the result from the game g, from the hover
// record and from the board's pixels. A move records the element under the mouse, and a press acts
// on that record rather than on its own position, so a click needs a move before it. What an
// element does then depends on the mode and on whether the options are shown. Cells are addressed
// column first, counted from 1, and changing the mode sends the cursor back to A1, so tests place
// it afterwards.
const char* const Empty5 = R"(5
00000
00000
00000
00000
00000
....
....
....
....
....
.....
.....
.....
.....
)";

// One mouse position in pixels of the board box and the element it must hit. An expected value of
// {} means that nothing is hit; otherwise it holds the kind, column, row and option number, with 0
// for anything that is not an option.
struct HitCase
{
    const char* name;
    int x, y;
    BoardHit expected;
};

// An empty 5 x 5 board in mode new with the options shown; cell (2, 2) holds a number.
const HitCase hitCases[] = {
        {"left frame line", 10, 30, {}},
        {"top frame line", 30, 10, {}},
        {"right frame line", 65, 30, {}},
        {"just inside", 11, 11, {HitKind::EmptyCell, 1, 1, 0}},
        {"option 5 of B1", 32 + 5, 101 + 6, {HitKind::Option, 1, 2, 5}},
        {"option 3 of E5", 327 + 5, 296 + 6, {HitKind::Option, 5, 5, 3}},
        {"box of option 9, beyond the size", 327 + 5, 326 + 6, {HitKind::EmptyCell, 5, 5, 0}},
        {"left edge of an option box", 17, 16 + 6, {HitKind::EmptyCell, 1, 1, 0}},
        {"cell holding a number", 80 + 40, 80 + 8, {HitKind::NumberCell, 2, 2, 0}},
        {"sign place right of A1", 67 + 5, 25 + 12, {HitKind::RightSign, 1, 1, 0}},
        {"sign place below A5", 305 + 12, 67 + 5, {HitKind::BelowSign, 5, 1, 0}},
        {"gap beside a sign place", 67 + 5, 25 - 2, {}},
        {"right of the last column", 347 + 5, 25 + 12, {}},
        {"below the last row", 15 + 12, 290 + 57 + 5, {}},
        {"left margin", 5, 30, {}},
        {"captured, left of the box", -3, 30, {}},
        {"captured, above the box", 30, -40, {}},
};

// Cells repeat every 70 pixels from 10 on, and their frame line is not part of them: A1 spans 10
// to 65, so 11 is its first pixel that hits. Option places start 7 right and 6 below the cell's
// corner and repeat every 15: option 5 of B1 starts at 10 + 7 + 15 = 32 and 80 + 6 + 15 = 101.
// Negative positions occur because a held button keeps sending moves from outside the box.
TEST_F(MainWindowTest, MouseMovesRecordTheElementUnderTheMouse)
{
    enter(Empty5);
    showOptions();
    // Written straight into the game so that (2, 2) holds a number while options are shown. The
    // tested point (120, 88) is just inside option 3's place, whose corner is (117, 86), yet must
    // hit the cell.
    change([](Game& game) {
        game.puzzle.cells[2][2] = {numberBit(3), Origin::Given, 0, Sign::None, Sign::None};
    });
    // All cases run in one window, so an empty result after a hit also shows that leaving an
    // element clears the record.
    for (const HitCase& c : hitCases) {
        moveOnBoard(c.x, c.y);
        EXPECT_EQ(form->hover(), c.expected) << c.name;
    }
}

TEST_F(MainWindowTest, SignPlacesAndHiddenOptionsAreNotHitInPlay)
{
    enter(Empty5);
    chooseMode(GameMode::Play);
    moveOnBoard(67 + 5, 25 + 12);
    EXPECT_EQ(form->hover(), BoardHit {});
    // The options were not shown, so the middle of option 5 counts as plain cell.
    moveOnBoard(optionMiddle(1, 1, 5));
    EXPECT_EQ(form->hover(), (BoardHit {HitKind::EmptyCell, 1, 1, 0}));
}

TEST_F(MainWindowTest, HoveredOptionGetsARedFrameThatMovesWithTheMouse)
{
    enter(Empty5);
    chooseMode(GameMode::Play);
    showOptions();
    const Point two = optionPos(3, 3, 2);
    const Point three = optionPos(3, 3, 3);
    moveOnBoard(optionMiddle(3, 3, 2));
    // Offsets count from the corner of the option's place: (0, 6) is on the left side of the frame
    // and (9, 0) on its top.
    EXPECT_EQ(boardPixel(two, 0, 6), Colours::Red);
    EXPECT_EQ(boardPixel(two, 9, 0), Colours::Red);
    moveOnBoard(optionMiddle(3, 3, 3));
    EXPECT_EQ(boardPixel(two, 0, 6), Colours::White);
    EXPECT_EQ(boardPixel(three, 0, 6), Colours::Red);
    // A removed option is not framed.
    change([](Game& game) { game.puzzle.cells[3][3].options &= NumberSet(~numberBit(4)); });
    moveOnBoard(optionMiddle(3, 3, 4));
    EXPECT_EQ(boardPixel(optionPos(3, 3, 4), 0, 6), Colours::White);
    // Nothing new is framed, but the frame of the option just left still has to go.
    EXPECT_EQ(boardPixel(three, 0, 6), Colours::White);
}

TEST_F(MainWindowTest, ClickWithoutAnyMoveDoesNothing)
{
    enter(Empty5);
    showOptions();
    // Built by hand because clickOnBoard moves the mouse first and would record an element. The
    // point lies inside A1, so a press that went by its own position would hit that cell.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30.5, 30.5), QPointF(30.5, 30.5),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(boardBox(), &press);
    EXPECT_EQ(g->play.cursorCol, 1);
    // A number of 1 marks an empty cell; the digit 1 is numberBit(1).
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
}

// The last move was over a larger board that a new size replaced; the mouse has not moved onto
// the new one yet. A file loaded through the menu does the same.
TEST_F(MainWindowTest, ClickBeforeAnyMoveOverASmallerBoardDoesNothing)
{
    chooseSize(9);
    // Column 8 and row 8 do not exist on the 4 x 4 board chosen next, so a record kept from here
    // would lead the press to a cell outside it.
    moveOnBoard(cellPos(8, 8), 27, 3);
    ASSERT_EQ(form->hover().kind, HitKind::EmptyCell);
    chooseSize(4);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30.5, 30.5), QPointF(30.5, 30.5),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(boardBox(), &press);
    EXPECT_EQ(g->play.cursorCol, 1);
    EXPECT_EQ(g->play.cursorRow, 1);
}

TEST_F(MainWindowTest, ClickingAnOptionInModeNewEntersAGiven)
{
    enter(Empty5);
    showOptions();
    clickOnBoard(optionMiddle(2, 1, 3));
    EXPECT_EQ(g->puzzle.cells[2][1].number, numberBit(3));
    EXPECT_EQ(g->puzzle.cells[2][1].origin, Origin::Given);
    // The rectangle is the number area of A2: its frame starts at (80, 10), the area 5 pixels
    // further in and 45 wide. The colour is that of a given.
    EXPECT_EQ(darkestIn(boardImage(), {85, 15, 130, 60}), Colour(0xCF0000));
    // Any mouse button enters in mode new.
    clickOnBoard(optionMiddle(3, 1, 4), Qt::RightButton);
    EXPECT_EQ(g->puzzle.cells[3][1].number, numberBit(4));
}

TEST_F(MainWindowTest, OptionClicksInPlayPlaceLeftAndDeleteRight)
{
    enter(Empty5);
    chooseMode(GameMode::Play);
    clickOnBoard(optionMiddle(1, 1, 2)); // options hidden: no move
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);

    showOptions();
    // In mode play the button decides: right removes the option, left enters it as the player's
    // number. In mode new both enter a given.
    clickOnBoard(optionMiddle(1, 1, 2), Qt::RightButton);
    EXPECT_FALSE(g->puzzle.cells[1][1].options & numberBit(2));
    EXPECT_FALSE(hasInk(boardImage(),
                        {optionPos(1, 1, 2).x + 1, optionPos(1, 1, 2).y + 1,
                         optionPos(1, 1, 2).x + 9, optionPos(1, 1, 2).y + 12}));
    clickOnBoard(optionMiddle(1, 1, 2)); // refused: no longer an option
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
    clickOnBoard(optionMiddle(1, 1, 4));
    EXPECT_EQ(g->puzzle.cells[1][1].number, numberBit(4));
    EXPECT_EQ(g->puzzle.cells[1][1].origin, Origin::Player);
    EXPECT_EQ(message(), "A1: added nr.4");
}

TEST_F(MainWindowTest, ClickingACellMovesTheCursor)
{
    enter(Empty5);
    clickCell(4, 2);
    EXPECT_EQ(g->play.cursorCol, 4);
    EXPECT_EQ(g->play.cursorRow, 2);
    chooseMode(GameMode::Comp);
    clickCell(2, 5);
    // Column 1 rather than 4, since the change of mode had already sent the cursor home.
    EXPECT_EQ(g->play.cursorCol, 1); // mode comp ignores the board
}

// Each click steps from no sign to "<", then ">", then back to none. A sign that the numbers on
// both sides rule out is skipped, so between 5 and 3 the first click already gives ">" and the
// second removes it.
TEST_F(MainWindowTest, SignClicksCycleThroughTheSettersFallback)
{
    enter(FiveBesideThree);
    const Point right = rightSignPos(1, 1);
    const Point below = belowSignPos(2, 1);

    clickOnBoard(right, 5, 12); // "<" cannot hold between 5 and 3: ">" it is
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::Greater);
    EXPECT_EQ(boardPixel(right, 8, 12), Colours::Black);
    EXPECT_EQ(boardPixel(right), Colours::Red); // the place keeps its marker
    clickOnBoard(right, 5, 12);
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::None);
    EXPECT_EQ(boardPixel(right, 5, 12), Colours::White);

    // Nothing rules out either sign below A2, so the full cycle appears, and the fourth click
    // starts it again.
    const Sign cycle[] = {Sign::Less, Sign::Greater, Sign::None, Sign::Less};
    for (Sign expected : cycle) {
        clickOnBoard(below, 12, 5);
        EXPECT_EQ(g->puzzle.cells[2][1].belowSign, expected);
    }
    // The last click left "<", whose point is at the top of a place below a cell.
    EXPECT_EQ(boardPixel(below, 12, 1), Colours::Black);
    EXPECT_EQ(boardPixel(below, 24, 9), Colours::Red);
}

// One key press on a 5 x 5 board: the cursor is put on the from cell and must stand on the to cell
// afterwards. Both are the same where the key must not move it.
struct KeyCase
{
    const char* name;
    int qtKey;
    int fromCol, fromRow;
    int toCol, toRow;
};

// Left and right follow reading order, so right from (5, 2) leads to (1, 3), and they stop only at
// the first and last cell. Up and down stay in their column and stop at its ends.
const KeyCase keyCases[] = {
        {"right", Qt::Key_Right, 2, 2, 3, 2},
        {"right wraps to the next row", Qt::Key_Right, 5, 2, 1, 3},
        {"right stops on the last cell", Qt::Key_Right, 5, 5, 5, 5},
        {"space is right", Qt::Key_Space, 5, 1, 1, 2},
        {"left", Qt::Key_Left, 3, 3, 2, 3},
        {"left wraps to the previous row", Qt::Key_Left, 1, 3, 5, 2},
        {"left stops on the first cell", Qt::Key_Left, 1, 1, 1, 1},
        {"backspace is left", Qt::Key_Backspace, 1, 2, 5, 1},
        {"up", Qt::Key_Up, 4, 2, 4, 1},
        {"up stops at the top", Qt::Key_Up, 4, 1, 4, 1},
        {"down", Qt::Key_Down, 4, 4, 4, 5},
        {"down stops at the bottom", Qt::Key_Down, 4, 5, 4, 5},
        {"other keys leave it", Qt::Key_A, 3, 3, 3, 3},
};

TEST_F(MainWindowTest, CursorKeysMoveAndWrapByRows)
{
    enter(Empty5);
    for (GameMode mode : {GameMode::New, GameMode::Comp}) {
        // The window starts in mode new, so only the second pass has to change it.
        if (mode != GameMode::New)
            chooseMode(mode);
        for (const KeyCase& c : keyCases) {
            placeCursor(c.fromCol, c.fromRow);
            key(c.qtKey);
            EXPECT_EQ(g->play.cursorCol, c.toCol) << c.name << " in mode " << int(mode);
            EXPECT_EQ(g->play.cursorRow, c.toRow) << c.name << " in mode " << int(mode);
            // Offset (3, 27) lies in the middle of the left cursor band, which covers pixels 1 to
            // 5.
            EXPECT_EQ(boardPixel(cellPos(c.toCol, c.toRow), 3, 27), CursorColour) << c.name;
        }
    }
}

TEST_F(MainWindowTest, TypedDigitsFillTheCursorCellAndJumpToTheNextEmpty)
{
    enter(R"(4
0200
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
)");
    type('1');
    EXPECT_EQ(g->puzzle.cells[1][1].number, numberBit(1));
    EXPECT_EQ(g->puzzle.cells[1][1].origin, Origin::Given);
    EXPECT_EQ(g->play.cursorCol, 3); // over the given 2
    type('5');                       // larger than the size: refused, the cursor stays
    type('0');
    // Neither digit was taken: 5 exceeds the size of 4, and 0 is no number.
    EXPECT_EQ(g->puzzle.cells[3][1].number, 1);
    EXPECT_EQ(g->play.cursorCol, 3);

    chooseMode(GameMode::Play);
    // The change of mode moved the cursor to A1, so it is put back on the cell to fill.
    placeCursor(3, 1);
    type('3');
    EXPECT_EQ(g->puzzle.cells[3][1].origin, Origin::Player);
    EXPECT_EQ(g->play.cursorCol, 4);
    EXPECT_EQ(g->play.cursorRow, 1);
}

TEST_F(MainWindowTest, ShownWindowKeepsTheKeyboardAndEveryKeyReachesTheBoard)
{
    enter(Empty5);
    // A real, active window is needed here because the keys go to whichever widget Qt gives the
    // focus.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "no control takes the keyboard";
    // Tab, the arrows and Space move no focus: they are the board's.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    // Tab does nothing, Right leads to column 2, Space to column 3 and Down to row 2.
    EXPECT_EQ(g->play.cursorCol, 3);
    EXPECT_EQ(g->play.cursorRow, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(g->puzzle.cells[3][2].number, numberBit(4));
    EXPECT_EQ(QApplication::focusWidget(), form.get());
}

TEST_F(MainWindowTest, NextEmptyWrapsRoundAndStaysWhenNoneIsLeft)
{
    enter(R"(4
1234
3412
2143
4320
...
...
...
...
....
....
....
)");
    change([](Game& game) {
        game.puzzle.cells[1][1] = {NoNumber, Origin::Player, numberBit(1), Sign::None,
                                   Sign::None}; // A1 empty again
        // D4 is empty itself, yet the cursor must end on A1: the search starts behind the cursor's
        // own cell and wraps past the last one.
        moveCursor(game, 4, 4);
        cursorToNextEmpty(game);
    });
    EXPECT_EQ(g->play.cursorCol, 1);
    EXPECT_EQ(g->play.cursorRow, 1);

    // Fills A1 again, which leaves D4 as the only empty cell.
    change([](Game& game) {
        game.puzzle.cells[1][1] = {numberBit(1), Origin::Given, 0, Sign::None, Sign::None};
        game.puzzle.cells[4][4].options = numberBit(1);
    });
    placeCursor(4, 4);
    type('1'); // the last number: nowhere else to go
    EXPECT_EQ(g->puzzle.cells[4][4].number, numberBit(1));
    EXPECT_EQ(g->play.cursorCol, 4);
    EXPECT_EQ(g->play.cursorRow, 4);
}

TEST_F(MainWindowTest, DeleteRemovesTheNumberWithoutMovingTheCursor)
{
    enter(Empty5);
    showOptions();
    type('4');
    // Typing the 4 moved the cursor on, and Delete works on the cell under it.
    placeCursor(1, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
    EXPECT_EQ(g->play.cursorCol, 1);
    // Deleting the number also makes it an option of the cell again.
    EXPECT_TRUE(g->puzzle.cells[1][1].options & numberBit(4));
    // The cell shows its options again.
    EXPECT_TRUE(hasInk(boardImage(),
                       {optionPos(1, 1, 4).x, optionPos(1, 1, 4).y, optionPos(1, 1, 4).x + 12,
                        optionPos(1, 1, 4).y + 13}));
    key(Qt::Key_Delete); // an empty cell: nothing
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
    EXPECT_EQ(g->play.cursorCol, 1);
}

TEST_F(MainWindowTest, EnterAsksForHintsAndEscapeDropsThem)
{
    enter(HintPuzzle);
    key(Qt::Key_Return);
    EXPECT_EQ(g->hints.pending, HintRule::None); // mode new: only the cursor is drawn again

    chooseMode(GameMode::Play);
    // Hints need the options on show, and the mode change has just hidden them.
    showOptions();
    key(Qt::Key_Return);
    ASSERT_NE(g->hints.pending, HintRule::None);
    EXPECT_NE(message().find("press HINT or ENTER"), std::string::npos);
    type('1'); // no digit while a hint is pending
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);

    key(Qt::Key_Escape);
    EXPECT_EQ(g->hints.pending, HintRule::None);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(boardPixel(optionPos(1, 1, 4), 0, 6), Colours::White); // the marks are gone

    // The first Enter finds the hint and marks it, the second carries it out. Escape dropped the
    // earlier one, so the search starts again here.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(message(), "options deleted");
    EXPECT_FALSE(g->puzzle.cells[1][1].options & numberBit(4));
}

} // namespace
