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

// Only the square that holds a cell's number, so that the black cell frame does not count as ink
// or as the darkest colour.
Rect numberAreaOf(int col, int row)
{
    const Point p = cellInnerPos(col, row);
    return {p.x, p.y, p.x + NumberArea, p.y + NumberArea};
}

TEST_F(MainWindowTest, CellFramesAreOnePixelBlackSquaresOnWhite)
{
    for (int col = 1; col <= 5; ++col) {
        const Point p = cellPos(col, 3);
        // Both corners and a point between them on each side: a cell is 56 pixels square, so its
        // last line is at offset 55.
        for (int d : {0, 20, 55}) {
            EXPECT_EQ(boardPixel(p, d, 0), Colours::Black) << col << " top " << d;
            EXPECT_EQ(boardPixel(p, d, 55), Colours::Black) << col << " bottom " << d;
            EXPECT_EQ(boardPixel(p, 0, d), Colours::Black) << col << " left " << d;
            EXPECT_EQ(boardPixel(p, 55, d), Colours::Black) << col << " right " << d;
        }
        // One pixel outside the frame on either side. The sign places begin further out, at offset
        // 57, so their red markers do not reach these points.
        EXPECT_EQ(boardPixel(p, -1, 20), Colours::White);
        EXPECT_EQ(boardPixel(p, 56, 5), Colours::White);
        EXPECT_EQ(boardPixel(p, 27, 27), Colours::White);
    }
    EXPECT_EQ(boardPixel(0, 0), Colours::White);
    // The 5 x 5 board is 355 pixels square, which makes 354 its last row and column.
    EXPECT_EQ(boardPixel(354, 354), Colours::White);
}

TEST_F(MainWindowTest, SignPlacesAreMarkedRedInModeNewOnly)
{
    // The last places of each kind: a row has one sign place fewer than cells, and so has a
    // column.
    const Point h = rightSignPos(4, 5);
    const Point v = belowSignPos(5, 4);
    EXPECT_EQ(boardPixel(h), Colours::Red);
    // The corner opposite the place's origin, as a place right of a cell is 10 x 25. The middle,
    // checked next, stays white.
    EXPECT_EQ(boardPixel(h, 9, 24), Colours::Red);
    EXPECT_EQ(boardPixel(h, 4, 12), Colours::White);
    EXPECT_EQ(boardPixel(v, 24, 9), Colours::Red);
    // Nothing right of the last column or below the last row.
    EXPECT_EQ(boardPixel(rightSignPos(5, 1)), Colours::White);
    EXPECT_EQ(boardPixel(belowSignPos(1, 5)), Colours::White);

    chooseMode(GameMode::Play);
    EXPECT_EQ(boardPixel(h), Colours::White);
    EXPECT_EQ(boardPixel(v, 24, 9), Colours::White);
}

// One sign with two probe points in its place. The stroke blackens tip while open stays white, so
// the pair tells the sign's direction; "<" and ">" have the two points swapped.
struct SignCase
{
    const char* name;
    // True for the sign right of a cell, false for the sign below it.
    bool horizontal;
    Sign sign;
    Point tip;  // offset of the sign's point in its place
    Point open; // offset of the middle of its open side
};

// A place is 10 x 25 (right of a cell) or 25 x 10 (below it); the point faces the smaller cell.
const SignCase signCases[] = {
        {"less, right", true, Sign::Less, {1, 12}, {9, 12}},
        {"greater, right", true, Sign::Greater, {9, 12}, {1, 12}},
        {"less, below", false, Sign::Less, {12, 1}, {12, 9}},
        {"greater, below", false, Sign::Greater, {12, 9}, {12, 1}},
};

TEST_F(MainWindowTest, SignsAreTwoPixelStrokesPointingAtTheSmallerCell)
{
    for (const SignCase& c : signCases) {
        SCOPED_TRACE(c.name);
        enter(OneGiven);
        chooseMode(GameMode::Play); // no red place markers over the strokes
        // Sets the sign directly, so the check concerns only the painting and not the clicks that
        // lead to a sign.
        change([&](Game& game) {
            (c.horizontal ? game.puzzle.cells[2][2].rightSign : game.puzzle.cells[2][2].belowSign) =
                    c.sign;
        });
        const Point place = c.horizontal ? rightSignPos(2, 2) : belowSignPos(2, 2);
        EXPECT_EQ(boardPixel(place, c.tip.x, c.tip.y), Colours::Black);
        EXPECT_EQ(boardPixel(place, c.open.x, c.open.y), Colours::White);
        // Both arms reach the open side: the corners there are inked.
        const Point a = c.horizontal ? Point {c.open.x, 1} : Point {1, c.open.y};
        // For "less, right" the two points are (9, 1) and (9, 23), above and below the white
        // middle at (9, 12).
        const Point b = c.horizontal ? Point {c.open.x, 23} : Point {23, c.open.y};
        EXPECT_EQ(boardPixel(place, a.x, a.y), Colours::Black);
        EXPECT_EQ(boardPixel(place, b.x, b.y), Colours::Black);
    }
}

