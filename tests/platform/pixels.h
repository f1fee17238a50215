#pragma once
// Reading pictures back in tests.

#include "platform/bitmap.h"

#include <climits>
#include <set>
#include <string>
#include <utility>

using PixelSet = std::set<std::pair<int, int>>; // (x, y)

// Every pixel of the given colour.
inline PixelSet pixelsOf(const QImage& image, Colour colour)
{
    PixelSet pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (toQColor(colour).rgb() & 0xFFFFFF))
                pixels.insert({x, y});
    return pixels;
}

// Bounding box of every pixel that is not the background; right and bottom exclusive.
inline Rect inkBox(const QImage& image, Colour background = Colours::White)
{
    Rect box {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const QRgb paper = toQColor(background).rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != paper) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// Empty when two pictures have the same size and pixels; else where they first differ.
inline std::string difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first difference at " + std::to_string(x) + "," + std::to_string(y);
    return {};
}
