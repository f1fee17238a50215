/*
 * Creates white images and, on a resize, carries the old pixels over from the top left corner.
 */
#include "platform/bitmap.h"

#include <QPainter>

namespace {

QImage::Format qtFormat(PixelFormat format)
{
    return format == PixelFormat::Rgb15 ? QImage::Format_RGB555 : QImage::Format_RGB32;
}

QImage whiteImage(PixelFormat format, int width, int height)
{
    // Without an area the image is null, and the canvas draws nothing on it.
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, qtFormat(format));
    image.fill(Qt::white);
    return image;
}

} // namespace

Bitmap::Bitmap(PixelFormat format, int width, int height)
    : format_(format), image_(whiteImage(format, width, height)), canvas_(image_)
{ }

void Bitmap::setSize(int width, int height)
{
    if (width == image_.width() && height == image_.height())
        return;
    // A batch may still have its painter open on the old image; the next drawing call reopens it
    // on the new one.
    canvas_.flush();
    QImage resized = whiteImage(format_, width, height);
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    // The canvas points at this member, so assigning in place keeps it attached.
    image_ = std::move(resized);
}
