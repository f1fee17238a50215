// Draws the digits 1 to 9 of every font file named on the command line, at a few sizes and
// weights and slightly turned, and writes them as the classifier's samples: a C++ source that
// defines trainedDigits().
//
//   train_digits OUT.cpp FONT...

#include "picture/digit_classifier.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The digit's ink, a margin around it for turning; nothing when the font has no such glyph.
cv::Mat drawDigit(FT_Face face, char digit, int pixels)
{
    if (FT_Get_Char_Index(face, FT_ULong(digit)) == 0
        || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels))
        || FT_Load_Char(face, FT_ULong(digit), FT_LOAD_RENDER))
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};
    const int margin = pixels / 4;
    cv::Mat ink(int(bitmap.rows) + 2 * margin, int(bitmap.width) + 2 * margin, CV_8UC1,
                cv::Scalar(0));
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned col = 0; col < bitmap.width; ++col)
            ink.at<std::uint8_t>(int(row) + margin, int(col) + margin) =
                    bitmap.buffer[std::ptrdiff_t(row) * bitmap.pitch + col];
    return ink;
}

cv::Mat turned(const cv::Mat& ink, double degrees)
{
    const cv::Mat turn = cv::getRotationMatrix2D(
            cv::Point2f(float(ink.cols) / 2, float(ink.rows) / 2), degrees, 1);
    cv::Mat out;
    cv::warpAffine(ink, out, turn, ink.size(), cv::INTER_LINEAR);
    return out;
}

cv::Mat thickened(const cv::Mat& ink)
{
    cv::Mat out;
    cv::dilate(ink, out, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    return out;
}

// As a small digit shows through a camera: drawn at a quarter of the size and blurred.
cv::Mat blurred(const cv::Mat& ink)
{
    cv::Mat small;
    cv::Mat out;
    cv::resize(ink, small, {}, 0.25, 0.25, cv::INTER_AREA);
    cv::GaussianBlur(small, small, {3, 3}, 0.8);
    cv::resize(small, out, ink.size(), 0, 0, cv::INTER_LINEAR);
    return out;
}

// The variants of one digit that pictures show: small and pixelated, large, bolder (a blur
// thickens strokes), and turned a little as a straightened picture may still be.
std::vector<cv::Mat> variants(FT_Face face, char digit)
{
    std::vector<cv::Mat> all;
    if (cv::Mat small = drawDigit(face, digit, 16); !small.empty())
        all.push_back(small);
    const cv::Mat large = drawDigit(face, digit, 48);
    if (large.empty())
        return all;
    all.push_back(large);
    all.push_back(thickened(large));
    all.push_back(turned(large, 4));
    all.push_back(turned(large, -4));
    all.push_back(blurred(large));
    return all;
}

bool nearDuplicate(const std::vector<DigitSample>& samples, const DigitSample& sample)
{
    for (const DigitSample& other : samples) {
        if (other.digit != sample.digit)
            continue;
        long sum = 0;
        for (std::size_t i = 0; i < sample.shape.size(); ++i) {
            const int d = int(sample.shape[i]) - int(other.shape[i]);
            sum += d * d;
        }
        if (sum < 6000) // a few grey levels here and there
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp FONT...\n", argv[0]);
        return 2;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        std::fprintf(stderr, "train_digits: FreeType does not start\n");
        return 1;
    }
    std::vector<DigitSample> samples;
    int fonts = 0;
    for (int i = 2; i < argc; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, argv[i], 0, &face))
            continue;
        ++fonts;
        for (char digit = '1'; digit <= '9'; ++digit)
            for (const cv::Mat& ink : variants(face, digit)) {
                const DigitSample sample {std::uint8_t(digit - '0'), digitShape(ink)};
                if (!nearDuplicate(samples, sample))
                    samples.push_back(sample);
            }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    if (samples.empty()) {
        std::fprintf(stderr, "train_digits: no font drew a digit\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "// Written by train_digits from " << fonts << " fonts: do not edit.\n"
        << "#include \"picture/digit_classifier.h\"\n\n"
        << "namespace {\nconst DigitSample samples[] = {\n";
    for (const DigitSample& sample : samples) {
        out << "{" << int(sample.digit) << ",{";
        for (const std::uint8_t value : sample.shape)
            out << int(value) << ",";
        out << "}},\n";
    }
    out << "};\n} // namespace\n\n"
        << "std::span<const DigitSample> trainedDigits() { return samples; }\n";
    if (!out) {
        std::fprintf(stderr, "train_digits: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("train_digits: %zu samples from %d fonts\n", samples.size(), fonts);
    return 0;
}
