/*
 * Checks where the buttons of a ButtonArray lie, which pixels react to the mouse and how the
 * control's size follows from its grid. The parameterized tests take one case at a time through
 * the fixture's array and compare it with figures worked out from the rectangles or listed in the
 * tables. Where the look after a layout change is compared, repaintNow runs first so that the
 * surface shows the new layout.
 */
#include "button_array_fixture.h"

#include "platform/bitmap.h"

namespace {

// The sensitive area of a button is its rectangle without the buttonEdge + 1 leftmost and topmost
// and the buttonEdge rightmost and bottommost pixels.
class ButtonArrayHitTest : public ButtonArrayFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The base call installs the log handlers and a 1 x 4 grid; the 2 x 2 grid set afterwards
        // gives a button neighbours in both directions.
        ButtonArrayFixture::SetUp();
        array.setRows(2);
        array.setColumns(2);
        array.setButtonEdge(u8(GetParam()));
        array.repaintNow();
    }

    // Expected from the rectangles alone.
    std::uint8_t buttonAt(int x, int y) const
    {
        const int edge = GetParam();
        for (int nr = 0; nr < 4; ++nr) {
            const Rect r = array.buttonRect(u8(nr));
            // right and bottom are exclusive. With edge 1 a button from 0 to 60 reacts at 2 to 58,
            // which is 57 pixels.
            if (x >= r.left + edge + 1 && x < r.right - edge && y >= r.top + edge + 1
                && y < r.bottom - edge)
                return u8(nr);
        }
        return ButtonArray::NoButton;
    }

    // A failing ASSERT leaves just this call; the loops in the test go on with the next pixel.
    void expectHover(int x, int y)
    {
        mouse.move(x, y);
        const std::uint8_t expected = buttonAt(x, y);
        ASSERT_EQ(array.hoverButton(), expected) << x << ", " << y;
        ASSERT_EQ(array.pointer(),
                  expected == ButtonArray::NoButton ? PointerShape::Arrow : PointerShape::HandPoint)
                << x << ", " << y;
    }
};

TEST_P(ButtonArrayHitTest, AcrossTheMiddleOfEachRowAndColumn)
{
    moveOnto(3); // start from a button, so that the first dead pixel shows the arrow
    // Buttons 0 and 3 lie on the diagonal of the 2 x 2 grid, so their middles cover both rows and
    // both columns. The loops start and end 3 pixels outside the control.
    for (int nr : {0, 3}) {
        for (int x = -3; x < array.width() + 3; ++x)
            expectHover(x, middle(nr).y);
        for (int y = -3; y < array.height() + 3; ++y)
            expectHover(middle(nr).x, y);
    }
}

TEST_P(ButtonArrayHitTest, OutermostPixelsOfAButtonAreDead)
{
    const int edge = GetParam();
    const Rect r = array.buttonRect(3);
    const int y = middle(3).y;
    // With edge 2 the pixel at left + 3 is the first that reacts and left + 2 is still dead.
    mouse.move(r.left + edge + 1, y);
    EXPECT_EQ(array.hoverButton(), 3);
    mouse.move(r.left + edge, y);
    EXPECT_EQ(array.hoverButton(), ButtonArray::NoButton);
    EXPECT_EQ(array.cursor().shape(), Qt::ArrowCursor);
    mouse.move(r.right - 1 - edge, y);
    EXPECT_EQ(array.hoverButton(), 3);
    EXPECT_EQ(array.cursor().shape(), Qt::PointingHandCursor);
    take();
    mouse.move(r.right - edge, y);
    EXPECT_EQ(array.hoverButton(), ButtonArray::NoButton);
    // The highlight goes with it.
    EXPECT_EQ(take(), Log {"paint 3 flat"});
    EXPECT_EQ(surfaceAt(middle(3).x, r.top), DefaultButtonColours.line);
}

INSTANTIATE_TEST_SUITE_P(Edges, ButtonArrayHitTest, ::testing::Values(1, 2));

using ButtonArrayGeometry = ButtonArrayFixture;

