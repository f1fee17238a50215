// Mouse and keys on the board, through the window's real event handlers.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/board_input.h"

#include <QTest>

namespace {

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

struct HitCase
{
    const char* name;
    int x, y;
    TBoardHit expected;
};

// An empty 5 x 5 board in mode new with the options shown; cell (2, 2) holds a number.
const HitCase hitCases[] = {
        {"left frame line", 10, 30, {}},
        {"top frame line", 30, 10, {}},
        {"right frame line", 65, 30, {}},
        {"just inside", 11, 11, {hkEmptyCell, 1, 1, 0}},
        {"option 5 of B1", 32 + 5, 101 + 6, {hkOption, 1, 2, 5}},
        {"option 3 of E5", 327 + 5, 296 + 6, {hkOption, 5, 5, 3}},
        {"box of option 9, beyond the size", 327 + 5, 326 + 6, {hkEmptyCell, 5, 5, 0}},
        {"left edge of an option box", 17, 16 + 6, {hkEmptyCell, 1, 1, 0}},
        {"cell holding a number", 80 + 40, 80 + 8, {hkNumberCell, 2, 2, 0}},
        {"sign place right of A1", 67 + 5, 25 + 12, {hkSign, 1, 1, 1}},
        {"sign place below A5", 305 + 12, 67 + 5, {hkSign, 5, 1, 2}},
        {"gap beside a sign place", 67 + 5, 25 - 2, {}},
        {"right of the last column", 347 + 5, 25 + 12, {}},
        {"below the last row", 15 + 12, 290 + 57 + 5, {}},
        {"left margin", 5, 30, {}},
        {"captured, left of the box", -3, 30, {}},
        {"captured, above the box", 30, -40, {}},
};

TEST_F(MainWindowTest, MouseMovesRecordTheElementUnderTheMouse)
{
    Enter(Empty5);
    ShowOptions();
    g->game[2][2] = {NumberBit(3), ogGiven, 0, 0, 0};
    for (const HitCase& c : hitCases) {
        MoveOnBoard(c.x, c.y);
        EXPECT_EQ(g->hover, c.expected) << c.name;
        EXPECT_EQ(g->lasthover, g->hover) << c.name;
    }
}

TEST_F(MainWindowTest, SignPlacesAndHiddenOptionsAreNotHitInPlay)
{
    Enter(Empty5);
    ChooseMode(gmPlay);
    MoveOnBoard(67 + 5, 25 + 12);
    EXPECT_EQ(g->hover, TBoardHit {});
    MoveOnBoard(OptionMiddle(1, 1, 5));
    EXPECT_EQ(g->hover, (TBoardHit {hkEmptyCell, 1, 1, 0}));
}

TEST_F(MainWindowTest, HoveredOptionGetsARedFrameThatMovesWithTheMouse)
{
    Enter(Empty5);
    ChooseMode(gmPlay);
    ShowOptions();
    const TPoint two = OptionPos(3, 3, 2);
    const TPoint three = OptionPos(3, 3, 3);
    MoveOnBoard(OptionMiddle(3, 3, 2));
    EXPECT_EQ(BoardPixel(two, 0, 6), clRed);
    EXPECT_EQ(BoardPixel(two, 9, 0), clRed);
    MoveOnBoard(OptionMiddle(3, 3, 3));
    EXPECT_EQ(BoardPixel(two, 0, 6), clWhite);
    EXPECT_EQ(BoardPixel(three, 0, 6), clRed);
    // A removed option is not framed.
    g->game[3][3].options &= TMask(~NumberBit(4));
    MoveOnBoard(OptionMiddle(3, 3, 4));
    EXPECT_EQ(BoardPixel(OptionPos(3, 3, 4), 0, 6), clWhite);
    EXPECT_EQ(BoardPixel(three, 0, 6), clWhite);
}

TEST_F(MainWindowTest, ClickWithoutAnyMoveDoesNothing)
{
    Enter(Empty5);
    ShowOptions();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30.5, 30.5), QPointF(30.5, 30.5),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->gamebox, &press);
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_EQ(g->game[1][1].nr, 1);
}

