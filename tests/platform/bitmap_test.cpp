#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(Bitmap, FifteenBitsTruncateToFiveBitsAndReadBackReplicated)
{
    Bitmap bitmap(pf15bit, 4, 4);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB555);
    Canvas& canvas = bitmap.canvas();
    canvas.Brush.Color = RGBColor(0xFF, 0x8F, 0x47);
    canvas.FillRect({0, 0, 4, 4});
    // 0x8F keeps 10001 and reads 10001100; 0x47 keeps 01000 and reads 01000010.
    EXPECT_EQ(canvas.Pixel(1, 1), RGBColor(0xFF, 0x8C, 0x42));
}

TEST(Bitmap, ThirtyTwoBitsKeepTheColour)
{
    Bitmap bitmap(pf32bit, 4, 4);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
    bitmap.canvas().Brush.Color = 0x123456;
    bitmap.canvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(bitmap.canvas().Pixel(3, 3), 0x123456u);
}

TEST(Bitmap, NewBitmapIsWhiteAndResizeKeepsWhatStaysInside)
{
    Bitmap bitmap(pf15bit, 10, 10);
    EXPECT_EQ(bitmap.canvas().Pixel(9, 9), clWhite);
    bitmap.canvas().Brush.Color = clRed;
    bitmap.canvas().FillRect({0, 0, 10, 10});
    bitmap.canvas().Pen.Color = clGreen;
    bitmap.SetSize(20, 5);
    EXPECT_EQ(bitmap.Width(), 20);
    EXPECT_EQ(bitmap.Height(), 5);
    EXPECT_EQ(bitmap.canvas().Pixel(9, 4), clRed);
    EXPECT_EQ(bitmap.canvas().Pixel(10, 4), clWhite);
    EXPECT_EQ(bitmap.canvas().Pen.Color, clGreen);
    bitmap.canvas().FillRect({0, 0, 20, 5}); // the canvas draws on the new picture
    EXPECT_EQ(bitmap.canvas().Pixel(19, 4), clRed);
}

class DrawBitmap : public ::testing::Test
{
protected:
    // A white picture with a red 4 x 4 square at (2, 2), over a green target.
    Bitmap picture {pf15bit, 8, 8};
    Bitmap target {pf32bit, 20, 20};

    void SetUp() override
    {
        picture.canvas().Brush.Color = clRed;
        picture.canvas().FillRect({2, 2, 6, 6});
        target.canvas().Brush.Color = clGreen;
        target.canvas().FillRect({0, 0, 20, 20});
    }
};

TEST_F(DrawBitmap, CopiesEveryPixel)
{
    target.canvas().Draw(5, 6, picture);
    EXPECT_EQ(PixelsOf(target.Image(), clRed).size(), 16u);
    EXPECT_EQ(target.canvas().Pixel(5 + 2, 6 + 2), clRed);
    EXPECT_EQ(target.canvas().Pixel(5, 6), clWhite);
    EXPECT_EQ(target.canvas().Pixel(5 + 8, 6), clGreen);
}

TEST_F(DrawBitmap, TransparentColourLeavesTheTargetAlone)
{
    target.canvas().Draw(5, 6, picture, clWhite);
    EXPECT_EQ(PixelsOf(target.Image(), clRed).size(), 16u);
    EXPECT_EQ(target.canvas().Pixel(5 + 2, 6 + 2), clRed);
    EXPECT_EQ(PixelsOf(target.Image(), clWhite).size(), 0u);
}

TEST_F(DrawBitmap, TransparentColourIsComparedAsTheSourceStoresIt)
{
    // 0xF8F8F8 and 0xFFFFFF are the same colour in 15 bits; 0xF0F0F0 is not.
    target.canvas().Draw(5, 6, picture, 0xF8F8F8);
    EXPECT_EQ(PixelsOf(target.Image(), clWhite).size(), 0u);
    target.canvas().Draw(5, 6, picture, 0xF0F0F0);
    EXPECT_EQ(PixelsOf(target.Image(), clWhite).size(), 64u - 16u);
}

} // namespace
