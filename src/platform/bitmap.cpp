#include "platform/bitmap.h"

#include <QPainter>

namespace {

QImage::Format QtFormat(TPixelFormat format)
{
    return format == pf15bit ? QImage::Format_RGB555 : QImage::Format_RGB32;
}

QImage WhiteImage(TPixelFormat format, int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QtFormat(format));
    image.fill(Qt::white);
    return image;
}

} // namespace

Bitmap::Bitmap(TPixelFormat format, int width, int height)
    : format_(format), image_(WhiteImage(format, width, height)), canvas_(image_)
{ }

void Bitmap::SetSize(int width, int height)
{
    if (width == image_.width() && height == image_.height())
        return;
    canvas_.Flush();
    QImage resized = WhiteImage(format_, width, height);
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}
