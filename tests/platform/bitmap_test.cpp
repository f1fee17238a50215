/*
 * Small bitmaps are drawn on through their canvas and read back pixel by pixel, to pin down what
 * storing, resizing and copying do to colours. A 15-bit bitmap loses low bits on the way in, so
 * expectations name the colour read back, not the one given. The copy tests share a fixture whose
 * two bitmaps differ in format, so their draws also convert from 15 to 32 bits.
 */
#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(Bitmap, FifteenBitsTruncateToFiveBitsAndReadBackReplicated)
{
    Bitmap bitmap(PixelFormat::Rgb15, 4, 4);
    EXPECT_EQ(bitmap.image().format(), QImage::Format_RGB555);
    Canvas& canvas = bitmap.canvas();
    canvas.brush.colour = rgbColour(0xFF, 0x8F, 0x47);
    canvas.fillRect({0, 0, 4, 4});
    // 0x8F keeps 10001 and reads 10001100; 0x47 keeps 01000 and reads 01000010.
    EXPECT_EQ(canvas.pixel(1, 1), rgbColour(0xFF, 0x8C, 0x42));
}

TEST(Bitmap, ThirtyTwoBitsKeepTheColour)
{
    Bitmap bitmap(PixelFormat::Rgb32, 4, 4);
    EXPECT_EQ(bitmap.image().format(), QImage::Format_RGB32);
    bitmap.canvas().brush.colour = 0x123456;
    bitmap.canvas().fillRect({0, 0, 4, 4});
    EXPECT_EQ(bitmap.canvas().pixel(3, 3), 0x123456u);
}

TEST(Bitmap, NewBitmapIsWhiteAndResizeKeepsWhatStaysInside)
{
    Bitmap bitmap(PixelFormat::Rgb15, 10, 10);
    EXPECT_EQ(bitmap.canvas().pixel(9, 9), Colours::White);
    bitmap.canvas().brush.colour = Colours::Red;
    bitmap.canvas().fillRect({0, 0, 10, 10});
    bitmap.canvas().pen.colour = Colours::Green;
    // Widens the picture and cuts its height: column 9 of row 4 existed before and stays red,
    // column 10 is new and white. The brush must survive as well as the pen, since the fill below
    // relies on it still being red.
    bitmap.setSize(20, 5);
    EXPECT_EQ(bitmap.width(), 20);
    EXPECT_EQ(bitmap.height(), 5);
    EXPECT_EQ(bitmap.canvas().pixel(9, 4), Colours::Red);
    EXPECT_EQ(bitmap.canvas().pixel(10, 4), Colours::White);
    EXPECT_EQ(bitmap.canvas().pen.colour, Colours::Green);
    bitmap.canvas().fillRect({0, 0, 20, 5}); // the canvas draws on the new picture
    EXPECT_EQ(bitmap.canvas().pixel(19, 4), Colours::Red);
}

class DrawBitmap : public ::testing::Test
{
protected:
    // A white picture with a red 4 x 4 square at (2, 2), over a green target.
    Bitmap picture {PixelFormat::Rgb15, 8, 8};
    Bitmap target {PixelFormat::Rgb32, 20, 20};

    void SetUp() override
    {
        picture.canvas().brush.colour = Colours::Red;
        picture.canvas().fillRect({2, 2, 6, 6});
        // A new bitmap is white, like the picture's border, so without the green a copied white
        // pixel could not be told from an untouched one.
        target.canvas().brush.colour = Colours::Green;
        target.canvas().fillRect({0, 0, 20, 20});
    }
};

TEST_F(DrawBitmap, CopiesEveryPixel)
{
    // The red square lands on columns 7 to 10 and rows 8 to 11; column 13 is the first one past
    // the picture.
    target.canvas().draw(5, 6, picture);
    EXPECT_EQ(pixelsOf(target.image(), Colours::Red).size(), 16u);
    EXPECT_EQ(target.canvas().pixel(5 + 2, 6 + 2), Colours::Red);
    EXPECT_EQ(target.canvas().pixel(5, 6), Colours::White);
    EXPECT_EQ(target.canvas().pixel(5 + 8, 6), Colours::Green);
}

TEST_F(DrawBitmap, TransparentColourLeavesTheTargetAlone)
{
    target.canvas().draw(5, 6, picture, Colours::White);
    EXPECT_EQ(pixelsOf(target.image(), Colours::Red).size(), 16u);
    EXPECT_EQ(target.canvas().pixel(5 + 2, 6 + 2), Colours::Red);
    EXPECT_EQ(pixelsOf(target.image(), Colours::White).size(), 0u);
}

TEST_F(DrawBitmap, TransparentColourIsComparedAsTheSourceStoresIt)
{
    // 0xF8F8F8 and 0xFFFFFF are the same colour in 15 bits; 0xF0F0F0 is not.
    target.canvas().draw(5, 6, picture, 0xF8F8F8);
    EXPECT_EQ(pixelsOf(target.image(), Colours::White).size(), 0u);
    // Must come second, because it leaves 48 white pixels on the same target. 0xF0 keeps 11110
    // while the stored white is 11111, so no pixel matches and the whole picture is copied.
    target.canvas().draw(5, 6, picture, 0xF0F0F0);
    EXPECT_EQ(pixelsOf(target.image(), Colours::White).size(), 64u - 16u);
}

} // namespace
