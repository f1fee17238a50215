/*
 * Lines are drawn on fresh white bitmaps and the painted pixels compared with exact sets, counts
 * or bounds. The rule under test for one-pixel pens is that a line owns its first point but not
 * its last, so joined lines meet without a gap and a closed outline needs no extra point. Wide
 * pens follow another rule: they have round ends and do cover the last point.
 */
#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

// The name becomes part of the test's name, so googletest needs it unique and made of letters,
// digits or underscores.
struct LineCase
{
    const char* name;
    Point from;
    Point to;
    // googletest finds this operator and prints the case's name when a test fails, instead of the
    // raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }
};

class OnePixelLine : public ::testing::TestWithParam<LineCase>
{
protected:
    Bitmap bitmap {PixelFormat::Rgb32, 40, 40};
};

TEST_P(OnePixelLine, FirstPointPaintedLastPointNot)
{
    const auto [name, from, to] = GetParam();
    Canvas& canvas = bitmap.canvas();
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
    // The pen position reaches the end although that pixel stays unpainted; a following lineTo
    // starts there and paints it.
    EXPECT_EQ(canvas.penPos, to);

    const PixelSet painted = pixelsOf(bitmap.image(), Colours::Black);
    // From (1, 20) to (31, 9) the distances are 30 and 11, so 30 pixels are due. The zero-length
    // case gives 0, and then not even its start is painted.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    EXPECT_EQ(int(painted.size()), steps) << "one pixel per step of the major axis";
    EXPECT_EQ(painted.count({from.x, from.y}), steps > 0 ? 1u : 0u);
    EXPECT_FALSE(painted.count({to.x, to.y}));
    for (const auto& [x, y] : painted) {
        EXPECT_GE(x, std::min(from.x, to.x));
        EXPECT_LE(x, std::max(from.x, to.x));
        EXPECT_GE(y, std::min(from.y, to.y));
        EXPECT_LE(y, std::max(from.y, to.y));
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, OnePixelLine,
                         ::testing::Values(LineCase {"Right", {5, 10}, {20, 10}},
                                           LineCase {"Left", {20, 10}, {5, 10}},
                                           LineCase {"Down", {7, 3}, {7, 30}},
                                           LineCase {"Up", {7, 30}, {7, 3}},
                                           LineCase {"DiagonalDownRight", {2, 2}, {12, 12}},
                                           LineCase {"DiagonalUpLeft", {12, 12}, {2, 2}},
                                           LineCase {"ShallowUpRight", {1, 20}, {31, 9}},
                                           LineCase {"SteepDownLeft", {30, 1}, {21, 38}},
                                           LineCase {"ZeroLength", {9, 9}, {9, 9}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Lines, LeftAndUpwardLinesAreNotShifted)
{
    Bitmap bitmap(PixelFormat::Rgb32, 20, 20);
    Canvas& canvas = bitmap.canvas();
    canvas.moveTo(10, 4);
    canvas.lineTo(5, 4);
    canvas.moveTo(15, 10);
    canvas.lineTo(15, 6);
    // Leftward the line covers x = 10 down to 6 and upward y = 10 down to 7: the start is kept and
    // the end left out, whatever the direction.
    EXPECT_EQ(
            pixelsOf(bitmap.image(), Colours::Black),
            (PixelSet {
                    {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {15, 7}, {15, 8}, {15, 9}, {15, 10}}));
}

TEST(Lines, ClosedPolylinePaintsEveryJointOnce)
{
    // A cell frame as the board draws it: p, down, right, up, back to p.
    Bitmap bitmap(PixelFormat::Rgb32, 80, 80);
    Canvas& canvas = bitmap.canvas();
    canvas.pen = {Colours::Red, 1};
    const int x = 10, y = 12;
    canvas.polyline({{x, y}, {x, y + 55}, {x + 55, y + 55}, {x + 55, y}, {x, y}});
    const PixelSet painted = pixelsOf(bitmap.image(), Colours::Red);
    // Each side paints 55 pixels and leaves its end to the next side; the last one ends on p,
    // which the first has already painted.
    EXPECT_EQ(painted.size(), 4u * 55u);
    for (const auto& corner : {std::pair {x, y}, {x, y + 55}, {x + 55, y + 55}, {x + 55, y}})
        EXPECT_TRUE(painted.count(corner));
    // The box's right and bottom are exclusive, hence 56: the last painted column is x + 55.
    EXPECT_EQ(inkBox(bitmap.image()), (Rect {x, y, x + 56, y + 56}));
}

TEST(Lines, WidePenHasRoundEndsAndPaintsItsLastPoint)
{
    Bitmap bitmap(PixelFormat::Rgb32, 40, 40);
    Canvas& canvas = bitmap.canvas();
    canvas.pen = {Colours::Black, 4};
    canvas.moveTo(10, 20);
    canvas.lineTo(30, 20);
    const Rect ink = inkBox(bitmap.image());
    EXPECT_TRUE(pixelsOf(bitmap.image(), Colours::Black).count({30, 20}));
    EXPECT_NEAR(ink.height(), 4, 1);
    // Only bounds are checked, as the exact shape of the round ends is left open: a height of 3 to
    // 5, and ink at least from column 9 to column 31.
    EXPECT_LE(ink.left, 9);
    EXPECT_GE(ink.right, 32);
}

TEST(Lines, FifteenBitBitmapsTakeLinesToo)
{
    Bitmap bitmap(PixelFormat::Rgb15, 30, 30);
    Canvas& canvas = bitmap.canvas();
    canvas.pen = {rgbColour(0xE0, 0xE0, 0xFF), 1}; // the page grid's pale blue
    canvas.moveTo(0, 20);
    // The end lies one past the last column, so that column 29 is painted too. 0xE0 is kept as
    // 11100 and read back as 11100111, which is 0xE7.
    canvas.lineTo(30, 20);
    EXPECT_EQ(canvas.pixel(0, 20), rgbColour(0xE7, 0xE7, 0xFF));
    EXPECT_EQ(canvas.pixel(29, 20), rgbColour(0xE7, 0xE7, 0xFF));
    EXPECT_EQ(canvas.pixel(0, 19), Colours::White);
}

} // namespace
