/*
 * Makes test pictures in steps that callers chain: drawBoard lays out frames, digits and signs on
 * a square white image, staged scales, turns and optionally shades and noises that image on a
 * canvas, and encoded packs pixels into file bytes. Lengths on the board follow from the pitch,
 * apart from the stroke widths. The noise starts from a fixed seed, so the same board and staging
 * give the same picture.
 */
#include "board_drawing.h"

#include "generator/generator.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

const cv::Scalar Ink(20, 20, 20);

// A sign in the gap whose middle is `at`, its point towards `towards` (a unit step).
void drawSign(cv::Mat& board, cv::Point2d at, cv::Point2d towards, double reach, SignStyle style)
{
    // A quarter turn of `towards`: (1, 0) gives (0, 1). The arms end one `reach` either side of
    // the axis, so a sign is `reach` deep and twice that wide.
    const cv::Point2d across(-towards.y, towards.x);
    const cv::Point2d point = at + towards * (reach * 0.5);
    const cv::Point2d back = at - towards * (reach * 0.5);
    const cv::Point2d ends[] = {back + across * reach, back - across * reach};
    if (style == SignStyle::Chevron) {
        for (const cv::Point2d& end : ends)
            cv::line(board, point, end, Ink, 2, cv::LINE_AA);
        return;
    }
    const std::vector<cv::Point> triangle = {point, ends[0], ends[1]};
    cv::fillConvexPoly(board, triangle, Ink, cv::LINE_AA);
}

} // namespace

cv::Mat drawBoard(const Puzzle& puzzle, int pitch, SignStyle style)
{
    const int n = puzzle.size;
    // With 6 cells at pitch 60 the board is 420 pixels square and the first cell's centre lies at
    // (60, 60).
    const int margin = pitch / 2;
    cv::Mat board(n * pitch + 2 * margin, n * pitch + 2 * margin, CV_8UC3,
                  cv::Scalar(255, 255, 255));
    const int side = pitch * 3 / 4;
    const auto centre = [&](int col, int row) {
        return cv::Point2d(margin + (col - 0.5) * pitch, margin + (row - 0.5) * pitch);
    };
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row) {
            const cv::Point2d c = centre(col, row);
            cv::rectangle(board, cv::Point(int(c.x) - side / 2, int(c.y) - side / 2),
                          cv::Point(int(c.x) + side / 2, int(c.y) + side / 2), Ink, 2);
            const Cell& cell = puzzle.cells[col][row];
            if (cell.holdsNumber()) {
                int digit = 0;
                // `number` is a bit mask, bit d for digit d, so 8 gives 3. Only a set bit ends the
                // loop, so holdsNumber() has to guarantee one.
                while (!(cell.number & (1 << digit)))
                    ++digit;
                const double scale = pitch / 50.0;
                int baseline = 0;
                const std::string text = std::to_string(digit);
                const cv::Size size =
                        cv::getTextSize(text, cv::FONT_HERSHEY_SIMPLEX, scale, 2, &baseline);
                cv::putText(board, text,
                            cv::Point(int(c.x) - size.width / 2, int(c.y) + size.height / 2),
                            cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar(160, 30, 0), 2,
                            cv::LINE_AA);
            }
            // At pitch 60 the gap is 15 and `reach` 4.8; the signs are drawn 7.68 deep, about half
            // the gap, which keeps them off the frames.
            const double reach = (pitch - side) * 0.32;
            // The point faces the smaller number: Less points back at this cell, Greater at the
            // neighbour.
            if (col < n && cell.rightSign != Sign::None)
                drawSign(board, c + cv::Point2d(pitch / 2.0, 0),
                         {cell.rightSign == Sign::Less ? -1.0 : 1.0, 0}, reach * 1.6, style);
            if (row < n && cell.belowSign != Sign::None)
                drawSign(board, c + cv::Point2d(0, pitch / 2.0),
                         {0, cell.belowSign == Sign::Less ? -1.0 : 1.0}, reach * 1.6, style);
        }
    return board;
}

cv::Mat staged(const cv::Mat& board, const Staging& staging)
{
    cv::Mat picture(staging.canvas, CV_8UC3,
                    staging.shaded ? cv::Scalar(90, 100, 110) : cv::Scalar(255, 255, 255));
    const cv::Point2d middle(staging.canvas.width / 2.0, staging.canvas.height / 2.0);
    // The board is square, so its width alone sets the scale: 420 pixels on a 700 x 700 canvas
    // grow by 4/3 to 560.
    const double fit = 0.8 * std::min(staging.canvas.width, staging.canvas.height) / board.cols;
    cv::Mat turn = cv::getRotationMatrix2D(cv::Point2d(board.cols / 2.0, board.rows / 2.0),
                                           staging.degrees, fit);
    turn.at<double>(0, 2) += middle.x - board.cols / 2.0;
    turn.at<double>(1, 2) += middle.y - board.rows / 2.0;
    // BORDER_TRANSPARENT leaves pixels outside the board untouched, which keeps the surround
    // filled in above.
    cv::warpAffine(board, picture, turn, staging.canvas, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    if (staging.shaded) {
        cv::Mat light(staging.canvas, CV_32FC3);
        for (int y = 0; y < light.rows; ++y)
            light.row(y).setTo(cv::Scalar::all(0.55 + 0.45 * y / light.rows));
        cv::Mat lit;
        picture.convertTo(lit, CV_32FC3);
        cv::multiply(lit, light, lit);
        lit.convertTo(picture, CV_8UC3);
    }
    if (staging.noise > 0) {
        // Signed 16-bit values hold negative noise and sums above 255; the conversion back clamps
        // them to 0..255.
        cv::Mat noise(staging.canvas, CV_16SC3);
        cv::RNG random(12345);
        random.fill(noise, cv::RNG::NORMAL, 0, staging.noise);
        cv::Mat wide;
        picture.convertTo(wide, CV_16SC3);
        wide += noise;
        wide.convertTo(picture, CV_8UC3);
    }
    return picture;
}

std::string encoded(const cv::Mat& picture, const std::string& extension, int quality)
{
    std::vector<std::uint8_t> bytes;
    const std::vector<int> parameters = {cv::IMWRITE_JPEG_QUALITY, quality,
                                         cv::IMWRITE_WEBP_QUALITY, quality};
    // PNG is lossless, so `quality` has no effect on it.
    cv::imencode(extension, picture, bytes, extension == ".png" ? std::vector<int> {} : parameters);
    return {bytes.begin(), bytes.end()};
}

Puzzle samplePuzzle() { return generatePuzzle(6, Level::Easy, 7); }
