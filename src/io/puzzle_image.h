#pragma once
// The image of a puzzle file: 83 unsigned 32-bit words, little-endian, 332 bytes.
//
//   word 0          the identification "ftsk", its first character in the lowest byte
//   word 1          size | hintCount << 8 | 1 << 16 | 2 << 24 (the top two bytes are not read)
//   words 2 ..      one cell word per cell of the N x N grid: row 1 columns 1..N, then row 2, ...
//   the rest        zero
//
// A cell word is nr | options << 12 | rightSign << 24 | belowSign << 26 | origin << 28; bits 30 and
// 31 are written as zero and not read.

#include "model/puzzle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t FileWords = 83;
inline constexpr std::size_t FileBytes = 4 * FileWords;
inline constexpr int FirstCellWord = 2;
inline constexpr std::string_view FileId = "ftsk";

using FileBytesArray = std::array<std::uint8_t, FileBytes>;

// The image of one file, as words; every file operation starts from a cleared one.
using FileImage = std::array<std::uint32_t, FileWords>;

std::uint32_t packCell(const Cell& cell);
// Every field as stored, unchecked: a field may hold a value no cell can have.
Cell unpackCell(std::uint32_t word);
// Where the word of (col, row) lies in the image of a size x size grid; col, row in 1..size.
int cellWordIndex(int col, int row, int size);

// The image of a puzzle with its hint count: size, hintCount, the N x N grid.
FileImage fileImageOf(const Puzzle& p, std::uint8_t hintCount);

// image := the first FileBytes of `bytes`. Fewer bytes than that are no puzzle file:
// false, and image is all zero.
bool fileImageFromBytes(FileImage& image, const std::uint8_t* bytes, std::size_t count);
FileBytesArray fileImageBytes(const FileImage& image);