// The last move was over a larger board that a new size replaced; the mouse has not moved onto
// the new one yet. A file loaded through the menu does the same.
TEST_F(MainWindowTest, ClickBeforeAnyMoveOverASmallerBoardDoesNothing)
{
    ChooseSize(9);
    MoveOnBoard(CellPos(8, 8), 27, 3);
    ASSERT_EQ(g->hover.kind, hkEmptyCell);
    ChooseSize(4);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30.5, 30.5), QPointF(30.5, 30.5),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->gamebox, &press);
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_EQ(g->cursorrow, 1);
}

TEST_F(MainWindowTest, ClickingAnOptionInModeNewEntersAGiven)
{
    Enter(Empty5);
    ShowOptions();
    ClickOnBoard(OptionMiddle(2, 1, 3));
    EXPECT_EQ(g->game[2][1].nr, NumberBit(3));
    EXPECT_EQ(g->game[2][1].origin, ogGiven);
    EXPECT_EQ(DarkestIn(Board(), {85, 15, 130, 60}), TColor(0xCF0000));
    // Any mouse button enters in mode new.
    ClickOnBoard(OptionMiddle(3, 1, 4), Qt::RightButton);
    EXPECT_EQ(g->game[3][1].nr, NumberBit(4));
}

TEST_F(MainWindowTest, OptionClicksInPlayPlaceLeftAndDeleteRight)
{
    Enter(Empty5);
    ChooseMode(gmPlay);
    ClickOnBoard(OptionMiddle(1, 1, 2)); // options hidden: no move
    EXPECT_EQ(g->game[1][1].nr, 1);

    ShowOptions();
    ClickOnBoard(OptionMiddle(1, 1, 2), Qt::RightButton);
    EXPECT_FALSE(g->game[1][1].options & NumberBit(2));
    EXPECT_FALSE(HasInk(Board(),
                        {OptionPos(1, 1, 2).x + 1, OptionPos(1, 1, 2).y + 1,
                         OptionPos(1, 1, 2).x + 9, OptionPos(1, 1, 2).y + 12}));
    ClickOnBoard(OptionMiddle(1, 1, 2)); // refused: no longer an option
    EXPECT_EQ(g->game[1][1].nr, 1);
    ClickOnBoard(OptionMiddle(1, 1, 4));
    EXPECT_EQ(g->game[1][1].nr, NumberBit(4));
    EXPECT_EQ(g->game[1][1].origin, ogPlayer);
    EXPECT_EQ(Message(), "A1: added nr.4");
}

TEST_F(MainWindowTest, ClickingACellMovesTheCursor)
{
    Enter(Empty5);
    ClickCell(4, 2);
    EXPECT_EQ(g->cursorcol, 4);
    EXPECT_EQ(g->cursorrow, 2);
    ChooseMode(gmComp);
    ClickCell(2, 5);
    EXPECT_EQ(g->cursorcol, 1); // mode comp ignores the board
}

TEST_F(MainWindowTest, SignClicksCycleThroughTheSettersFallback)
{
    const char* const fiveBesideThree = R"(5
53000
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
    Enter(fiveBesideThree);
    const TPoint right = HorSignPos(1, 1);
    const TPoint below = VerSignPos(2, 1);

    ClickOnBoard(right, 5, 12); // "<" cannot hold between 5 and 3: ">" it is
    EXPECT_EQ(g->game[1][1].hsign, sgGreater);
    EXPECT_EQ(BoardPixel(right, 8, 12), clBlack);
    EXPECT_EQ(BoardPixel(right), clRed); // the place keeps its marker
    ClickOnBoard(right, 5, 12);
    EXPECT_EQ(g->game[1][1].hsign, sgNone);
    EXPECT_EQ(BoardPixel(right, 5, 12), clWhite);

    const TSign cycle[] = {sgLess, sgGreater, sgNone, sgLess};
    for (TSign expected : cycle) {
        ClickOnBoard(below, 12, 5);
        EXPECT_EQ(g->game[2][1].vsign, expected);
    }
    EXPECT_EQ(BoardPixel(below, 12, 1), clBlack);
    EXPECT_EQ(BoardPixel(below, 24, 9), clRed);
}

struct KeyCase
{
    const char* name;
    int qtKey;
    int fromCol, fromRow;
    int toCol, toRow;
};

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
    Enter(Empty5);
    for (TGameMode mode : {gmNew, gmComp}) {
        if (mode != gmNew)
            ChooseMode(mode);
        for (const KeyCase& c : keyCases) {
            MoveCursor(*g, c.fromCol, c.fromRow);
            Key(c.qtKey);
            EXPECT_EQ(g->cursorcol, c.toCol) << c.name << " in mode " << int(mode);
            EXPECT_EQ(g->cursorrow, c.toRow) << c.name << " in mode " << int(mode);
            EXPECT_EQ(BoardPixel(CellPos(c.toCol, c.toRow), 3, 27), CursorColour) << c.name;
        }
    }
}

