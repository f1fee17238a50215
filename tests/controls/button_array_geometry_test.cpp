#include "button_array_fixture.h"

#include "platform/bitmap.h"

namespace {

// The sensitive area of a button is its rectangle without the BtnEdge + 1 leftmost and topmost
// and the BtnEdge rightmost and bottommost pixels.
class ButtonArrayHitTest : public ButtonArrayFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ButtonArrayFixture::SetUp();
        array.SetRows(2);
        array.SetColumns(2);
        array.SetBtnEdge(U8(GetParam()));
        array.Update();
    }

    // Expected from the rectangles alone.
    std::uint8_t ButtonAt(int x, int y) const
    {
        const int edge = GetParam();
        for (int nr = 0; nr < 4; ++nr) {
            const TRect r = array.BtnRect(U8(nr));
            if (x >= r.left + edge + 1 && x < r.right - edge && y >= r.top + edge + 1
                && y < r.bottom - edge)
                return U8(nr);
        }
        return TKorArrayBtn::NoBtn;
    }

    void ExpectHover(int x, int y)
    {
        mouse.Move(x, y);
        const std::uint8_t expected = ButtonAt(x, y);
        ASSERT_EQ(array.HoverBtn(), expected) << x << ", " << y;
        ASSERT_EQ(array.Cursor(), expected == TKorArrayBtn::NoBtn ? crArrow : crHandPoint)
                << x << ", " << y;
    }
};

TEST_P(ButtonArrayHitTest, AcrossTheMiddleOfEachRowAndColumn)
{
    MoveOnto(3); // start from a button, so that the first dead pixel shows the arrow
    for (int nr : {0, 3}) {
        for (int x = -3; x < array.width() + 3; ++x)
            ExpectHover(x, Middle(nr).y);
        for (int y = -3; y < array.height() + 3; ++y)
            ExpectHover(Middle(nr).x, y);
    }
}

TEST_P(ButtonArrayHitTest, OutermostPixelsOfAButtonAreDead)
{
    const int edge = GetParam();
    const TRect r = array.BtnRect(3);
    const int y = Middle(3).y;
    mouse.Move(r.left + edge + 1, y);
    EXPECT_EQ(array.HoverBtn(), 3);
    mouse.Move(r.left + edge, y);
    EXPECT_EQ(array.HoverBtn(), TKorArrayBtn::NoBtn);
    EXPECT_EQ(array.cursor().shape(), Qt::ArrowCursor);
    mouse.Move(r.right - 1 - edge, y);
    EXPECT_EQ(array.HoverBtn(), 3);
    EXPECT_EQ(array.cursor().shape(), Qt::PointingHandCursor);
    Take();
    mouse.Move(r.right - edge, y);
    EXPECT_EQ(array.HoverBtn(), TKorArrayBtn::NoBtn);
    // The highlight goes with it.
    EXPECT_EQ(Take(), Log {"paint 3 flat"});
    EXPECT_EQ(SurfaceAt(Middle(3).x, r.top), DefaultBtnColors.Line);
}

INSTANTIATE_TEST_SUITE_P(Edges, ButtonArrayHitTest, ::testing::Values(1, 2));

using ButtonArrayGeometry = ButtonArrayFixture;

TEST_F(ButtonArrayGeometry, DefaultsAfterCreation)
{
    QWidget parent;
    const TKorArrayBtn fresh(&parent);
    EXPECT_EQ(fresh.width(), 105);
    EXPECT_EQ(fresh.height(), 85);
    EXPECT_EQ(fresh.BtnShape(), bs3D);
    EXPECT_EQ(fresh.BtnEdge(), 1);
    EXPECT_EQ(fresh.HoverBtn(), TKorArrayBtn::NoBtn);
    EXPECT_EQ(fresh.PressedBtn(), TKorArrayBtn::NoBtn);
    EXPECT_EQ(&fresh.BtnColors(), &DefaultBtnColors);
    for (int nr = 0; nr < 4; ++nr)
        EXPECT_EQ(fresh.BtnStates()[nr], 0x50) << nr;
    EXPECT_EQ(fresh.BtnStates()[4], 0);
}

struct GridCase
{
    const char* name;
    std::vector<std::pair<char, int>> steps; // 'R' SetRows, 'C' SetColumns, from 2 x 2
    int rows;
    int columns;
};

class ButtonArrayGrid : public ButtonArrayFixture, public ::testing::WithParamInterface<GridCase>
{ };

