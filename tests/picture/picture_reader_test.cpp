// The picture reader on pictures drawn here: headers, hostile files, boards in both sign
// styles and three file kinds, straight and turned, and what it doubts.

#include "board_drawing.h"

#include "model/grid.h"
#include "picture/picture_decode.h"
#include "picture/picture_header.h"
#include "picture/picture_reader.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

cv::Mat white(int width, int height)
{
    return cv::Mat(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
}

// The PNG's dimensions in its header made `width` x `height`, the pixels left as they were.
std::string withPngSize(std::string png, std::uint32_t width, std::uint32_t height)
{
    for (int i = 0; i < 4; ++i) {
        png[std::size_t(16 + i)] = char(width >> (24 - 8 * i));
        png[std::size_t(20 + i)] = char(height >> (24 - 8 * i));
    }
    return png;
}

// A WebP file's extended header for a canvas of width x height, with nothing after it.
std::string webpExtended(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = std::string("RIFF\x20\0\0\0WEBPVP8X\x0a\0\0\0", 20) + std::string(4, '\0');
    for (const std::uint32_t side : {width - 1, height - 1})
        for (int i = 0; i < 3; ++i)
            bytes += char(side >> (8 * i));
    return bytes;
}

std::string readError(const std::string& bytes, const std::string& name = "x.png")
{
    PictureReading reading;
    std::string error;
    EXPECT_FALSE(readPicture(bytes, name, reading, error));
    return error;
}

// Givens and signs the same, and every place sure.
void expectRead(const std::string& bytes, const Puzzle& truth)
{
    PictureReading reading;
    std::string error;
    ASSERT_TRUE(readPicture(bytes, "board", reading, error)) << error;
    EXPECT_TRUE(sameGivensAndSigns(reading.puzzle, truth));
    EXPECT_EQ(uncertainPlaces(reading), std::vector<std::string>());
}

} // namespace