TEST_F(MainWindowTest, NumbersAreColouredByOriginAndCentred)
{
    enter(OneGiven);
    chooseMode(GameMode::Play);
    change([](Game& game) {
        // Goes through the player's move to get a player's number, which is black. The solver's
        // number is written into its cell directly, as no solving takes place here.
        ASSERT_TRUE(addNumber(game, 2, 1, 1));
        game.puzzle.cells[3][1] = {numberBit(2), Origin::Solver, 0, Sign::None, Sign::None};
    });

    const QImage& board = boardImage();
    EXPECT_EQ(darkestIn(board, numberAreaOf(1, 1)), Colour(0xCF0000));
    EXPECT_EQ(darkestIn(board, numberAreaOf(2, 1)), Colours::Black);
    EXPECT_EQ(darkestIn(board, numberAreaOf(3, 1)), Colour(0x0080FF));
    // An empty cell with its options hidden has no ink at all.
    EXPECT_FALSE(hasInk(board, numberAreaOf(4, 1)));

    // The digit's ink sits in the middle of its number area.
    const Rect area = numberAreaOf(1, 1);
    const Rect ink = inkBoxIn(board, area);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (area.left + area.right) / 2.0, 2.5);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (area.top + area.bottom) / 2.0, 3.5);
    EXPECT_GT(ink.height(), 20);
}

TEST_F(MainWindowTest, OptionDigitsStandInTheirPlacesWhileShown)
{
    enter(OneGiven);
    // Leaves just two options so that the places of the others can be checked for staying empty.
    change([](Game& game) { game.puzzle.cells[2][2].options = numberBit(1) | numberBit(4); });
    EXPECT_FALSE(hasInk(boardImage(), numberAreaOf(2, 2))); // hidden

    showOptions();
    const QImage& board = boardImage();
    // Runs to 9 although the size is 4: places beyond the size must stay blank too.
    for (int n = 1; n <= 9; ++n) {
        const Point p = optionPos(2, 2, n);
        const Rect place {p.x, p.y, p.x + OptionBoxWidth + 2, p.y + OptionBoxHeight};
        EXPECT_EQ(hasInk(board, place), n == 1 || n == 4) << n;
    }
    // Grey digits: no pixel darker than their grey, none coloured.
    const Colour darkest = darkestIn(board, numberAreaOf(2, 2));
    // In a grey the lowest and the highest colour byte are equal; a coloured digit would differ
    // here.
    EXPECT_EQ(darkest & 0xFF, (darkest >> 16) & 0xFF);
    EXPECT_GE(darkest & 0xFF, 0x60u);
}

TEST_F(MainWindowTest, CursorIsAFivePixelAmberBandInsideTheFrame)
{
    enter(OneGiven);
    placeCursor(3, 2);
    const Point p = cellPos(3, 2);
    // The band covers offsets 1 to 5 on the left and top and 50 to 54 on the right and bottom.
    // Offset 0 remains the black frame, and 6 is already the white inside.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(boardPixel(p, i, 27), CursorColour) << i;
        EXPECT_EQ(boardPixel(p, 55 - i, 27), CursorColour) << i;
        EXPECT_EQ(boardPixel(p, 27, i), CursorColour) << i;
        EXPECT_EQ(boardPixel(p, 27, 55 - i), CursorColour) << i;
    }
    EXPECT_EQ(boardPixel(p, 0, 27), Colours::Black);
    EXPECT_EQ(boardPixel(p, 6, 27), Colours::White);
    // The band left the cell it was on.
    EXPECT_EQ(boardPixel(cellPos(1, 1), 3, 27), Colours::White);
    // And a full repaint puts it back where the cursor is.
    form->invalidate();
    EXPECT_EQ(boardPixel(p, 3, 3), CursorColour);
}