TEST_F(ButtonArrayGeometry, DefaultsAfterCreation)
{
    // A separate array is needed, since SetUp has already changed the grid of the fixture's own.
    QWidget parent;
    const ButtonArray fresh(&parent);
    EXPECT_EQ(fresh.width(), 105);
    EXPECT_EQ(fresh.height(), 85);
    EXPECT_EQ(fresh.buttonShape(), ButtonShape::Raised);
    EXPECT_EQ(fresh.buttonEdge(), 1);
    EXPECT_EQ(fresh.hoverButton(), ButtonArray::NoButton);
    EXPECT_EQ(fresh.pressedButton(), ButtonArray::NoButton);
    EXPECT_EQ(&fresh.buttonColours(), &DefaultButtonColours);
    // 0x50 is Up (0x40), Latch (0x10) and group 0. The four buttons of the default grid have it;
    // the byte after them is 0.
    for (int nr = 0; nr < 4; ++nr)
        EXPECT_EQ(fresh.buttonStates()[nr], 0x50) << nr;
    EXPECT_EQ(fresh.buttonStates()[4], 0);
}

struct GridCase
{
    const char* name;
    std::vector<std::pair<char, int>> steps; // 'R' setRows, 'C' setColumns, from 2 x 2
    int rows;
    int columns;
};

class ButtonArrayGrid : public ButtonArrayFixture, public ::testing::WithParamInterface<GridCase>
{ };

TEST_P(ButtonArrayGrid, StaysWithinFortyEightButtons)
{
    array.setRows(2);
    array.setColumns(2);
    for (auto [what, value] : GetParam().steps)
        what == 'R' ? array.setRows(u8(value)) : array.setColumns(u8(value));
    EXPECT_EQ(array.rows(), GetParam().rows);
    EXPECT_EQ(array.columns(), GetParam().columns);
    // The last button of the grid exists and the one after it is hidden, so the state table agrees
    // with the new size.
    EXPECT_EQ(array.buttonState(u8(GetParam().rows * GetParam().columns - 1)), ButtonState::Up);
    EXPECT_EQ(array.buttonState(u8(GetParam().rows * GetParam().columns)), ButtonState::Hidden);
}

