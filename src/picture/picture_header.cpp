/*
 * Reads a picture's kind and size from fixed offsets or marker segments, and checks its structure
 * without decoding. The leading bytes choose the format, and a parser for that format does the
 * rest, relying on the signature having been matched already. The parsers test the length before
 * they read, because the two byte-order helpers do no bounds check.
 */
#include "picture/picture_header.h"

#include <array>
#include <cstddef>

namespace {

// The caller makes sure that at + count lies within the bytes, and that count is at most 4, or the
// first bytes are shifted out. The cast keeps a byte such as 0xFF from being sign-extended. Bytes
// 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// Walks from the last byte, the most significant, to the first: 01 02 gives 513. The conditions
// are those of bigEndian.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

std::optional<PictureHeader> pngHeader(std::string_view bytes)
{
    // The signature, then the IHDR chunk's length and name, then width and height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // The width starts after 8 bytes of signature, 4 of length and 4 of name; the 24 bytes checked
    // above end with the height.
    return PictureHeader {PictureKind::Png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// The start-of-frame markers: C0..CF but for DHT (C4), JPG (C8) and DAC (CC).
bool isFrameMarker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> jpegHeader(std::string_view bytes)
{
    // Past the start-of-image marker, which pictureKindOf has matched.
    std::size_t at = 2;
    // Four bytes hold a marker and the length that may follow it.
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill bytes before a marker
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2; // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image, or the scan before any frame
            return std::nullopt;
        // The length counts its own two bytes but not the marker, so less than 2 is malformed.
        const std::uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        if (isFrameMarker(marker)) {
            // Marker, length, one byte of sample precision, then height before width: the width
            // ends at at + 9, and these fields take 7 bytes of the segment's length.
            if (at + 9 > bytes.size() || length < 7)
                return std::nullopt;
            return PictureHeader {PictureKind::Jpeg, bigEndian(bytes, at + 7, 2),
                                  bigEndian(bytes, at + 5, 2)};
        }
        // A segment at 2 with length 16 leads to 20. A length that points past the end stops the
        // loop, and nothing is returned.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureHeader> webpHeader(std::string_view bytes)
{
    // The RIFF header takes 12 bytes and the chunk's name and length 8, so its data starts at 20.
    // The last size field read below ends at byte 30, for VP8 and VP8X alike.
    if (bytes.size() < 30)
        return std::nullopt;
    const std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8 ") {
        // A key frame's tag (3 bytes) and start code, then 14 bits each of width and height.
        if (bytes.substr(23, 3) != "\x9d\x01\x2a")
            return std::nullopt;
        // The mask drops the upper two bits of each field, which hold a scaling hint and not size.
        return PictureHeader {PictureKind::WebP, littleEndian(bytes, 26, 2) & 0x3FFF,
                              littleEndian(bytes, 28, 2) & 0x3FFF};
    }
    if (chunk == "VP8L") {
        if (static_cast<unsigned char>(bytes[20]) != 0x2F)
            return std::nullopt;
        // Width and height are packed as 14 bits each, less one: 639 in the low bits and 479 above
        // them mean 640 x 480.
        const std::uint32_t bits = littleEndian(bytes, 21, 4);
        return PictureHeader {PictureKind::WebP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (chunk == "VP8X")
        return PictureHeader {PictureKind::WebP, littleEndian(bytes, 24, 3) + 1,
                              littleEndian(bytes, 27, 3) + 1};
    return std::nullopt;
}

// The CRC-32 that PNG chunks carry (ISO 3309), a table of the 256 byte values.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    // Filled at compile time: each entry is what eight single-bit steps make of that byte, so that
    // crcOf takes a whole byte per lookup.
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// The register starts as all ones and is inverted at the end, as PNG requires; empty input gives
// 0.
std::uint32_t crcOf(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = crcTable[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool pngWhole(std::string_view bytes)
{
    // Chunks start after the 8-byte signature. Each has 12 bytes besides its data: length, type
    // and checksum.
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = bigEndian(bytes, at, 4);
        // Compared by subtraction, which the loop's condition keeps from going below zero, so a
        // huge length cannot overflow a sum.
        if (length > bytes.size() - at - 12)
            return false;
        // The checksum covers type and data, but not the length.
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        if (crcOf(typeAndData) != bigEndian(bytes, at + 8 + length, 4))
            return false;
        // Reached only once the end chunk's own checksum has matched; bytes after it are ignored.
        if (typeAndData.starts_with("IEND"))
            return true;
        at += 12 + length;
    }
    return false;
}

// The first scan's marker at the top level, past segments (an Exif thumbnail among them) by
// their lengths; then the end of image after it.
bool jpegWhole(std::string_view bytes)
{
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return false;
        // Compressed scan data follows an FF byte with 00, so FF D9 there is a real marker. The
        // search starts at the scan, so a thumbnail's end marker in an earlier segment does not
        // count.
        if (marker == 0xDA)
            return bytes.find("\xFF\xD9", at) != std::string_view::npos;
        if (marker == 0xFF || marker == 0xD8 || marker == 0x01
            || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        // Even a length of 0 moves on by two bytes, so the loop ends.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return false;
}

} // namespace

std::optional<PictureKind> pictureKindOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return PictureKind::Png;
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    // The size is tested first because substr throws when its start lies past the end.
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP")
        return PictureKind::WebP;
    return std::nullopt;
}

std::optional<PictureHeader> readPictureHeader(std::string_view bytes)
{
    const auto kind = pictureKindOf(bytes);
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case PictureKind::Png:
        return pngHeader(bytes);
    case PictureKind::Jpeg:
        return jpegHeader(bytes);
    case PictureKind::WebP:
        return webpHeader(bytes);
    }
    return std::nullopt;
}

bool lookWhole(std::string_view bytes)
{
    // Bytes of no known kind take the WebP branch and count as whole, so the kind must be
    // established before, as decodePicture does by reading the header. For WebP, damage past the
    // header shows only when decoding fails.
    switch (pictureKindOf(bytes).value_or(PictureKind::WebP)) {
    case PictureKind::Png:
        return pngWhole(bytes);
    case PictureKind::Jpeg:
        return jpegWhole(bytes);
    case PictureKind::WebP:
        return true;
    }
    return true;
}
