/*
 * Rectangles, rounded rectangles and ellipses are drawn on white bitmaps, with different colours
 * for pen and brush so that outline and filling can be told apart afterwards. Plain rectangles are
 * compared with exact pixel sets built by box and minus. Curved figures are held to properties
 * instead: they stay inside their box, mirror in both directions, and reach or avoid certain
 * pixels. Coordinates follow one convention throughout, with right and bottom exclusive.
 */
#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace {

// The pixels from left to right - 1 and top to bottom - 1, so box(2, 3, 7, 9) holds 5 x 6 = 30; a
// side of zero or less gives an empty set.
PixelSet box(int left, int top, int right, int bottom)
{
    PixelSet box;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            box.insert({x, y});
    return box;
}

// The first set is taken by value and cut down here, so the caller's set stays whole; pixels of b
// that a lacks are ignored.
PixelSet minus(PixelSet a, const PixelSet& b)
{
    for (const auto& p : b)
        a.erase(p);
    return a;
}

TEST(Rectangles, FillRectRightAndBottomAreExclusive)
{
    Bitmap bitmap(PixelFormat::Rgb32, 20, 20);
    Canvas& canvas = bitmap.canvas();
    canvas.brush = {Colours::Blue, BrushStyle::Clear}; // the style does not matter to fillRect
    canvas.fillRect({2, 3, 7, 9});
    EXPECT_EQ(pixelsOf(bitmap.image(), Colours::Blue), box(2, 3, 7, 9));
    // Zero width paints nothing, so the count below is still the 30 pixels of the first call.
    canvas.fillRect({10, 10, 10, 15}); // empty
    EXPECT_EQ(pixelsOf(bitmap.image(), Colours::Blue).size(), 30u);
}

TEST(Rectangles, FrameRectIsTheOneInsideRingInTheBrushColour)
{
    Bitmap bitmap(PixelFormat::Rgb32, 20, 20);
    Canvas& canvas = bitmap.canvas();
    // A wide pen in another colour shows that frameRect ignores it: the ring stays one pixel thick
    // and blue, 30 - 12 = 18 pixels.
    canvas.pen = {Colours::Red, 3};
    canvas.brush = {Colours::Blue, BrushStyle::Solid};
    canvas.frameRect({2, 3, 7, 9});
    EXPECT_EQ(pixelsOf(bitmap.image(), Colours::Blue), minus(box(2, 3, 7, 9), box(3, 4, 6, 8)));
}

TEST(Rectangles, RectangleIsOutlinedByThePenAndFilledByTheBrush)
{
    Bitmap bitmap(PixelFormat::Rgb32, 30, 30);
    Canvas& canvas = bitmap.canvas();
    canvas.pen = {Colours::Red, 1};
    canvas.brush = {Colours::Blue, BrushStyle::Solid};
    canvas.rectangle(2, 3, 12, 10);
    EXPECT_EQ(pixelsOf(bitmap.image(), Colours::Red), minus(box(2, 3, 12, 10), box(3, 4, 11, 9)));
    EXPECT_EQ(pixelsOf(bitmap.image(), Colours::Blue), box(3, 4, 11, 9));

    // A pen of width 2 takes both its rings from inside the box, 100 - 36 = 64 pixels, and does
    // not spill over the edge. This rectangle stands clear of the first one, so neither disturbs
    // the other's pixels.
    canvas.pen = {Colours::Black, 2};
    canvas.brush.style = BrushStyle::Clear;
    canvas.rectangle(14, 14, 24, 24);
    EXPECT_EQ(pixelsOf(bitmap.image(), Colours::Black),
              minus(box(14, 14, 24, 24), box(16, 16, 22, 22)));
    EXPECT_EQ(canvas.pixel(18, 18), Colours::White);
}

// The figure's pixels (pen or brush) of a rounded rectangle drawn on white.
struct Figure
{
    PixelSet pen;
    PixelSet all;
};

Figure drawRounded(int l, int t, int r, int b, int w, int h, int penWidth = 1)
{
    // The five spare columns and rows keep paint beyond the right or bottom edge visible; a tight
    // bitmap would clip it and hide the mistake.
    Bitmap bitmap(PixelFormat::Rgb32, r + 5, b + 5);
    Canvas& canvas = bitmap.canvas();
    canvas.pen = {Colours::Red, penWidth};
    canvas.brush = {Colours::Blue, BrushStyle::Solid};
    canvas.roundRect(l, t, r, b, w, h);
    // At this point the second set holds only the brush's pixels; the insert below completes it
    // with the outline.
    Figure figure {pixelsOf(bitmap.image(), Colours::Red), pixelsOf(bitmap.image(), Colours::Blue)};
    figure.all.insert(figure.pen.begin(), figure.pen.end());
    return figure;
}

