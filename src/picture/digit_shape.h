#pragma once
// A digit's ink as the classifier compares it: cut to its box, scaled by its height into a
// small square and centred across, so that a 1 stays narrow. The trainer and the reader share
// this, so that a font's digit and a pictured one meet in the same form.

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>

inline constexpr int DigitSide = 16;
using DigitShape = std::array<std::uint8_t, DigitSide * DigitSide>;

// `ink`: CV_8UC1, how dark each pixel is above the paper (0 for paper), so that a digit drawn
// small keeps in grey what a threshold would close up (the hole of a 6). The digit's box is
// where the ink reaches half its strongest. An image without ink gives an empty shape.
DigitShape digitShape(const cv::Mat& ink);
