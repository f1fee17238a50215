// The controls' gallery drawn by the batched canvas and by the reference drawing: every look of
// both controls, pixel for pixel.

#include "gallery_picture.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceDrawing, GalleryIsTheSamePixelForPixel)
{
    Canvas::SetReferenceDrawing(true);
    const QImage reference = GalleryPicture();
    Canvas::SetReferenceDrawing(false);
    const QImage drawn = GalleryPicture();
    EXPECT_EQ(Difference(drawn, reference), "");
}

} // namespace
