#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TextOnBitmap : public ::testing::TestWithParam<int>
{
protected:
    Bitmap bitmap {PixelFormat::Rgb32, 200, 100};
    Canvas& canvas = bitmap.canvas();

    void SetUp() override
    {
        canvas.brush = {Colours::White, BrushStyle::Clear};
        canvas.font = {"arial", GetParam(), 0, Colours::Black};
    }
};

TEST_P(TextOnBitmap, TopOfTheCellIsAtY)
{
    const int h = GetParam();
    const int ascent = cellAscent("arial", h);
    canvas.textOut(10, 20, "H");
    const Rect ink = inkBox(bitmap.image());
    // "H" stands on the baseline and its cap height is 1409 / 2048 of the em.
    EXPECT_EQ(ink.bottom, 20 + ascent);
    EXPECT_NEAR(ink.top, 20 + ascent - emPixels("arial", h) * 1409.0 / 2048.0, 1.0);
}

TEST_P(TextOnBitmap, AccentsAndDescendersStayInTheCell)
{
    canvas.textOut(10, 20, "\xC3\x85gjy|"); // "Ågjy|"
    const Rect ink = inkBox(bitmap.image());
    EXPECT_GE(ink.top, 20);
    // A whole-pixel em may be up to half a pixel larger than the cell asks for (13 gives 12
    // for 11.64), so a descender's fringe may reach one row further.
    EXPECT_LE(ink.bottom, 20 + canvas.textHeight("8") + 1);
}

TEST_P(TextOnBitmap, WidthIsWhatIsDrawn)
{
    // Drawing a string piece by piece at the measured widths gives the same pixels as drawing
    // it at once: no fractional advances, no kerning.
    const std::string text = "1479 AVWa";
    canvas.textOut(5, 10, text);
    int x = 5;
    for (char ch : text) {
        const std::string one(1, ch);
        canvas.textOut(x, 50, one);
        x += canvas.textWidth(one);
    }
    EXPECT_EQ(x - 5, canvas.textWidth(text));
    for (int y = 0; y < 40; ++y)
        for (int px = 0; px < 200; ++px)
            ASSERT_EQ(bitmap.image().pixel(px, 10 + y), bitmap.image().pixel(px, 50 + y))
                    << px << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Heights, TextOnBitmap, ::testing::Values(13, 14, 16, 18, 20, 22, 36, -16));

TEST(Text, SolidBrushFillsTheCellBehindTheText)
{
    Bitmap bitmap(PixelFormat::Rgb32, 100, 50);
    Canvas& canvas = bitmap.canvas();
    canvas.font = {"arial", 20, 0, Colours::Black};
    canvas.brush = {Colours::Red, BrushStyle::Solid};
    canvas.textOut(10, 5, "7");
    const int w = canvas.textWidth("7");
    EXPECT_EQ(canvas.pixel(10, 5), Colours::Red);
    EXPECT_EQ(canvas.pixel(10 + w - 1, 5 + 20 - 1), Colours::Red);
    EXPECT_EQ(canvas.pixel(10 + w, 5), Colours::White);
    EXPECT_EQ(canvas.pixel(10, 5 + 20), Colours::White);
    EXPECT_EQ(canvas.pixel(9, 5), Colours::White);
}

} // namespace
