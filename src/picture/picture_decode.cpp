/*
 * Turns a picture's bytes into one grey matrix, cheapest checks first: the header's kind and size,
 * then the structure, then the decoding itself. A failure returns an empty matrix with an error
 * that the caller puts after the picture's name.
 */
#include "picture/picture_decode.h"

#include "picture/picture_header.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// JPEG's decoder scales by 1/2, 1/4 or 1/8 while it decodes, at a fraction of the cost; the
// others decode whole and are scaled after.
int reducedMode(const PictureHeader& header)
{
    // Thresholds are strict, so a reduced JPEG still has at least WorkingSide on its longer side
    // and the later resize only shrinks. At 6000 x 4000, 6000 > 4000 picks one half, 3000 x 2000,
    // which is then scaled by 2/3.
    if (header.kind != PictureKind::Jpeg)
        return cv::IMREAD_GRAYSCALE;
    const std::uint32_t side = std::max(header.width, header.height);
    if (side > 8u * WorkingSide)
        return cv::IMREAD_REDUCED_GRAYSCALE_8;
    if (side > 4u * WorkingSide)
        return cv::IMREAD_REDUCED_GRAYSCALE_4;
    if (side > 2u * WorkingSide)
        return cv::IMREAD_REDUCED_GRAYSCALE_2;
    return cv::IMREAD_GRAYSCALE;
}

} // namespace

DecodedPicture decodePicture(std::string_view bytes)
{
    const auto header = readPictureHeader(bytes);
    if (!header) {
        return {{},
                pictureKindOf(bytes) ? "is cut short or damaged"
                                     : "is no picture that Kelvaro reads (PNG, JPEG or WebP)"};
    }
    // Widened before multiplying: in 32 bits, 65536 x 65536 would wrap to 0.
    const std::uint64_t pixels = std::uint64_t(header->width) * header->height;
    if (pixels == 0)
        return {{}, "is cut short or damaged"};
    if (pixels > MaxPicturePixels) {
        return {{},
                "is a picture of " + std::to_string(header->width) + " x "
                        + std::to_string(header->height) + " pixels, more than the "
                        + std::to_string(MaxPicturePixels / 1'000'000) + " megapixels read"};
    }
    if (!lookWhole(bytes))
        return {{}, "is cut short or damaged"};
    DecodedPicture decoded;
    try {
        // The matrix borrows the bytes without copying. Their count must fit an int, which
        // readPicture's size limit ensures.
        const cv::Mat buffer(1, int(bytes.size()), CV_8UC1,
                             const_cast<char*>(bytes.data())); // imdecode only reads it
        decoded.grey = cv::imdecode(buffer, reducedMode(*header));
    } catch (const cv::Exception&) {
        // An exception thus ends like an empty result, in the check below.
        decoded.grey.release();
    }
    // A decoder may stop at a size other than the header's: a second header inside the file.
    if (decoded.grey.empty() || std::uint64_t(decoded.grey.total()) > MaxPicturePixels)
        return {{}, "is cut short or damaged"};
    const int side = std::max(decoded.grey.cols, decoded.grey.rows);
    if (side > WorkingSide) {
        const double scale = double(WorkingSide) / side;
        cv::Mat smaller;
        cv::resize(decoded.grey, smaller, {}, scale, scale, cv::INTER_AREA);
        decoded.grey = smaller;
    }
    return decoded;
}
