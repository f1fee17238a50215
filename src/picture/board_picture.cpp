#include "picture/board_picture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

BoardPicture straightened(const cv::Mat& grey, const FoundGrid& grid)
{
    BoardPicture board;
    board.size = grid.size;
    board.cellSide = grid.cellSide * BoardPitch;
    const int side = grid.size * BoardPitch;
    const double unit = 1.0 / BoardPitch;
    const cv::Matx33d toPicture = grid.toPicture * cv::Matx33d(unit, 0, 0, 0, unit, 0, 0, 0, 1);
    cv::Mat flat;
    cv::warpPerspective(grey, flat, toPicture, {side, side},
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::GaussianBlur(flat, flat, {3, 3}, 0);
    board.grey = flat;
    // A threshold against the neighbourhood's mean takes uneven light; the offset grows with
    // the picture's contrast, so that noise on a faint photo and on a crisp screenshot is
    // both left out.
    std::array<int, 256> histogram {};
    for (int y = 0; y < flat.rows; ++y) {
        const std::uint8_t* row = flat.ptr<std::uint8_t>(y);
        for (int x = 0; x < flat.cols; ++x)
            ++histogram[row[x]];
    }
    const auto percentile = [&](double share) {
        int count = 0;
        for (int level = 0; level < 256; ++level)
            if ((count += histogram[std::size_t(level)]) > share * double(flat.total()))
                return level;
        return 255;
    };
    const int dark = percentile(0.02);
    const int light = percentile(0.9);
    const double offset = std::clamp(0.12 * (light - dark), 6.0, 30.0);
    cv::adaptiveThreshold(flat, board.ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                          BoardPitch / 2 + 1, offset);
    return board;
}
