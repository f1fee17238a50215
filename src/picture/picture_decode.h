#pragma once
// A picture's bytes to grey pixels, within bounds: dimensions checked from the header before
// anything is decoded, and large pictures decoded at a reduced scale.

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// More pixels than this (about 50 megapixels, a 8660 x 5770 picture) are refused unread.
inline constexpr std::uint64_t MaxPicturePixels = 50'000'000;
// The longest side of the picture the reader works on; larger ones are scaled down to it.
inline constexpr int WorkingSide = 2000;

struct DecodedPicture
{
    cv::Mat grey;      // CV_8UC1, the longest side at most WorkingSide; empty on failure
    std::string error; // why not, without the file's name: "is cut short or damaged"
};

DecodedPicture decodePicture(std::string_view bytes);
