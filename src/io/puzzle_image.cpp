#include "io/puzzle_image.h"

#include "model/state.h"

#include <algorithm>

TFileImage filebuffer;

namespace {

constexpr std::uint32_t FieldMask = 0xFFF;
constexpr std::uint32_t SmallFieldMask = 3;
constexpr int OptionsShift = 12;
constexpr int HSignShift = 24;
constexpr int VSignShift = 26;
constexpr int OriginShift = 28;

// Bytes 6 and 7 of every file written; readers ignore them.
constexpr std::uint32_t HeaderMarks = 1u << 16 | 2u << 24;

std::uint32_t IdentificationWord()
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < fileID.size(); ++i)
        word |= std::uint32_t(std::uint8_t(fileID[i])) << (8 * i);
    return word;
}

} // namespace

void ClearFileBuffer() { std::fill(std::begin(filebuffer), std::end(filebuffer), 0u); }

std::uint32_t PackCell(const TCell& cell)
{
    return std::uint32_t(cell.nr) | std::uint32_t(cell.options) << OptionsShift
            | std::uint32_t(cell.hsign) << HSignShift | std::uint32_t(cell.vsign) << VSignShift
            | std::uint32_t(cell.origin) << OriginShift;
}

TCell UnpackCell(std::uint32_t word)
{
    TCell cell;
    cell.nr = TMask(word & FieldMask);
    cell.options = TMask(word >> OptionsShift & FieldMask);
    cell.hsign = std::uint8_t(word >> HSignShift & SmallFieldMask);
    cell.vsign = std::uint8_t(word >> VSignShift & SmallFieldMask);
    cell.origin = std::uint8_t(word >> OriginShift & SmallFieldMask);
    return cell;
}

int CellWordIndex(int col, int row, int size)
{
    return FirstCellWord + (row - 1) * size + (col - 1);
}

void StoreImage(TFileImage& image, int size, std::uint8_t hintsUsed, const TGrid& grid)
{
    std::fill(std::begin(image), std::end(image), 0u);
    image[0] = IdentificationWord();
    image[1] = std::uint32_t(size) | std::uint32_t(hintsUsed) << 8 | HeaderMarks;
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col)
            image[CellWordIndex(col, row, size)] = PackCell(grid[col][row]);
}

bool ImageFromBytes(TFileImage& image, const std::uint8_t* bytes, std::size_t count)
{
    std::fill(std::begin(image), std::end(image), 0u);
    if (count < FileBytes)
        return false;
    for (int w = 0; w < FileWords; ++w) {
        const std::uint8_t* b = bytes + 4 * w;
        image[w] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
                | std::uint32_t(b[3]) << 24;
    }
    return true;
}

TFileBytes ImageBytes(const TFileImage& image)
{
    TFileBytes bytes {};
    for (int w = 0; w < FileWords; ++w)
        for (int i = 0; i < 4; ++i)
            bytes[std::size_t(4 * w + i)] = std::uint8_t(image[w] >> (8 * i));
    return bytes;
}

void StoreGameInFileBuffer() { StoreImage(filebuffer, gamesize, hintcount, game); }

bool FileBufferFromBytes(const std::uint8_t* bytes, std::size_t count)
{
    return ImageFromBytes(filebuffer, bytes, count);
}

TFileBytes FileBufferBytes() { return ImageBytes(filebuffer); }
