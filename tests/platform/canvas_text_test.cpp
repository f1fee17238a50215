#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TextOnBitmap : public ::testing::TestWithParam<int>
{
protected:
    Bitmap bitmap {pf32bit, 200, 100};
    Canvas& canvas = bitmap.canvas();

    void SetUp() override
    {
        canvas.Brush = {clWhite, bsClear};
        canvas.Font = {"arial", GetParam(), 0, clBlack};
    }
};

TEST_P(TextOnBitmap, TopOfTheCellIsAtY)
{
    const int h = GetParam();
    const int ascent = CellAscent("arial", h);
    canvas.TextOut(10, 20, "H");
    const TRect ink = InkBox(bitmap.Image());
    // "H" stands on the baseline and its cap height is 1409 / 2048 of the em.
    EXPECT_EQ(ink.bottom, 20 + ascent);
    EXPECT_NEAR(ink.top, 20 + ascent - EmPixels("arial", h) * 1409.0 / 2048.0, 1.0);
}

TEST_P(TextOnBitmap, AccentsAndDescendersStayInTheCell)
{
    canvas.TextOut(10, 20, "\xC3\x85gjy|"); // "Ågjy|"
    const TRect ink = InkBox(bitmap.Image());
    EXPECT_GE(ink.top, 20);
    // A whole-pixel em may be up to half a pixel larger than the cell asks for (13 gives 12
    // for 11.64), so a descender's fringe may reach one row further.
    EXPECT_LE(ink.bottom, 20 + canvas.TextHeight("8") + 1);
}

TEST_P(TextOnBitmap, WidthIsWhatIsDrawn)
{
    // Drawing a string piece by piece at the measured widths gives the same pixels as drawing
    // it at once: no fractional advances, no kerning.
    const std::string text = "1479 AVWa";
    canvas.TextOut(5, 10, text);
    int x = 5;
    for (char ch : text) {
        const std::string one(1, ch);
        canvas.TextOut(x, 50, one);
        x += canvas.TextWidth(one);
    }
    EXPECT_EQ(x - 5, canvas.TextWidth(text));
    for (int y = 0; y < 40; ++y)
        for (int px = 0; px < 200; ++px)
            ASSERT_EQ(bitmap.Image().pixel(px, 10 + y), bitmap.Image().pixel(px, 50 + y))
                    << px << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Heights, TextOnBitmap, ::testing::Values(13, 14, 16, 18, 20, 22, 36, -16));

TEST(Text, SolidBrushFillsTheCellBehindTheText)
{
    Bitmap bitmap(pf32bit, 100, 50);
    Canvas& canvas = bitmap.canvas();
    canvas.Font = {"arial", 20, 0, clBlack};
    canvas.Brush = {clRed, bsSolid};
    canvas.TextOut(10, 5, "7");
    const int w = canvas.TextWidth("7");
    EXPECT_EQ(canvas.Pixel(10, 5), clRed);
    EXPECT_EQ(canvas.Pixel(10 + w - 1, 5 + 20 - 1), clRed);
    EXPECT_EQ(canvas.Pixel(10 + w, 5), clWhite);
    EXPECT_EQ(canvas.Pixel(10, 5 + 20), clWhite);
    EXPECT_EQ(canvas.Pixel(9, 5), clWhite);
}

} // namespace