TEST_F(MainWindowTest, HintMarksAreLimeAndRedBoxesWithTheirDigits)
{
    enter(HintPuzzle);
    chooseMode(GameMode::Play);
    showOptions();
    // Button 2 of this panel asks for the hint; mode play and shown options have to come first.
    clickButton(panel(Panel::Options), 2);
    ASSERT_NE(g->hints.pending, HintRule::None);

    const QImage& board = boardImage();
    int red = 0;
    for (int i = 1; i <= g->puzzle.size; ++i) {
        const HintEntry& hint = g->hints.list.entries[i];
        // Column 0 marks an entry of the list that is not in use.
        if (hint.col == 0)
            continue;
        for (int n = 1; n <= g->puzzle.size; ++n) {
            const Point p = optionPos(hint.col, hint.row, n);
            const Colour box = fromQColor(QColor(board.pixel(p.x, p.y + 6)));
            // Removed is tested before found, so a number in both sets must be red.
            if (hint.removed & numberBit(n)) {
                EXPECT_EQ(box, Colours::Red) << n;
                ++red;
            } else if (hint.found & numberBit(n)) {
                EXPECT_EQ(box, Colours::Lime) << n;
            } else {
                EXPECT_EQ(box, Colours::White) << n;
            }
            if ((hint.removed | hint.found) & numberBit(n)) {
                EXPECT_EQ(darkestIn(board, {p.x + 2, p.y, p.x + 10, p.y + 13}) & 0xFF, 0u) << n;
            }
        }
    }
    // Without this the loops could pass with no red box ever looked at.
    EXPECT_GT(red, 0);

    // Escape drops the finding, and its marks go with it.
    key(Qt::Key_Escape, "\x1b");
    ASSERT_EQ(g->hints.pending, HintRule::None);
    for (int i = 1; i <= g->puzzle.size; ++i) {
        // An entry that removes nothing had no red box to lose, and leaves highestNumber no option
        // to pick.
        if (g->hints.list.entries[i].col == 0 || g->hints.list.entries[i].removed == 0)
            continue;
        const Point p = optionPos(g->hints.list.entries[i].col, g->hints.list.entries[i].row,
                                  highestNumber(g->hints.list.entries[i].removed));
        EXPECT_EQ(boardPixel(p, 0, 6), Colours::White);
    }
}

TEST_F(MainWindowTest, FrameAndLabelsFollowTheBoardToItsNewSize)
{
    chooseSize(4);
    // The board is 70 pixels per cell plus 5 wide, here 285, and keeps its middle: 166 + 355 / 2
    // and 201 + 285 / 2 are both 343.5.
    ASSERT_EQ(boardBox()->x(), 201);
    ASSERT_EQ(boardBox()->width(), 285);
    // r and b are the first column and row outside the board box. The frame is two pixels wide all
    // round, dark at the left and top (l - 2, l - 1) and grey at the right and bottom (r, r + 1);
    // one pixel further out is the plain window.
    const int l = 201, t = 64, r = 201 + 285, b = 64 + 285;

    EXPECT_EQ(windowPixel(l - 2, t + 100), BoardFrameShadow);
    EXPECT_EQ(windowPixel(l - 1, t + 100), BoardFrameShadow);
    EXPECT_EQ(windowPixel(l + 100, t - 2), BoardFrameShadow);
    EXPECT_EQ(windowPixel(l - 2, t - 2), BoardFrameShadow);
    EXPECT_EQ(windowPixel(r + 1, t + 100), Colours::Grey);
    EXPECT_EQ(windowPixel(r, t + 100), Colours::Grey);
    EXPECT_EQ(windowPixel(l + 100, b + 1), Colours::Grey);
    EXPECT_EQ(windowPixel(l + 100, b), Colours::Grey);
    EXPECT_EQ(windowPixel(l - 3, t + 100), Colours::ButtonFace);
    EXPECT_EQ(windowPixel(r + 2, t + 100), Colours::ButtonFace);

    const QImage& window = windowImage();
    for (int a = 1; a <= 4; ++a) {
        // Gives 35, 105, 175 and 245, one step of 70 for each cell.
        const int c = 70 * a - 35;
        EXPECT_TRUE(hasInk(window, {l + c, t - 20, l + c + 12, t - 4}, Colours::ButtonFace)) << a;
        EXPECT_TRUE(hasInk(window, {l - 15, t + c, l - 3, t + c + 16}, Colours::ButtonFace)) << a;
    }
    // Nothing is left where the 5 x 5 board had its last labels.
    EXPECT_FALSE(hasInk(window, {166 + 315, 44, 166 + 327, 60}, Colours::ButtonFace));
    // The fifth row label of the old board: its box started at 166, so the label began at 166 - 15
    // = 151, and 70 * 5 - 35 = 315 pixels down.
    EXPECT_FALSE(hasInk(window, {151, 64 + 315, 163, 64 + 331}, Colours::ButtonFace));
}

TEST_F(MainWindowTest, ConnectorLinesJoinTheModeButtonsToTheirPanels)
{
    const QImage& window = windowImage();
    // The strip is wider than the line, so grey pixels are counted: a line two pixels wide gives
    // at least 20 over 10 rows. It lies between the mode buttons and GO, the next strip between
    // the size and the mode buttons.
    EXPECT_GE(countOf(window, {843, 230, 848, 240}, Colours::Grey), 2 * 10);
    EXPECT_GE(countOf(window, {716, 140, 721, 170}, Colours::Grey), 2 * 30);
}

} // namespace
