#pragma once
// Reading image into a puzzle held aside, checked field by field, so that a damaged file
// is refused before anything live has changed.

#include "io/file_results.h"
#include "io/puzzle_image.h"

#include <cstdint>
#include <string>

struct FilePuzzle
{
    std::uint8_t size = 0;
    std::uint8_t hintCount = 0;
    Cell cells[MaxGameSize + 1][MaxGameSize + 1]; // [col][row], 1..size in use
};

// OpenResult::Loaded with `puzzle` filled; OpenResult::WrongId; or OpenResult::Damaged, with
// `fault` naming the first field that no program state could have produced.
OpenResult decodeFileImage(const FileImage& image, FilePuzzle& puzzle, std::string& fault);
