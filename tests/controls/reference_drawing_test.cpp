// The controls' gallery drawn by the batched canvas and by the reference drawing: every look of
// both controls, pixel for pixel.

#include "gallery_picture.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceDrawing, GalleryIsTheSamePixelForPixel)
{
    Canvas::setReferenceDrawing(true);
    const QImage reference = galleryPicture();
    Canvas::setReferenceDrawing(false);
    const QImage drawn = galleryPicture();
    EXPECT_EQ(difference(drawn, reference), "");
}

} // namespace
