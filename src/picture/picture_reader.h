#pragma once
// A puzzle read from a picture of it: a photo, a scan or a screenshot, PNG, JPEG or WebP. The
// reader finds the grid, straightens it, tells its size from the cells, reads the given
// digits and the signs between cells, and says how sure it is of each. Plain C++ over OpenCV;
// no Qt.

#include "model/puzzle.h"

#include <string>
#include <string_view>
#include <vector>

// Below this confidence a cell or a sign place is uncertain: the player should look at it.
inline constexpr float UncertainBelow = 0.5f;

// More bytes than this are no picture the reader takes (a 12-megapixel PNG is about 30 MiB).
inline constexpr std::size_t MaxPictureBytes = 64u * 1024 * 1024;

struct PictureReading
{
    // A freshly entered puzzle: the digits read as givens, every other cell empty with the
    // options its row and column leave, and the signs read.
    Puzzle puzzle;
    // How sure the reader is, 0 to 1, of each cell (its digit, or that it is empty) and of
    // each sign place (the sign, or that there is none) between a cell and its right or lower
    // neighbour; [col][row] as the puzzle's cells, 1..size.
    float cell[MaxGameSize + 1][MaxGameSize + 1] = {};
    float rightSign[MaxGameSize + 1][MaxGameSize + 1] = {};
    float belowSign[MaxGameSize + 1][MaxGameSize + 1] = {};

    bool cellUncertain(int col, int row) const { return cell[col][row] < UncertainBelow; }
    bool rightSignUncertain(int col, int row) const
    {
        return col < puzzle.size && rightSign[col][row] < UncertainBelow;
    }
    bool belowSignUncertain(int col, int row) const
    {
        return row < puzzle.size && belowSign[col][row] < UncertainBelow;
    }
};

// The uncertain places as messages name them, in reading order: a cell "C4", a sign place
// between two cells "C4-C5" or "C4-D4".
std::vector<std::string> uncertainPlaces(const PictureReading& reading);

// Whether the bytes start as a picture the reader takes (PNG, JPEG or WebP), whatever follows.
bool isPicture(std::string_view bytes);

// Reads the puzzle that `bytes` picture. False with a one-line `error` that names the picture
// by `name` ("no grid found in photo.jpg", "photo.jpg is cut short or damaged") when they show
// none; `reading` is then as it was. A picture's dimensions are checked from its header before
// anything is decoded, and large ones are decoded scaled down, so that time and memory stay
// bounded whatever the bytes.
bool readPicture(std::string_view bytes, std::string_view name, PictureReading& reading,
                 std::string& error);

// Reads the picture file at `path` as readPicture does, named by its path, from one descriptor
// opened without blocking: a pipe or a device is refused ("photo.jpg: cannot read it: is not a
// regular file"), as is a missing or unreadable file, in the system's words.
bool readPictureFile(const std::string& path, PictureReading& reading, std::string& error);
