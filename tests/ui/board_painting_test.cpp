// The board as painted on the board box, and the window's frame and labels around it.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "model/cursor.h"
#include "model/hint_pass.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "ui/board_painter.h"

namespace {

// A 4 x 4 puzzle with one given, no signs.
const char* const OneGiven = R"(4
3000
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

TRect NumberAreaOf(int col, int row)
{
    const TPoint p = CellInnerPos(col, row);
    return {p.x, p.y, p.x + NumberArea, p.y + NumberArea};
}

TEST_F(MainWindowTest, CellFramesAreOnePixelBlackSquaresOnWhite)
{
    for (int col = 1; col <= 5; ++col) {
        const TPoint p = CellPos(col, 3);
        for (int d : {0, 20, 55}) {
            EXPECT_EQ(BoardPixel(p, d, 0), clBlack) << col << " top " << d;
            EXPECT_EQ(BoardPixel(p, d, 55), clBlack) << col << " bottom " << d;
            EXPECT_EQ(BoardPixel(p, 0, d), clBlack) << col << " left " << d;
            EXPECT_EQ(BoardPixel(p, 55, d), clBlack) << col << " right " << d;
        }
        EXPECT_EQ(BoardPixel(p, -1, 20), clWhite);
        EXPECT_EQ(BoardPixel(p, 56, 5), clWhite);
        EXPECT_EQ(BoardPixel(p, 27, 27), clWhite);
    }
    EXPECT_EQ(BoardPixel(0, 0), clWhite);
    EXPECT_EQ(BoardPixel(354, 354), clWhite);
}

TEST_F(MainWindowTest, SignPlacesAreMarkedRedInModeNewOnly)
{
    const TPoint h = HorSignPos(4, 5);
    const TPoint v = VerSignPos(5, 4);
    EXPECT_EQ(BoardPixel(h), clRed);
    EXPECT_EQ(BoardPixel(h, 9, 24), clRed);
    EXPECT_EQ(BoardPixel(h, 4, 12), clWhite);
    EXPECT_EQ(BoardPixel(v, 24, 9), clRed);
    // Nothing right of the last column or below the last row.
    EXPECT_EQ(BoardPixel(HorSignPos(5, 1)), clWhite);
    EXPECT_EQ(BoardPixel(VerSignPos(1, 5)), clWhite);

    ChooseMode(gmPlay);
    EXPECT_EQ(BoardPixel(h), clWhite);
    EXPECT_EQ(BoardPixel(v, 24, 9), clWhite);
}

struct SignCase
{
    const char* name;
    bool horizontal;
    TSign sign;
    TPoint tip;  // offset of the sign's point in its place
    TPoint open; // offset of the middle of its open side
};

// A place is 10 x 25 (right of a cell) or 25 x 10 (below it); the point faces the smaller cell.
const SignCase signCases[] = {
        {"less, right", true, sgLess, {1, 12}, {9, 12}},
        {"greater, right", true, sgGreater, {9, 12}, {1, 12}},
        {"less, below", false, sgLess, {12, 1}, {12, 9}},
        {"greater, below", false, sgGreater, {12, 9}, {12, 1}},
};

TEST_F(MainWindowTest, SignsAreTwoPixelStrokesPointingAtTheSmallerCell)
{
    for (const SignCase& c : signCases) {
        SCOPED_TRACE(c.name);
        Enter(OneGiven);
        ChooseMode(gmPlay); // no red place markers over the strokes
        (c.horizontal ? g->game[2][2].hsign : g->game[2][2].vsign) = c.sign;
        form->PaintGame();
        const TPoint place = c.horizontal ? HorSignPos(2, 2) : VerSignPos(2, 2);
        EXPECT_EQ(BoardPixel(place, c.tip.x, c.tip.y), clBlack);
        EXPECT_EQ(BoardPixel(place, c.open.x, c.open.y), clWhite);
        // Both arms reach the open side: the corners there are inked.
        const TPoint a = c.horizontal ? TPoint {c.open.x, 1} : TPoint {1, c.open.y};
        const TPoint b = c.horizontal ? TPoint {c.open.x, 23} : TPoint {23, c.open.y};
        EXPECT_EQ(BoardPixel(place, a.x, a.y), clBlack);
        EXPECT_EQ(BoardPixel(place, b.x, b.y), clBlack);
    }
}

TEST_F(MainWindowTest, NumbersAreColouredByOriginAndCentred)
{
    Enter(OneGiven);
    ChooseMode(gmPlay);
    ASSERT_TRUE(AddNumber(*g, 2, 1, 1));
    g->game[3][1] = {NumberBit(2), ogSolver, 0, 0, 0};
    form->PaintCells();

    const QImage& board = Board();
    EXPECT_EQ(DarkestIn(board, NumberAreaOf(1, 1)), TColor(0xCF0000));
    EXPECT_EQ(DarkestIn(board, NumberAreaOf(2, 1)), clBlack);
    EXPECT_EQ(DarkestIn(board, NumberAreaOf(3, 1)), TColor(0x0080FF));
    EXPECT_FALSE(HasInk(board, NumberAreaOf(4, 1)));

    // The digit's ink sits in the middle of its number area.
    const TRect area = NumberAreaOf(1, 1);
    const TRect ink = InkBoxIn(board, area);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (area.left + area.right) / 2.0, 2.5);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (area.top + area.bottom) / 2.0, 3.5);
    EXPECT_GT(ink.Height(), 20);
}

