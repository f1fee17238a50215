/*
 * Converts a puzzle to the words of a file image and those words to bytes, and back again. Writing
 * goes through fileImageOf, which packs each cell into one word, and then fileImageBytes; reading
 * starts with fileImageFromBytes, after which unpackCell splits single words. Bytes are placed by
 * shifts rather than by copying memory, so the file is the same whatever the byte order of the
 * machine.
 */
#include "io/puzzle_image.h"

#include <algorithm>

namespace {

// Number sets take 12 bits each, bit n standing for number n; signs and origin take two.
constexpr std::uint32_t FieldMask = 0xFFF;
constexpr std::uint32_t SmallFieldMask = 3;
constexpr int OptionsShift = 12;
constexpr int RightSignShift = 24;
constexpr int BelowSignShift = 26;
constexpr int OriginShift = 28;

// Bytes 6 and 7 of every file written; readers ignore them.
constexpr std::uint32_t HeaderMarks = 1u << 16 | 2u << 24;

std::uint32_t identificationWord()
{
    std::uint32_t word = 0;
    // 'f' (0x66) goes to the lowest byte and 'k' (0x6B) to the highest, giving 0x6B737466, which
    // fileImageBytes writes out as "ftsk".
    for (std::size_t i = 0; i < FileId.size(); ++i)
        word |= std::uint32_t(std::uint8_t(FileId[i])) << (8 * i);
    return word;
}

} // namespace

std::uint32_t packCell(const Cell& cell)
{
    // Nothing is masked here, so each field must fit its width or it spills into the next. Number
    // 3 is bit 3, or 8, and options 1 and 2 are 6 << 12, or 24576; together they add 24584 to the
    // word.
    return std::uint32_t(cell.number) | std::uint32_t(cell.options) << OptionsShift
            | std::uint32_t(cell.rightSign) << RightSignShift
            | std::uint32_t(cell.belowSign) << BelowSignShift
            | std::uint32_t(cell.origin) << OriginShift;
}

Cell unpackCell(std::uint32_t word)
{
    Cell cell;
    cell.number = NumberSet(word & FieldMask);
    cell.options = NumberSet(word >> OptionsShift & FieldMask);
    cell.rightSign = static_cast<Sign>(word >> RightSignShift & SmallFieldMask);
    cell.belowSign = static_cast<Sign>(word >> BelowSignShift & SmallFieldMask);
    cell.origin = static_cast<Origin>(word >> OriginShift & SmallFieldMask);
    return cell;
}

int cellWordIndex(int col, int row, int size)
{
    // In a 5 x 5 grid, column 2 of row 3 is word 2 + 10 + 1 = 13. A 9 x 9 grid ends at 2 + 72 + 8
    // = 82, the last word of the image, so no larger grid fits.
    return FirstCellWord + (row - 1) * size + (col - 1);
}

FileImage fileImageOf(const Puzzle& p, std::uint8_t hintCount)
{
    FileImage image {};
    image[0] = identificationWord();
    image[1] = std::uint32_t(p.size) | std::uint32_t(hintCount) << 8 | HeaderMarks;
    for (int row = 1; row <= p.size; ++row)
        for (int col = 1; col <= p.size; ++col)
            image[std::size_t(cellWordIndex(col, row, p.size))] = packCell(p.cells[col][row]);
    return image;
}

bool fileImageFromBytes(FileImage& image, const std::uint8_t* bytes, std::size_t count)
{
    image.fill(0);
    if (count < FileBytes)
        return false;
    for (std::size_t w = 0; w < FileWords; ++w) {
        const std::uint8_t* b = bytes + 4 * w;
        image[w] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
                | std::uint32_t(b[3]) << 24;
    }
    return true;
}

FileBytesArray fileImageBytes(const FileImage& image)
{
    FileBytesArray bytes {};
    for (std::size_t w = 0; w < FileWords; ++w)
        for (std::size_t i = 0; i < 4; ++i)
            bytes[4 * w + i] = std::uint8_t(image[w] >> (8 * i));
    return bytes;
}