TEST(PictureHeader, KindAndDimensionsFromTheFirstBytes)
{
    const cv::Mat picture = white(37, 23);
    const struct
    {
        std::string bytes;
        PictureKind kind;
    } cases[] = {
            {encoded(picture, ".png"), PictureKind::Png},
            {encoded(picture, ".jpg"), PictureKind::Jpeg},
            {encoded(picture, ".webp", 80), PictureKind::WebP},  // lossy: VP8
            {encoded(picture, ".webp", 101), PictureKind::WebP}, // lossless: VP8L
            {webpExtended(37, 23), PictureKind::WebP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const auto header = readPictureHeader(c.bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->kind, c.kind);
        EXPECT_EQ(header->width, 37u);
        EXPECT_EQ(header->height, 23u);
        // Cut inside the header: the kind is known, the dimensions not.
        EXPECT_TRUE(pictureKindOf(c.bytes.substr(0, 12)).has_value());
        EXPECT_FALSE(readPictureHeader(c.bytes.substr(0, 14)).has_value());
    }
    for (const std::string other : {"", "7\n0000000\n", "ftsk", "GIF89a", "RIFF\0\0\0\0WAVE"})
        EXPECT_FALSE(pictureKindOf(other).has_value()) << other;
}

TEST(PictureReader, HostilePicturesGetAClearMessage)
{
    const std::string png = encoded(white(64, 64), ".png");
    EXPECT_EQ(readError(withPngSize(png, 100000, 100000)),
              "x.png is a picture of 100000 x 100000 pixels, more than the 50 megapixels read");
    // Just over the limit; the pixels that follow would decode to far more than the file.
    EXPECT_EQ(readError(withPngSize(png, 7072, 7072)),
              "x.png is a picture of 7072 x 7072 pixels, more than the 50 megapixels read");
    EXPECT_EQ(readError(webpExtended(16384, 16384), "x.webp"),
              "x.webp is a picture of 16384 x 16384 pixels, more than the 50 megapixels read");
    EXPECT_EQ(readError(withPngSize(png, 0, 64)), "x.png is cut short or damaged");
    EXPECT_EQ(readError(png.substr(0, png.size() / 2)), "x.png is cut short or damaged");
    EXPECT_EQ(readError(png.substr(0, 20)), "x.png is cut short or damaged");
    EXPECT_EQ(readError(png.substr(0, 8) + std::string(200, '\x55')),
              "x.png is cut short or damaged");
    const std::string jpeg = encoded(white(300, 200), ".jpg");
    EXPECT_EQ(readError(jpeg.substr(0, jpeg.size() - 40), "x.jpg"),
              "x.jpg is cut short or damaged");
    EXPECT_EQ(readError(encoded(white(1, 1), ".png")), "no grid found in x.png");
    EXPECT_EQ(readError(encoded(white(640, 480), ".jpg"), "photo.jpg"),
              "no grid found in photo.jpg");
    EXPECT_EQ(readError(png + std::string(MaxPictureBytes, '\0')),
              "x.png is larger than the 64 MiB a picture may have");
    EXPECT_EQ(readError("7\n0000000\n"),
              "x.png is no picture that Kelvaro reads (PNG, JPEG or WebP)");
}

TEST(PictureReader, LargePicturesAreWorkedOnScaledDown)
{
    const DecodedPicture decoded = decodePicture(encoded(white(5000, 1000), ".jpg"));
    ASSERT_FALSE(decoded.grey.empty());
    EXPECT_EQ(decoded.grey.cols, WorkingSide);
    EXPECT_EQ(decoded.grey.rows, WorkingSide / 5);
}

TEST(PictureReader, ReadsBoardsOfBothSignStylesInEveryFileKind)
{
    const Puzzle truth = samplePuzzle();
    const struct
    {
        const char* name;
        Staging staging;
    } stagings[] = {
            {"screenshot", {{700, 600}, 0, 0, false}},
            {"turned photo", {{1200, 900}, 12, 6, true}},
            {"turned the other way", {{900, 900}, -8, 3, false}},
    };
    for (const SignStyle style : {SignStyle::Chevron, SignStyle::Triangle})
        for (const auto& staging : stagings)
            for (const char* kind : {".png", ".jpg", ".webp"}) {
                SCOPED_TRACE(std::string(staging.name) + kind
                             + (style == SignStyle::Chevron ? " chevrons" : " triangles"));
                const cv::Mat picture = staged(drawBoard(truth, 60, style), staging.staging);
                expectRead(encoded(picture, kind, 85), truth);
            }
}

TEST(PictureReader, ReadsEverySize)
{
    for (std::uint8_t size = 4; size <= 9; ++size) {
        SCOPED_TRACE(int(size));
        Puzzle puzzle = emptyPuzzle(size);
        // The digits 1..size down the diagonal; a sign of each kind in a row and a column.
        for (int i = 1; i <= size; ++i) {
            puzzle.cells[i][i].number = NumberSet(1u << i);
            puzzle.cells[i][i].origin = Origin::Given;
        }
        puzzle.cells[2][1].rightSign = Sign::Less;
        puzzle.cells[1][3].belowSign = Sign::Greater;
        puzzle.cells[size - 1][size].rightSign = Sign::Greater;
        puzzle.cells[size][1].belowSign = Sign::Less;
        calcAllOptions(puzzle);
        PictureReading reading;
        std::string error;
        ASSERT_TRUE(readPicture(encoded(staged(drawBoard(puzzle, 50, SignStyle::Chevron),
                                               {{800, 800}, 4, 0, false}),
                                        ".png"),
                                "board", reading, error))
                << error;
        EXPECT_TRUE(sameGivensAndSigns(reading.puzzle, puzzle));
        // The stroke font's 3, flat-topped, is near other digits of the fonts trained on: it
        // may be doubted, but no empty cell and no sign place is.
        for (const std::string& place : uncertainPlaces(reading))
            EXPECT_EQ(place, "C3");
    }
}

TEST(PictureReader, GivensThatBreakTheRulesAreDoubted)
{
    Puzzle puzzle = samplePuzzle();
    // Two 3s in row A, and a sign that two givens break in row F.
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row) {
            Cell& cell = puzzle.cells[col][row];
            cell = Cell {NoNumber, Origin::Player, 0, Sign::None, Sign::None};
        }
    puzzle.cells[1][1] = {1 << 3, Origin::Given, 0, Sign::None, Sign::None};
    puzzle.cells[5][1] = {1 << 3, Origin::Given, 0, Sign::None, Sign::None};
    puzzle.cells[2][6] = {1 << 5, Origin::Given, 0, Sign::Less, Sign::None};
    puzzle.cells[3][6] = {1 << 1, Origin::Given, 0, Sign::None, Sign::None};
    PictureReading reading;
    std::string error;
    ASSERT_TRUE(readPicture(
            encoded(staged(drawBoard(puzzle, 60, SignStyle::Triangle), {{600, 600}, 0, 0, false}),
                    ".png"),
            "board", reading, error))
            << error;
    EXPECT_TRUE(sameGivensAndSigns(reading.puzzle, puzzle));
    EXPECT_EQ(uncertainPlaces(reading),
              (std::vector<std::string> {"A1", "A5", "F2", "F2-F3", "F3"}));
}

TEST(PictureReader, UncertainPlacesInReadingOrder)
{
    PictureReading reading;
    reading.puzzle = emptyPuzzle(4);
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 4; ++row)
            reading.cell[col][row] = reading.rightSign[col][row] = reading.belowSign[col][row] = 1;
    reading.cell[2][1] = 0.49f;
    reading.rightSign[1][2] = 0.1f;
    reading.belowSign[3][3] = 0;
    reading.cell[4][4] = UncertainBelow; // just sure
    // Beyond the grid's edge there is no sign place, whatever its number says.
    reading.rightSign[4][1] = reading.belowSign[1][4] = 0;
    EXPECT_EQ(uncertainPlaces(reading), (std::vector<std::string> {"A2", "B1-B2", "C3-D3"}));
}
