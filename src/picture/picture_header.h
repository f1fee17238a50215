#pragma once
// What a picture file is and how large, from its first bytes alone: a picture's size is known
// before a single pixel is decoded, so that a huge one is refused at no cost.

#include <cstdint>
#include <optional>
#include <string_view>

enum class PictureKind : std::uint8_t { Png, Jpeg, WebP };

// The kind the first bytes show (the PNG signature, a JPEG start of image, a RIFF WEBP
// header); nothing for any other bytes, puzzle texts and .futo files among them.
std::optional<PictureKind> pictureKindOf(std::string_view bytes);

struct PictureHeader
{
    PictureKind kind = PictureKind::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The kind and the dimensions the header states; nothing when the bytes end before the header
// does or the header is malformed. A JPEG's dimensions come from its first frame header, found
// by walking the marker segments.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// Whether a PNG file's chunks are whole, each with its checksum right, up to the end chunk: the
// PNG decoder would print its complaint about any other to standard error.
bool pngChunksIntact(std::string_view bytes);
