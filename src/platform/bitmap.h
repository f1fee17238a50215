#pragma once
// An off-screen picture of 15 or 32 bits per pixel with its own canvas.

#include "platform/canvas.h"

#include <QImage>

enum TPixelFormat { pf15bit, pf32bit };

class Bitmap
{
public:
    explicit Bitmap(TPixelFormat format = pf32bit, int width = 0, int height = 0);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    TPixelFormat PixelFormat() const { return format_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Keeps the pixels that stay inside, new ones are white; the canvas keeps its settings.
    void SetSize(int width, int height);

    ::Canvas& canvas() { return canvas_; }
    const QImage& Image() const { return image_; }

private:
    TPixelFormat format_;
    QImage image_;
    ::Canvas canvas_;
};
