#pragma once
// Puzzles drawn as pictures for the reader's tests, fuzz seeds and benchmarks: cells framed on
// white with gaps for the signs, the givens in OpenCV's own stroke font (no font the
// classifier trained on), the signs as chevrons or filled triangles, and the board then placed
// on a larger picture, turned, and noised like a photo.

#include "model/puzzle.h"

#include <opencv2/core.hpp>

#include <string>

enum class SignStyle { Chevron, Triangle };

// The board alone, `pitch` pixels from a cell to the next, in colour (CV_8UC3).
cv::Mat drawBoard(const Puzzle& puzzle, int pitch, SignStyle style);

struct Staging
{
    cv::Size canvas;     // the whole picture
    double degrees = 0;  // the board turned by this
    double noise = 0;    // standard deviation of grey noise added
    bool shaded = false; // a light gradient across the picture, and a grey surround
};

// The board centred on a picture as `staging` says.
cv::Mat staged(const cv::Mat& board, const Staging& staging);

// The picture's bytes as a file of `extension` (".png", ".jpg", ".webp") holds them.
std::string encoded(const cv::Mat& picture, const std::string& extension, int quality = 95);

// A 6 x 6 puzzle of one solution, with givens and signs of both directions in rows and columns.
Puzzle samplePuzzle();