TEST_F(MainWindowTest, OptionDigitsStandInTheirPlacesWhileShown)
{
    Enter(OneGiven);
    g->game[2][2].options = NumberBit(1) | NumberBit(4);
    form->PaintCells();
    EXPECT_FALSE(HasInk(Board(), NumberAreaOf(2, 2))); // hidden

    ShowOptions();
    const QImage& board = Board();
    for (int n = 1; n <= 9; ++n) {
        const TPoint p = OptionPos(2, 2, n);
        const TRect place {p.x, p.y, p.x + OptionBoxWidth + 2, p.y + OptionBoxHeight};
        EXPECT_EQ(HasInk(board, place), n == 1 || n == 4) << n;
    }
    // Grey digits: no pixel darker than their grey, none coloured.
    const TColor darkest = DarkestIn(board, NumberAreaOf(2, 2));
    EXPECT_EQ(darkest & 0xFF, (darkest >> 16) & 0xFF);
    EXPECT_GE(darkest & 0xFF, 0x60u);
}

TEST_F(MainWindowTest, CursorIsAFivePixelAmberBandInsideTheFrame)
{
    Enter(OneGiven);
    MoveCursor(*g, 3, 2);
    const TPoint p = CellPos(3, 2);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(BoardPixel(p, i, 27), CursorColour) << i;
        EXPECT_EQ(BoardPixel(p, 55 - i, 27), CursorColour) << i;
        EXPECT_EQ(BoardPixel(p, 27, i), CursorColour) << i;
        EXPECT_EQ(BoardPixel(p, 27, 55 - i), CursorColour) << i;
    }
    EXPECT_EQ(BoardPixel(p, 0, 27), clBlack);
    EXPECT_EQ(BoardPixel(p, 6, 27), clWhite);
    // The band left the cell it was on.
    EXPECT_EQ(BoardPixel(CellPos(1, 1), 3, 27), clWhite);
    // And a full repaint puts it back where the cursor is.
    form->InvalidateWindow();
    EXPECT_EQ(BoardPixel(p, 3, 3), CursorColour);
}

