#pragma once
// Reading filebuffer into a puzzle held aside, checked field by field, so that a damaged file
// is refused before anything live has changed.

#include "io/puzzle_image.h"
#include "model/types.h"

#include <cstdint>
#include <string>

struct TFilePuzzle
{
    std::uint8_t size = 0;
    std::uint8_t hintcount = 0;
    TCell cells[MaxGameSize + 1][MaxGameSize + 1]; // [col][row], 1..size in use
};

// ldLoaded with `puzzle` filled; ldWrongID; or ldDamaged, with `fault` naming the first field
// that no program state could have produced.
std::uint8_t DecodeImage(const TFileImage& image, TFilePuzzle& puzzle, std::string& fault);
// The same for filebuffer.
std::uint8_t DecodeFileBuffer(TFilePuzzle& puzzle, std::string& fault);