// The value just set wins: it is kept within 1 to 48, and when the product exceeds 48 the other
// count drops to 1. Setting 8 rows and then 8 columns would make 64 buttons, so the result is 1 x
// 8, not 6 x 8; 24 x 2 is exactly 48 and stays.
INSTANTIATE_TEST_SUITE_P(
        Clamps, ButtonArrayGrid,
        ::testing::Values(GridCase {"ColumnsEightOnRowsEight", {{'R', 8}, {'C', 8}}, 1, 8},
                          GridCase {"RowsEightOnColumnsEight", {{'C', 8}, {'R', 8}}, 8, 1},
                          GridCase {"RowsZero", {{'R', 0}}, 1, 2},
                          GridCase {"ColumnsZero", {{'C', 0}}, 2, 1},
                          GridCase {"RowsSixty", {{'R', 60}}, 48, 1},
                          GridCase {"RowsSixtyOnOneColumn", {{'C', 1}, {'R', 60}}, 48, 1},
                          GridCase {"ColumnsSixty", {{'C', 60}}, 1, 48},
                          GridCase {"ExactlyFortyEight", {{'R', 24}}, 24, 2},
                          GridCase {"SixByEight", {{'C', 8}, {'R', 6}}, 6, 8}),
        [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonArrayGeometry, ButtonSizeAndEdgeClamps)
{
    // Sizes below 10 are raised to 10, and 255 is the largest a byte can hold.
    const std::vector<std::tuple<int, int, int>> sizes {
            {5, 10, 10}, {0, 10, 10}, {9, 10, 10}, {10, 10, 10}, {11, 11, 11}, {255, 255, 255}};
    for (auto [given, width, height] : sizes) {
        array.setButtonWidth(u8(given));
        array.setButtonHeight(u8(given));
        EXPECT_EQ(array.buttonWidth(), width) << given;
        EXPECT_EQ(array.buttonHeight(), height) << given;
    }
    // The edge is kept at 1 or 2, so 0 becomes 1 and 3 becomes 2.
    for (auto [given, edge] :
         std::vector<std::pair<int, int>> {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {255, 2}}) {
        array.setButtonEdge(u8(given));
        EXPECT_EQ(array.buttonEdge(), edge) << given;
    }
}

// The arrays of the main window and the print window, set up as they set them up.
struct FitCase
{
    const char* name;
    int rows, columns, width, height, spacing, border;
    int fitWidth, fitHeight;
};

class ButtonArrayFit : public ButtonArrayFixture, public ::testing::WithParamInterface<FitCase>
{ };

// The width is columns * width + (columns - 1) * spacing + 2 * border, and the height likewise
// from the rows. For "Size" that is 3 * 60 + 2 * 2 + 2 * 2 = 188 by 2 * 30 + 2 + 4 = 66.
TEST_P(ButtonArrayFit, SizeFollowsTheGrid)
{
    const FitCase& c = GetParam();
    array.setRows(u8(c.rows));
    array.setColumns(u8(c.columns));
    array.setButtonWidth(u8(c.width));
    array.setButtonHeight(u8(c.height));
    array.setButtonSpacing(u8(c.spacing));
    array.setBorder(u8(c.border));
    EXPECT_EQ(array.width(), c.fitWidth);
    EXPECT_EQ(array.height(), c.fitHeight);
    EXPECT_EQ(array.surface().size(), QSize(c.fitWidth, c.fitHeight));
    const Rect last = array.buttonRect(u8(c.rows * c.columns - 1));
    EXPECT_EQ(last.right + c.border, c.fitWidth);
    EXPECT_EQ(last.bottom + c.border, c.fitHeight);
}

INSTANTIATE_TEST_SUITE_P(Windows, ButtonArrayFit,
                         ::testing::Values(FitCase {"Menu", 1, 4, 85, 30, 5, 0, 355, 30},
                                           FitCase {"Backtracking", 1, 2, 65, 30, 5, 0, 135, 30},
                                           FitCase {"Options", 3, 1, 140, 36, 5, 0, 140, 118},
                                           FitCase {"Size", 2, 3, 60, 30, 2, 2, 188, 66},
                                           FitCase {"Mode", 1, 3, 60, 36, 2, 2, 188, 40},
                                           FitCase {"Clear", 1, 1, 60, 36, 5, 0, 60, 36},
                                           FitCase {"Go", 1, 1, 60, 36, 5, 0, 60, 36},
                                           FitCase {"PageOrientation", 1, 2, 50, 50, 5, 0, 105,
                                                    50}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonArrayGeometry, ButtonRectanglesGoRowByRow)
{
    array.setRows(2);
    array.setColumns(3);
    array.setButtonWidth(60);
    array.setButtonHeight(30);
    array.setButtonSpacing(2);
    array.setBorder(2);
    EXPECT_EQ(array.buttonRect(0), (Rect {2, 2, 62, 32}));
    EXPECT_EQ(array.buttonRect(2), (Rect {126, 2, 186, 32}));
    // One step is 62 across and 32 down. Button 4 is row 1, column 1 counted from 0, so it starts
    // at 2 + 62 = 64 and 2 + 32 = 34.
    EXPECT_EQ(array.buttonRect(4), (Rect {64, 34, 124, 64}));
}

TEST_F(ButtonArrayGeometry, PlacedControlKeepsItsPlaceWhenItsGridChanges)
{
    // The 10 x 10 asked for gives way to the size the three columns need, while left and top stay.
    array.setBounds(688, 64, 10, 10);
    array.setColumns(3);
    EXPECT_EQ(array.geometry(), QRect(688, 64, 150, 50));
}

// Flat corners are buttonHeight div 2, kept within 10..40: compared with a rounded rectangle of
// that corner drawn on its own.
class ButtonArrayCorner : public ButtonArrayFixture,
                          public ::testing::WithParamInterface<std::pair<int, int>>
{ };

TEST_P(ButtonArrayCorner, FlatCornerSize)
{
    const auto [height, corner] = GetParam();
    array.setRows(1);
    array.setColumns(1);
    // One button without a border fills the surface, so whole images can be compared.
    array.setBorder(0);
    array.setButtonWidth(120);
    array.setButtonHeight(u8(height));
    array.setButtonShape(ButtonShape::Flat);
    array.repaintNow();

    Bitmap expected(PixelFormat::Rgb32, 120, height);
    Canvas& c = expected.canvas();
    // The ground is filled first, since the pixels outside the round corners show the array's own
    // colour.
    c.brush = {array.colour(), BrushStyle::Solid};
    c.fillRect({0, 0, 120, height});
    c.pen = {DefaultButtonColours.line, 1};
    c.brush.colour = DefaultButtonColours.face;
    c.roundRect(1, 1, 120, height, corner, corner);
    EXPECT_EQ(array.surface(), expected.image());

    // The comparison tells neighbouring sizes apart.
    c.roundRect(1, 1, 120, height, corner + 2, corner + 2);
    EXPECT_NE(array.surface(), expected.image());
}

// 30, 36 and 50 give their halves. 12 would give 6 and is raised to 10; 100 would give 50 and is
// cut to 40.
INSTANTIATE_TEST_SUITE_P(Heights, ButtonArrayCorner,
                         ::testing::Values(std::pair {30, 15}, std::pair {36, 18},
                                           std::pair {50, 25}, std::pair {12, 10},
                                           std::pair {100, 40}));

} // namespace
