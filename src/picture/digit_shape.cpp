/*
 * Turns a digit's grey ink into a fixed small square that can be compared pixel by pixel, whatever
 * the digit's first size or darkness.
 */
#include "picture/digit_shape.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

DigitShape digitShape(const cv::Mat& ink)
{
    DigitShape shape {};
    double strongest = 0;
    cv::minMaxLoc(ink, nullptr, &strongest);
    if (strongest <= 0)
        return shape;
    cv::Mat half;
    // The threshold only serves to find the box; the pixels scaled below come from the grey ink.
    cv::threshold(ink, half, strongest / 2, 255, cv::THRESH_BINARY);
    const cv::Rect box = cv::boundingRect(half);
    if (box.empty())
        return shape;
    // The digit takes DigitSide - 2 pixels of height, a pixel of margin for the blur.
    const int inner = DigitSide - 2;
    // The tighter side decides: a box 10 wide and 28 high gets scale 0.5 and becomes 5 by 14,
    // placed at column 5, row 1.
    const double scale = std::min(double(inner) / box.height, double(inner) / box.width);
    // A very thin box could round to 0, a size resize does not accept.
    const int width = std::max(1, int(std::lround(box.width * scale)));
    const int height = std::max(1, int(std::lround(box.height * scale)));
    cv::Mat scaled;
    cv::resize(ink(box), scaled, {width, height}, 0, 0, cv::INTER_AREA);
    cv::Mat square(DigitSide, DigitSide, CV_8UC1, cv::Scalar(0));
    scaled.copyTo(
            square(cv::Rect((DigitSide - width) / 2, (DigitSide - height) / 2, width, height)));
    cv::GaussianBlur(square, square, {3, 3}, 0.7);
    // Stretches the values to 0..255, so that faint and strong ink give comparable shapes.
    cv::normalize(square, square, 0, 255, cv::NORM_MINMAX);
    std::copy(square.begin<std::uint8_t>(), square.end<std::uint8_t>(), shape.begin());
    return shape;
}