TEST_P(ButtonArrayGrid, StaysWithinFortyEightButtons)
{
    array.SetRows(2);
    array.SetColumns(2);
    for (auto [what, value] : GetParam().steps)
        what == 'R' ? array.SetRows(U8(value)) : array.SetColumns(U8(value));
    EXPECT_EQ(array.Rows(), GetParam().rows);
    EXPECT_EQ(array.Columns(), GetParam().columns);
    EXPECT_EQ(array.GetBtnState(U8(GetParam().rows * GetParam().columns - 1)), stFlat);
    EXPECT_EQ(array.GetBtnState(U8(GetParam().rows * GetParam().columns)), stHidden);
}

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
    const std::vector<std::tuple<int, int, int>> sizes {
            {5, 10, 10}, {0, 10, 10}, {9, 10, 10}, {10, 10, 10}, {11, 11, 11}, {255, 255, 255}};
    for (auto [given, width, height] : sizes) {
        array.SetBtnWidth(U8(given));
        array.SetBtnHeight(U8(given));
        EXPECT_EQ(array.BtnWidth(), width) << given;
        EXPECT_EQ(array.BtnHeight(), height) << given;
    }
    for (auto [given, edge] :
         std::vector<std::pair<int, int>> {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {255, 2}}) {
        array.SetBtnEdge(U8(given));
        EXPECT_EQ(array.BtnEdge(), edge) << given;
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

TEST_P(ButtonArrayFit, SizeFollowsTheGrid)
{
    const FitCase& c = GetParam();
    array.SetRows(U8(c.rows));
    array.SetColumns(U8(c.columns));
    array.SetBtnWidth(U8(c.width));
    array.SetBtnHeight(U8(c.height));
    array.SetBtnSpacing(U8(c.spacing));
    array.SetBorder(U8(c.border));
    EXPECT_EQ(array.width(), c.fitWidth);
    EXPECT_EQ(array.height(), c.fitHeight);
    EXPECT_EQ(array.Surface().size(), QSize(c.fitWidth, c.fitHeight));
    const TRect last = array.BtnRect(U8(c.rows * c.columns - 1));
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
    array.SetRows(2);
    array.SetColumns(3);
    array.SetBtnWidth(60);
    array.SetBtnHeight(30);
    array.SetBtnSpacing(2);
    array.SetBorder(2);
    EXPECT_EQ(array.BtnRect(0), (TRect {2, 2, 62, 32}));
    EXPECT_EQ(array.BtnRect(2), (TRect {126, 2, 186, 32}));
    EXPECT_EQ(array.BtnRect(4), (TRect {64, 34, 124, 64}));
}

TEST_F(ButtonArrayGeometry, PlacedControlKeepsItsPlaceWhenItsGridChanges)
{
    array.SetBounds(688, 64, 10, 10);
    array.SetColumns(3);
    EXPECT_EQ(array.geometry(), QRect(688, 64, 150, 50));
}

// Flat corners are BtnHeight div 2, kept within 10..40: compared with a rounded rectangle of
// that corner drawn on its own.
class ButtonArrayCorner : public ButtonArrayFixture,
                          public ::testing::WithParamInterface<std::pair<int, int>>
{ };

TEST_P(ButtonArrayCorner, FlatCornerSize)
{
    const auto [height, corner] = GetParam();
    array.SetRows(1);
    array.SetColumns(1);
    array.SetBorder(0);
    array.SetBtnWidth(120);
    array.SetBtnHeight(U8(height));
    array.SetBtnShape(bsFlat);
    array.Update();

    Bitmap expected(pf32bit, 120, height);
    Canvas& c = expected.canvas();
    c.Brush = {array.Color(), bsSolid};
    c.FillRect({0, 0, 120, height});
    c.Pen = {DefaultBtnColors.Line, 1};
    c.Brush.Color = DefaultBtnColors.Face;
    c.RoundRect(1, 1, 120, height, corner, corner);
    EXPECT_EQ(array.Surface(), expected.Image());

    // The comparison tells neighbouring sizes apart.
    c.RoundRect(1, 1, 120, height, corner + 2, corner + 2);
    EXPECT_NE(array.Surface(), expected.Image());
}

INSTANTIATE_TEST_SUITE_P(Heights, ButtonArrayCorner,
                         ::testing::Values(std::pair {30, 15}, std::pair {36, 18},
                                           std::pair {50, 25}, std::pair {12, 10},
                                           std::pair {100, 40}));

} // namespace