TEST_F(MainWindowTest, HintMarksAreLimeAndRedBoxesWithTheirDigits)
{
    Enter(HintPuzzle);
    ChooseMode(gmPlay);
    ShowOptions();
    ClickButton(form->optionBtn, 2);
    ASSERT_NE(g->hintstate, 0);

    const QImage& board = Board();
    int red = 0;
    for (int i = 1; i <= g->gamesize; ++i) {
        const THint& hint = g->hints[i];
        if (hint.col == 0)
            continue;
        for (int n = 1; n <= g->gamesize; ++n) {
            const TPoint p = OptionPos(hint.col, hint.row, n);
            const TColor box = FromQColor(QColor(board.pixel(p.x, p.y + 6)));
            if (hint.delmask & NumberBit(n)) {
                EXPECT_EQ(box, clRed) << n;
                ++red;
            } else if (hint.setmask & NumberBit(n)) {
                EXPECT_EQ(box, clLime) << n;
            } else {
                EXPECT_EQ(box, clWhite) << n;
            }
            if ((hint.delmask | hint.setmask) & NumberBit(n)) {
                EXPECT_EQ(DarkestIn(board, {p.x + 2, p.y, p.x + 10, p.y + 13}) & 0xFF, 0u) << n;
            }
        }
    }
    EXPECT_GT(red, 0);

    // Any repaint of the cells takes the marks away.
    form->PaintCells();
    for (int i = 1; i <= g->gamesize; ++i) {
        if (g->hints[i].col == 0 || g->hints[i].delmask == 0)
            continue;
        const TPoint p =
                OptionPos(g->hints[i].col, g->hints[i].row, MaskNumber(g->hints[i].delmask));
        EXPECT_EQ(BoardPixel(p, 0, 6), clWhite);
    }
}

TEST_F(MainWindowTest, FrameAndLabelsFollowTheBoardToItsNewSize)
{
    ChooseSize(4);
    ASSERT_EQ(form->gamebox->x(), 201);
    ASSERT_EQ(form->gamebox->width(), 285);
    const int l = 201, t = 64, r = 201 + 285, b = 64 + 285;

    EXPECT_EQ(WindowPixel(l - 2, t + 100), BoardFrameShadow);
    EXPECT_EQ(WindowPixel(l - 1, t + 100), BoardFrameShadow);
    EXPECT_EQ(WindowPixel(l + 100, t - 2), BoardFrameShadow);
    EXPECT_EQ(WindowPixel(l - 2, t - 2), BoardFrameShadow);
    EXPECT_EQ(WindowPixel(r + 1, t + 100), clGray);
    EXPECT_EQ(WindowPixel(r, t + 100), clGray);
    EXPECT_EQ(WindowPixel(l + 100, b + 1), clGray);
    EXPECT_EQ(WindowPixel(l + 100, b), clGray);
    EXPECT_EQ(WindowPixel(l - 3, t + 100), clBtnFace);
    EXPECT_EQ(WindowPixel(r + 2, t + 100), clBtnFace);

    const QImage& window = Window();
    for (int a = 1; a <= 4; ++a) {
        const int c = 70 * a - 35;
        EXPECT_TRUE(HasInk(window, {l + c, t - 20, l + c + 12, t - 4}, clBtnFace)) << a;
        EXPECT_TRUE(HasInk(window, {l - 15, t + c, l - 3, t + c + 16}, clBtnFace)) << a;
    }
    // Nothing is left where the 5 x 5 board had its last labels.
    EXPECT_FALSE(HasInk(window, {166 + 315, 44, 166 + 327, 60}, clBtnFace));
    EXPECT_FALSE(HasInk(window, {151, 64 + 315, 163, 64 + 331}, clBtnFace));
}

TEST_F(MainWindowTest, ConnectorLinesJoinTheModeButtonsToTheirPanels)
{
    const QImage& window = Window();
    EXPECT_GE(CountOf(window, {843, 230, 848, 240}, clGray), 2 * 10);
    EXPECT_GE(CountOf(window, {716, 140, 721, 170}, clGray), 2 * 30);
}

} // namespace
