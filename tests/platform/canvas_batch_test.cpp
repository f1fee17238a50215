// Batched drawing against the reference drawing (a painter, a font and one fillRect per pixel
// for every call), pixel for pixel, and what a batch promises to the image's readers.

#include "pixels.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every kind of call, with the state changes the drawing code makes between them: lines in
// all directions and both pens, frames, figures, text in twenty fonts and then an early one
// again, text on a solid brush, pictures with and without a transparent colour.
void DrawSampler(Canvas& c)
{
    c.Pen = {clBlack, 1};
    for (const TPoint to : {TPoint {60, 10}, TPoint {10, 10}, TPoint {35, 60}, TPoint {35, 2},
                            TPoint {2, 40}, TPoint {58, 47}, TPoint {40, 40}, TPoint {35, 35}}) {
        c.MoveTo(35, 35);
        c.LineTo(to.x, to.y);
    }
    c.Pen = {clRed, 1};
    c.Polyline({{70, 5}, {70, 50}, {120, 50}, {120, 5}, {70, 5}});
    c.Pen = {0x00C0FF, 2};
    c.Polyline({{130, 5}, {140, 25}, {150, 5}, {161, 47}});
    c.Pen = {clBlue, 3};
    c.MoveTo(170, 50);
    c.LineTo(200, 8);

    c.Brush = {clLime, bsSolid};
    c.FillRect({5, 70, 45, 90});
    c.Brush.Color = clRed;
    c.FrameRect({50, 70, 90, 110});
    c.FrameRect({95, 70, 96, 110});
    for (int pen = 1; pen <= 3; ++pen) {
        c.Pen = {clNavy, pen};
        c.Brush = {0xE0FFFF, pen == 2 ? bsClear : bsSolid};
        const int x = 100 + 40 * pen;
        c.Rectangle(x, 70, x + 35, 100);
        c.RoundRect(x, 105, x + 35, 140, 20, 20);
        c.Ellipse(x, 145, x + 11, 156);
        c.Ellipse(x + 12, 145, x + 35, 175);
    }

    c.Brush.Style = bsClear;
    for (int h = 8; h < 28; ++h) {
        c.Font = {"arial", h, TFontStyles(h % 4 == 1 ? fsBold : 0), TColor(0x404040 + h)};
        c.TextOut(5 + 9 * (h - 8), 180 + (h % 3) * 10, std::to_string(h % 10));
    }
    c.Font = {"arial", 8, fsBold, clBlack}; // the first font again, long gone from the cache
    c.TextOut(5, 225, "8 again");
    c.Font = {"arial", -16, fsItalic | fsUnderline, clBlue};
    c.TextOut(70, 225, "Under");
    c.Font = {"arial", 14, fsStrikeOut, clMaroon};
    c.TextOut(130, 225, "struck 7");
    c.Brush = {clYellow, bsSolid};
    c.Font = {"arial", 36, 0, clBlack};
    const int width = c.TextWidth("59");
    c.TextOut(200 - width, 240, "59");
    c.Font = {"arial", 14, 0, 0x606060};
    c.TextOut(5, 250, "\xC3\x85gjy|"); // "Ågjy|"

    Bitmap picture(pf32bit, 12, 12);
    picture.canvas().Brush = {clFuchsia, bsSolid};
    picture.canvas().FillRect({3, 3, 9, 9});
    c.Draw(210, 10, picture);
    c.Draw(210, 30, picture, clWhite);
}

enum class Target { Bitmap15, Bitmap32, Device };

struct SamplerCase
{
    const char* name;
    Target target;
};

// The sampler on a fresh picture: as single calls, in one batch, or with the reference drawing.
enum class Way { Calls, Batch, Reference };

QImage Sampled(Target target, Way way)
{
    Canvas::SetReferenceDrawing(way == Way::Reference);
    QImage result;
    if (target == Target::Device) {
        // A canvas on a paint device keeps one painter open, as it does for a printer.
        QImage image(260, 270, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Canvas canvas(static_cast<QPaintDevice&>(image));
            Canvas::Batch batch(canvas);
            DrawSampler(canvas);
        }
        result = image;
    } else {
        Bitmap bitmap(target == Target::Bitmap15 ? pf15bit : pf32bit, 260, 270);
        if (way == Way::Batch) {
            Canvas::Batch batch(bitmap.canvas());
            DrawSampler(bitmap.canvas());
        } else {
            DrawSampler(bitmap.canvas());
        }
        result = bitmap.Image();
    }
    Canvas::SetReferenceDrawing(false);
    return result;
}

class SamplerTest : public ::testing::TestWithParam<SamplerCase>
{ };

TEST_P(SamplerTest, SameAsTheReferencePixelForPixel)
{
    const QImage reference = Sampled(GetParam().target, Way::Reference);
    ASSERT_FALSE(PixelsOf(reference, clFuchsia).empty()) << "the sampler drew";
    EXPECT_EQ(Difference(Sampled(GetParam().target, Way::Calls), reference), "") << "calls";
    EXPECT_EQ(Difference(Sampled(GetParam().target, Way::Batch), reference), "") << "batch";
}

INSTANTIATE_TEST_SUITE_P(Targets, SamplerTest,
                         ::testing::Values(SamplerCase {"FifteenBitBitmap", Target::Bitmap15},
                                           SamplerCase {"ThirtyTwoBitBitmap", Target::Bitmap32},
                                           SamplerCase {"PaintDevice", Target::Device}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CanvasBatch, ReadersSeeTheBatchSoFarAndTheChangeComesOnceAtTheEnd)
{
    Bitmap bitmap(pf32bit, 40, 40);
    Canvas& canvas = bitmap.canvas();
    int changes = 0;
    canvas.SetChangeHandler([&] { ++changes; });
    {
        Canvas::Batch batch(canvas);
        canvas.Brush = {clRed, bsSolid};
        canvas.FillRect({0, 0, 10, 10});
        {
            Canvas::Batch inner(canvas);
            canvas.MoveTo(0, 20);
            canvas.LineTo(30, 20);
        }
        EXPECT_EQ(changes, 0) << "an inner batch ends nothing";
        EXPECT_EQ(canvas.Pixel(5, 5), clRed);
        EXPECT_EQ(canvas.Pixel(29, 20), clBlack);
        const QImage copy = bitmap.Image(); // a copy taken now keeps what it saw
        canvas.FillRect({20, 0, 30, 10});
        EXPECT_EQ(FromQColor(copy.pixelColor(25, 5)), clWhite);
        EXPECT_EQ(canvas.Pixel(25, 5), clRed);
    }
    EXPECT_EQ(changes, 1);
    {
        Canvas::Batch idle(canvas);
    }
    EXPECT_EQ(changes, 1) << "a batch that drew nothing reports nothing";
    canvas.FillRect({30, 30, 35, 35});
    EXPECT_EQ(changes, 2) << "a call outside a batch reports at once";
}

TEST(CanvasBatch, ResizeInsideABatchDrawsOnTheNewImage)
{
    Bitmap bitmap(pf15bit, 20, 20);
    Canvas& canvas = bitmap.canvas();
    Canvas::Batch batch(canvas);
    canvas.Brush = {clBlue, bsSolid};
    canvas.FillRect({0, 0, 5, 5});
    bitmap.SetSize(60, 30);
    canvas.FillRect({50, 20, 55, 25});
    EXPECT_EQ(canvas.Pixel(2, 2), clBlue) << "kept by the resize";
    EXPECT_EQ(canvas.Pixel(52, 22), clBlue);
}

} // namespace
