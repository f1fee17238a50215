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
void drawSampler(Canvas& c)
{
    c.pen = {Colours::Black, 1};
    for (const Point to : {Point {60, 10}, Point {10, 10}, Point {35, 60}, Point {35, 2},
                           Point {2, 40}, Point {58, 47}, Point {40, 40}, Point {35, 35}}) {
        c.moveTo(35, 35);
        c.lineTo(to.x, to.y);
    }
    c.pen = {Colours::Red, 1};
    c.polyline({{70, 5}, {70, 50}, {120, 50}, {120, 5}, {70, 5}});
    c.pen = {0x00C0FF, 2};
    c.polyline({{130, 5}, {140, 25}, {150, 5}, {161, 47}});
    c.pen = {Colours::Blue, 3};
    c.moveTo(170, 50);
    c.lineTo(200, 8);

    c.brush = {Colours::Lime, BrushStyle::Solid};
    c.fillRect({5, 70, 45, 90});
    c.brush.colour = Colours::Red;
    c.frameRect({50, 70, 90, 110});
    c.frameRect({95, 70, 96, 110});
    for (int pen = 1; pen <= 3; ++pen) {
        c.pen = {Colours::Navy, pen};
        c.brush = {0xE0FFFF, pen == 2 ? BrushStyle::Clear : BrushStyle::Solid};
        const int x = 100 + 40 * pen;
        c.rectangle(x, 70, x + 35, 100);
        c.roundRect(x, 105, x + 35, 140, 20, 20);
        c.ellipse(x, 145, x + 11, 156);
        c.ellipse(x + 12, 145, x + 35, 175);
    }

    c.brush.style = BrushStyle::Clear;
    for (int h = 8; h < 28; ++h) {
        c.font = {"arial", h, FontStyles(h % 4 == 1 ? FontStyle::Bold : 0), Colour(0x404040 + h)};
        c.textOut(5 + 9 * (h - 8), 180 + (h % 3) * 10, std::to_string(h % 10));
    }
    c.font = {"arial", 8, FontStyle::Bold,
              Colours::Black}; // the first font again, long gone from the cache
    c.textOut(5, 225, "8 again");
    c.font = {"arial", -16, FontStyle::Italic | FontStyle::Underline, Colours::Blue};
    c.textOut(70, 225, "Under");
    c.font = {"arial", 14, FontStyle::StrikeOut, Colours::Maroon};
    c.textOut(130, 225, "struck 7");
    c.brush = {Colours::Yellow, BrushStyle::Solid};
    c.font = {"arial", 36, 0, Colours::Black};
    const int width = c.textWidth("59");
    c.textOut(200 - width, 240, "59");
    c.font = {"arial", 14, 0, 0x606060};
    c.textOut(5, 250, "\xC3\x85gjy|"); // "Ågjy|"

    Bitmap picture(PixelFormat::Rgb32, 12, 12);
    picture.canvas().brush = {Colours::Fuchsia, BrushStyle::Solid};
    picture.canvas().fillRect({3, 3, 9, 9});
    c.draw(210, 10, picture);
    c.draw(210, 30, picture, Colours::White);
}

enum class Target { Bitmap15, Bitmap32, Device };

struct SamplerCase
{
    const char* name;
    Target target;
};

// The sampler on a fresh picture: as single calls, in one batch, or with the reference drawing.
enum class Way { Calls, Batch, Reference };

QImage sampled(Target target, Way way)
{
    Canvas::setReferenceDrawing(way == Way::Reference);
    QImage result;
    if (target == Target::Device) {
        // A canvas on a paint device keeps one painter open, as it does for a printer.
        QImage image(260, 270, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Canvas canvas(static_cast<QPaintDevice&>(image));
            Canvas::Batch batch(canvas);
            drawSampler(canvas);
        }
        result = image;
    } else {
        Bitmap bitmap(target == Target::Bitmap15 ? PixelFormat::Rgb15 : PixelFormat::Rgb32, 260,
                      270);
        if (way == Way::Batch) {
            Canvas::Batch batch(bitmap.canvas());
            drawSampler(bitmap.canvas());
        } else {
            drawSampler(bitmap.canvas());
        }
        result = bitmap.image();
    }
    Canvas::setReferenceDrawing(false);
    return result;
}

class SamplerTest : public ::testing::TestWithParam<SamplerCase>
{ };

TEST_P(SamplerTest, SameAsTheReferencePixelForPixel)
{
    const QImage reference = sampled(GetParam().target, Way::Reference);
    ASSERT_FALSE(pixelsOf(reference, Colours::Fuchsia).empty()) << "the sampler drew";
    EXPECT_EQ(difference(sampled(GetParam().target, Way::Calls), reference), "") << "calls";
    EXPECT_EQ(difference(sampled(GetParam().target, Way::Batch), reference), "") << "batch";
}

INSTANTIATE_TEST_SUITE_P(Targets, SamplerTest,
                         ::testing::Values(SamplerCase {"FifteenBitBitmap", Target::Bitmap15},
                                           SamplerCase {"ThirtyTwoBitBitmap", Target::Bitmap32},
                                           SamplerCase {"PaintDevice", Target::Device}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CanvasBatch, ReadersSeeTheBatchSoFarAndTheChangeComesOnceAtTheEnd)
{
    Bitmap bitmap(PixelFormat::Rgb32, 40, 40);
    Canvas& canvas = bitmap.canvas();
    int changes = 0;
    canvas.setChangeHandler([&] { ++changes; });
    {
        Canvas::Batch batch(canvas);
        canvas.brush = {Colours::Red, BrushStyle::Solid};
        canvas.fillRect({0, 0, 10, 10});
        {
            Canvas::Batch inner(canvas);
            canvas.moveTo(0, 20);
            canvas.lineTo(30, 20);
        }
        EXPECT_EQ(changes, 0) << "an inner batch ends nothing";
        EXPECT_EQ(canvas.pixel(5, 5), Colours::Red);
        EXPECT_EQ(canvas.pixel(29, 20), Colours::Black);
        const QImage copy = bitmap.image(); // a copy taken now keeps what it saw
        canvas.fillRect({20, 0, 30, 10});
        EXPECT_EQ(fromQColor(copy.pixelColor(25, 5)), Colours::White);
        EXPECT_EQ(canvas.pixel(25, 5), Colours::Red);
    }
    EXPECT_EQ(changes, 1);
    {
        Canvas::Batch idle(canvas);
    }
    EXPECT_EQ(changes, 1) << "a batch that drew nothing reports nothing";
    canvas.fillRect({30, 30, 35, 35});
    EXPECT_EQ(changes, 2) << "a call outside a batch reports at once";
}

TEST(CanvasBatch, ResizeInsideABatchDrawsOnTheNewImage)
{
    Bitmap bitmap(PixelFormat::Rgb15, 20, 20);
    Canvas& canvas = bitmap.canvas();
    Canvas::Batch batch(canvas);
    canvas.brush = {Colours::Blue, BrushStyle::Solid};
    canvas.fillRect({0, 0, 5, 5});
    bitmap.setSize(60, 30);
    canvas.fillRect({50, 20, 55, 25});
    EXPECT_EQ(canvas.pixel(2, 2), Colours::Blue) << "kept by the resize";
    EXPECT_EQ(canvas.pixel(52, 22), Colours::Blue);
}

} // namespace
