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

// Whether the picture is whole as far as its structure tells without decoding: a PNG's chunks,
// each with its checksum right, up to the end chunk; a JPEG's end-of-image marker after its
// first scan. The decoders would print their complaints about others to standard error.
bool lookWhole(std::string_view bytes);