TEST_F(MainWindowTest, TypedDigitsFillTheCursorCellAndJumpToTheNextEmpty)
{
    Enter(R"(4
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
    Type('1');
    EXPECT_EQ(g->game[1][1].nr, NumberBit(1));
    EXPECT_EQ(g->game[1][1].origin, ogGiven);
    EXPECT_EQ(g->cursorcol, 3); // over the given 2
    Type('5');                  // larger than the size: refused, the cursor stays
    Type('0');
    EXPECT_EQ(g->game[3][1].nr, 1);
    EXPECT_EQ(g->cursorcol, 3);

    ChooseMode(gmPlay);
    MoveCursor(*g, 3, 1);
    Type('3');
    EXPECT_EQ(g->game[3][1].origin, ogPlayer);
    EXPECT_EQ(g->cursorcol, 4);
    EXPECT_EQ(g->cursorrow, 1);
}

TEST_F(MainWindowTest, ShownWindowKeepsTheKeyboardAndEveryKeyReachesTheBoard)
{
    Enter(Empty5);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "no control takes the keyboard";
    // Tab, the arrows and Space move no focus: they are the board's.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(g->cursorcol, 3);
    EXPECT_EQ(g->cursorrow, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(g->game[3][2].nr, NumberBit(4));
    EXPECT_EQ(QApplication::focusWidget(), form.get());
}

TEST_F(MainWindowTest, NextEmptyWrapsRoundAndStaysWhenNoneIsLeft)
{
    Enter(R"(4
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
    g->game[1][1] = {1, ogPlayer, NumberBit(1), 0, 0}; // A1 empty again
    MoveCursor(*g, 4, 4);
    CursorToNextEmpty(*g);
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_EQ(g->cursorrow, 1);

    g->game[1][1] = {NumberBit(1), ogGiven, 0, 0, 0};
    g->game[4][4].options = NumberBit(1);
    MoveCursor(*g, 4, 4);
    Type('1'); // the last number: nowhere else to go
    EXPECT_EQ(g->game[4][4].nr, NumberBit(1));
    EXPECT_EQ(g->cursorcol, 4);
    EXPECT_EQ(g->cursorrow, 4);
}

TEST_F(MainWindowTest, DeleteRemovesTheNumberWithoutMovingTheCursor)
{
    Enter(Empty5);
    ShowOptions();
    Type('4');
    MoveCursor(*g, 1, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(g->game[1][1].nr, 1);
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_TRUE(g->game[1][1].options & NumberBit(4));
    // The cell shows its options again.
    EXPECT_TRUE(HasInk(Board(),
                       {OptionPos(1, 1, 4).x, OptionPos(1, 1, 4).y, OptionPos(1, 1, 4).x + 12,
                        OptionPos(1, 1, 4).y + 13}));
    Key(Qt::Key_Delete); // an empty cell: nothing
    EXPECT_EQ(g->game[1][1].nr, 1);
    EXPECT_EQ(g->cursorcol, 1);
}

TEST_F(MainWindowTest, EnterAsksForHintsAndEscapeDropsThem)
{
    Enter(HintPuzzle);
    Key(Qt::Key_Return);
    EXPECT_EQ(g->hintstate, 0); // mode new: only the cursor is drawn again

    ChooseMode(gmPlay);
    ShowOptions();
    Key(Qt::Key_Return);
    ASSERT_NE(g->hintstate, 0);
    EXPECT_NE(Message().find("press HINT or ENTER"), std::string::npos);
    Type('1'); // no digit while a hint is pending
    EXPECT_EQ(g->game[1][1].nr, 1);

    Key(Qt::Key_Escape);
    EXPECT_EQ(g->hintstate, 0);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(BoardPixel(OptionPos(1, 1, 4), 0, 6), clWhite); // the marks are gone

    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    EXPECT_EQ(Message(), "options deleted");
    EXPECT_FALSE(g->game[1][1].options & NumberBit(4));
}

} // namespace
