#pragma once
// The grid straightened: the picture warped so that the cells stand in rows and columns of
// BoardPitch pixels, and its ink, on which the cells and the sign places are read.

#include "picture/grid_finder.h"

#include <opencv2/core.hpp>

inline constexpr int BoardPitch = 64;

struct BoardPicture
{
    int size = 0;
    double cellSide = 0; // a cell's inner side in pixels
    cv::Mat grey;        // CV_8UC1, the picture straightened; size * BoardPitch pixels square
    cv::Mat ink;         // CV_8UC1, 255 where ink is, on the same pixels

    // The centre of the cell in column col, row row (0-based).
    cv::Point2d centre(int col, int row) const
    {
        return {(col + 0.5) * BoardPitch, (row + 0.5) * BoardPitch};
    }
};

BoardPicture straightened(const cv::Mat& grey, const FoundGrid& grid);
