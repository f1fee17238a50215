#include "picture/place_reader.h"

#include "picture/digit_classifier.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A given is at least this share of the cell's side tall; a program's options are smaller.
constexpr double GivenHeight = 0.27;
// Ink of this share of the cell's side, or taller, near the centre but short of a given:
// perhaps a given, perhaps not.
constexpr double DoubtfulHeight = 0.21;
// Pixels of ink, as a share of the cell's area, that make a sign; below a third of it the
// place is surely empty.
constexpr double SignInk = 0.006;

struct Blob
{
    cv::Rect box;
    int area = 0;
    int label = 0;
};

std::vector<Blob> blobsOf(const cv::Mat& ink, cv::Mat& labels)
{
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    std::vector<Blob> blobs;
    for (int i = 1; i < count; ++i)
        blobs.push_back(
                {cv::Rect(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                          stats.at<int>(i, cv::CC_STAT_WIDTH),
                          stats.at<int>(i, cv::CC_STAT_HEIGHT)),
                 stats.at<int>(i, cv::CC_STAT_AREA), i});
    return blobs;
}

cv::Rect clipped(const cv::Rect& rect, const cv::Mat& image)
{
    return rect & cv::Rect(0, 0, image.cols, image.rows);
}

} // namespace

CellRead readCell(const BoardPicture& board, int col, int row)
{
    const cv::Point2d centre = board.centre(col, row);
    const double cell = board.cellSide;
    // Inside the border, which a slightly wrong fit may still show at the edges.
    const double half = 0.5 * cell - 0.05 * cell;
    const cv::Rect area = clipped(cv::Rect(cv::Point(int(centre.x - half), int(centre.y - half)),
                                           cv::Point(int(centre.x + half), int(centre.y + half))),
                                  board.ink);
    if (area.width < 4 || area.height < 4)
        return {0, 0};
    const cv::Mat ink = board.ink(area);
    cv::Mat labels;
    const std::vector<Blob> blobs = blobsOf(ink, labels);
    const cv::Point2d middle(0.5 * ink.cols, 0.5 * ink.rows);
    const auto nearMiddle = [&](const cv::Rect& box) {
        const cv::Point2d at(box.x + 0.5 * box.width, box.y + 0.5 * box.height);
        return std::abs(at.x - middle.x) < 0.25 * cell && std::abs(at.y - middle.y) < 0.25 * cell;
    };
    // What is left of the border lies along the area's edges, most of it in a narrow band
    // there; a digit, however large, lies mostly inside.
    const int band = std::max(2, int(0.08 * ink.cols));
    std::vector<int> inBand(blobs.size() + 1, 0);
    for (int y = 0; y < ink.rows; ++y)
        for (int x = 0; x < ink.cols; ++x)
            if (x < band || y < band || x >= ink.cols - band || y >= ink.rows - band)
                ++inBand[std::size_t(labels.at<int>(y, x))];
    const auto border = [&](const Blob& blob) {
        return inBand[std::size_t(blob.label)] > 0.5 * blob.area;
    };
    const Blob* main = nullptr;
    double doubtful = 0;
    for (const Blob& blob : blobs) {
        if (border(blob) || blob.area < 4 || !nearMiddle(blob.box))
            continue;
        const double height = blob.box.height / cell;
        if (height >= GivenHeight && (!main || blob.area > main->area))
            main = &blob;
        else if (height >= DoubtfulHeight)
            doubtful = std::max(doubtful, height);
    }
    if (!main) {
        const double share = (doubtful - DoubtfulHeight) / (GivenHeight - DoubtfulHeight);
        return {0, doubtful > 0 ? 0.6 - 0.4 * share : 1.0};
    }
    // The digit's pieces: the main blob and those overlapping its box (a stroke broken by
    // blur or noise).
    const cv::Rect reach(main->box.x - main->box.width / 4, main->box.y,
                         main->box.width + main->box.width / 2, main->box.height);
    cv::Mat digit(ink.size(), CV_8UC1, cv::Scalar(0));
    for (const Blob& blob : blobs)
        if (!border(blob) && (blob.label == main->label || (blob.box & reach).area() > 0))
            digit.setTo(255, labels == blob.label);
    // The digit's ink in grey, over the paper around it: a small digit's closed-up hole is still
    // lighter than its strokes.
    const cv::Mat grey = board.grey(area);
    const double paper = cv::mean(grey, ink == 0)[0];
    cv::Mat strength;
    cv::subtract(cv::Scalar::all(paper), grey, strength, cv::noArray(), CV_8U);
    cv::dilate(digit, digit, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    strength.setTo(0, digit == 0);
    const DigitGuess guess = classifyDigit(digitShape(strength));
    // A digit cut by the area's edge is no sure read.
    const bool cut = main->box.x == 0 || main->box.y == 0 || main->box.br().x >= ink.cols
            || main->box.br().y >= ink.rows;
    return {guess.digit, cut ? std::min(guess.confidence, 0.4) : guess.confidence};
}

SignRead readSign(const BoardPicture& board, int col, int row, bool across)
{
    // The gap between the two cells, across the row or the column: x runs from the first cell
    // to the second, y along the gap.
    const cv::Point2d first = board.centre(col, row);
    const double cell = board.cellSide;
    const double gapMiddle = 0.5 * BoardPitch;
    const double gapHalf =
            std::max(0.5 * (BoardPitch - cell) - 0.03 * BoardPitch, 0.15 * BoardPitch);
    const double alongHalf = 0.42 * cell;
    cv::Rect area;
    if (across)
        area = cv::Rect(cv::Point(int(first.x + gapMiddle - gapHalf), int(first.y - alongHalf)),
                        cv::Point(int(std::ceil(first.x + gapMiddle + gapHalf)),
                                  int(std::ceil(first.y + alongHalf))));
    else
        area = cv::Rect(cv::Point(int(first.x - alongHalf), int(first.y + gapMiddle - gapHalf)),
                        cv::Point(int(std::ceil(first.x + alongHalf)),
                                  int(std::ceil(first.y + gapMiddle + gapHalf))));
    area = clipped(area, board.ink);
    if (area.width < 3 || area.height < 3)
        return {Sign::None, 0};
    cv::Mat ink = board.ink(area).clone();
    if (!across)
        ink = ink.t();
    // The cells' borders run along the gap from end to end, and a sign may touch them: their
    // lines go, the sign stays. Specks are noise.
    // Near the gap's edges a border may show broken, where the sign darkens its neighbourhood.
    for (int x = 0; x < ink.cols; ++x) {
        const bool edge = x < 0.3 * ink.cols || x >= 0.7 * ink.cols;
        if (cv::countNonZero(ink.col(x)) > (edge ? 0.35 : 0.7) * ink.rows)
            ink.col(x).setTo(0);
    }
    // The sign is the largest blob, with the pieces in its reach (a stroke that blur or noise
    // broke); other blobs are what is left of the borders.
    cv::Mat labels;
    const std::vector<Blob> blobs = blobsOf(ink, labels);
    const auto largest =
            std::max_element(blobs.begin(), blobs.end(),
                             [](const Blob& a, const Blob& b) { return a.area < b.area; });
    // A sign reaches some way both along the gap and across it; a line's remnant does not.
    if (largest == blobs.end() || largest->box.width < 3 || largest->box.height < 0.12 * cell)
        return {Sign::None, 1.0};
    const cv::Rect reach(largest->box.x - largest->box.width / 3,
                         largest->box.y - largest->box.height / 3, largest->box.width * 5 / 3,
                         largest->box.height * 5 / 3);
    std::vector<cv::Point> points;
    for (const Blob& blob : blobs) {
        const bool borderPiece = blob.box.width <= 2 && blob.box.height > 2 * blob.box.width;
        if (blob.label != largest->label
            && (blob.area < 3 || borderPiece || (blob.box & reach) != blob.box))
            continue;
        for (int y = blob.box.y; y < blob.box.br().y; ++y)
            for (int x = blob.box.x; x < blob.box.br().x; ++x)
                if (labels.at<int>(y, x) == blob.label)
                    points.emplace_back(x, y);
    }
    const double enough = SignInk * cell * cell;
    const double amount = double(points.size()) / enough;
    if (amount < 1)
        return {Sign::None, amount < 1.0 / 3 ? 1.0 : 1.0 - amount};
    // A sign opens towards the greater number: its spread across the gap grows with x on the
    // side of the smaller one's point.
    double meanY = 0;
    for (const cv::Point& p : points)
        meanY += p.y;
    meanY /= double(points.size());
    double meanX = 0;
    double meanSpread = 0;
    for (const cv::Point& p : points) {
        meanX += p.x;
        meanSpread += std::abs(p.y - meanY);
    }
    meanX /= double(points.size());
    meanSpread /= double(points.size());
    double xy = 0, xx = 0, yy = 0;
    for (const cv::Point& p : points) {
        const double dx = p.x - meanX;
        const double ds = std::abs(p.y - meanY) - meanSpread;
        xy += dx * ds;
        xx += dx * dx;
        yy += ds * ds;
    }
    if (xx <= 0 || yy <= 0)
        return {Sign::None, 0};
    const double correlation = xy / std::sqrt(xx * yy);
    const double sureness = std::clamp((std::abs(correlation) - 0.15) / 0.35, 0.0, 1.0);
    return {correlation > 0 ? Sign::Less : Sign::Greater, sureness * std::min(1.0, amount / 1.5)};
}
