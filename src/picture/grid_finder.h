#pragma once
// Where the puzzle's grid lies in a picture: the cells are squares of one size in rows and
// columns, each framed by its own border or by shared lines, with gaps between them for the
// signs. A homography maps the grid's own plane to the picture, so that rotation and
// perspective are undone by one warp.

#include <opencv2/core.hpp>

#include <optional>

struct FoundGrid
{
    int size = 0; // 4..9
    // Grid units to picture pixels: the centre of the cell in column c, row r (0-based) is
    // (c + 0.5, r + 0.5), and one unit is the distance from a cell to the next.
    cv::Matx33d toPicture;
    double cellSide = 0.8; // a cell's inner side (inside its border) in grid units
    double share = 1;      // the found cells' share of the size x size cells: how sure the grid is
};

// The grid of the largest group of like squares in `grey`; nothing when no group of at least
// ten squares forms rows and columns of 4 to 9.
std::optional<FoundGrid> findGrid(const cv::Mat& grey);