// The mirror of x is l + r - 1 - x because r is exclusive: with l = 2 and r = 86, column 2 pairs
// with column 85. A failed ASSERT leaves only this function, and the calling test goes on.
void expectSymmetricInsideItsBox(const PixelSet& pixels, int l, int t, int r, int b)
{
    for (const auto& [x, y] : pixels) {
        ASSERT_TRUE(x >= l && x < r && y >= t && y < b) << x << ", " << y;
        ASSERT_TRUE(pixels.count({l + r - 1 - x, y})) << "left-right at " << x << ", " << y;
        ASSERT_TRUE(pixels.count({x, t + b - 1 - y})) << "top-bottom at " << x << ", " << y;
    }
}

struct RoundCase
{
    int width;
    int height;
    int corner;
};

class RoundRectCorners : public ::testing::TestWithParam<RoundCase>
{ };

TEST_P(RoundRectCorners, CornerOfKByKAndSymmetric)
{
    const auto [w, h, k] = GetParam();
    const int l = 2, t = 3, r = l + w, b = t + h;
    const Figure figure = drawRounded(l, t, r, b, k, k);
    expectSymmetricInsideItsBox(figure.all, l, t, r, b);
    // What the corners cut off lies in the k/2 x k/2 squares at the corners, and the corner
    // pixel itself is always cut.
    for (const auto& [x, y] : minus(box(l, t, r, b), figure.all)) {
        // The halves are whole numbers: for k = 15 and a width of 84 from l = 2, pixels may be
        // missing only in columns 2 to 8 and 79 to 85, and likewise in rows.
        EXPECT_TRUE((x < l + k / 2 || x >= r - k / 2) && (y < t + k / 2 || y >= b - k / 2))
                << x << ", " << y;
    }
    EXPECT_FALSE(figure.all.count({l, t}));
    // The straight edges run between the corners, drawn by the pen.
    EXPECT_TRUE(figure.pen.count({l, t + h / 2}));
    EXPECT_TRUE(figure.pen.count({l + w / 2, b - 1}));
}

// The button shapes: 85 x 30, 60 x 36, 140 x 36, 50 x 50 with their corners.
INSTANTIATE_TEST_SUITE_P(Buttons, RoundRectCorners,
                         ::testing::Values(RoundCase {84, 29, 15}, RoundCase {59, 35, 18},
                                           RoundCase {139, 35, 18}, RoundCase {49, 49, 25},
                                           RoundCase {20, 12, 10}));

TEST(RoundRect, WidePenBandFollowsTheOutline)
{
    const Figure figure = drawRounded(1, 1, 60, 36, 18, 18, 2);
    expectSymmetricInsideItsBox(figure.all, 1, 1, 60, 36);
    // Row 18 is halfway down, clear of the 9-pixel corners, so the left edge is straight there:
    // columns 1 and 2 belong to the pen and column 3 no longer does.
    EXPECT_TRUE(figure.pen.count({1, 18}) && figure.pen.count({2, 18}));
    EXPECT_FALSE(figure.pen.count({3, 18}));
}

class EllipseSizes : public ::testing::TestWithParam<std::pair<int, int>>
{ };

TEST_P(EllipseSizes, InsideItsBoxSymmetricAndTouchingEverySide)
{
    const auto [w, h] = GetParam();
    const int l = 3, t = 4, r = l + w, b = t + h;
    Bitmap bitmap(PixelFormat::Rgb32, r + 5, b + 5);
    Canvas& canvas = bitmap.canvas();
    canvas.pen = {Colours::Black, 1};
    canvas.brush = {Colours::Blue, BrushStyle::Solid};
    canvas.ellipse(l, t, r, b);
    // Outline and filling are joined before the check, because a tiny ellipse such as 1 x 1 has no
    // room for both.
    PixelSet all = pixelsOf(bitmap.image(), Colours::Black);
    const PixelSet fill = pixelsOf(bitmap.image(), Colours::Blue);
    all.insert(fill.begin(), fill.end());
    expectSymmetricInsideItsBox(all, l, t, r, b);
    // Symmetry alone would accept a figure that is too small; the ink must also reach the four
    // sides.
    EXPECT_EQ(inkBox(bitmap.image()), (Rect {l, t, r, b}));
}

// The selection marks are 10 x 10; the rest are sizes where Qt's own ellipse goes wrong.
INSTANTIATE_TEST_SUITE_P(Sizes, EllipseSizes,
                         ::testing::Values(std::pair {10, 10}, std::pair {1, 1}, std::pair {2, 3},
                                           std::pair {7, 5}, std::pair {11, 11}, std::pair {24, 17},
                                           std::pair {60, 59}, std::pair {33, 60}));

TEST(Ellipse, ClearBrushLeavesTheInsideAlone)
{
    Bitmap bitmap(PixelFormat::Rgb32, 30, 30);
    Canvas& canvas = bitmap.canvas();
    canvas.brush = {Colours::Blue, BrushStyle::Clear};
    // No pen is set, so this relies on a new canvas starting with a black one. The ellipse fills
    // the bitmap: it touches column 0 at mid-height, while the corner lies outside the curve.
    canvas.ellipse(0, 0, 30, 30);
    EXPECT_EQ(canvas.pixel(15, 15), Colours::White);
    EXPECT_EQ(canvas.pixel(0, 15), Colours::Black);
    EXPECT_EQ(canvas.pixel(0, 0), Colours::White);
}

} // namespace
