#include "io/puzzle_image.h"

#include <algorithm>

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

TFileBuffer StoreGameInFileBuffer(const TPuzzle& p, std::uint8_t hintcount)
{
    TFileBuffer filebuffer {};
    filebuffer[0] = IdentificationWord();
    filebuffer[1] = std::uint32_t(p.gamesize) | std::uint32_t(hintcount) << 8 | HeaderMarks;
    for (int row = 1; row <= p.gamesize; ++row)
        for (int col = 1; col <= p.gamesize; ++col)
            filebuffer[std::size_t(CellWordIndex(col, row, p.gamesize))] =
                    PackCell(p.game[col][row]);
    return filebuffer;
}

bool FileBufferFromBytes(TFileBuffer& filebuffer, const std::uint8_t* bytes, std::size_t count)
{
    filebuffer.fill(0);
    if (count < FileBytes)
        return false;
    for (std::size_t w = 0; w < FileWords; ++w) {
        const std::uint8_t* b = bytes + 4 * w;
        filebuffer[w] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
                | std::uint32_t(b[3]) << 24;
    }
    return true;
}

TFileBytes FileBufferBytes(const TFileBuffer& filebuffer)
{
    TFileBytes bytes {};
    for (std::size_t w = 0; w < FileWords; ++w)
        for (std::size_t i = 0; i < 4; ++i)
            bytes[4 * w + i] = std::uint8_t(filebuffer[w] >> (8 * i));
    return bytes;
}
