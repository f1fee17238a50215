#pragma once
// An off-screen picture of 15 or 32 bits per pixel with its own canvas.

#include "platform/canvas.h"

#include <QImage>

enum class PixelFormat { Rgb15, Rgb32 };

class Bitmap
{
public:
    explicit Bitmap(PixelFormat format = PixelFormat::Rgb32, int width = 0, int height = 0);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    PixelFormat pixelFormat() const { return format_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // Keeps the pixels that stay inside, new ones are white; the canvas keeps its settings.
    void setSize(int width, int height);

    ::Canvas& canvas() { return canvas_; }
    const QImage& image() const { return image_; }

private:
    PixelFormat format_;
    QImage image_;
    ::Canvas canvas_;
};
