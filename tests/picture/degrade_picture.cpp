// Makes two worse pictures of a clean one, as cameras and scanners give them: "turned" (2 to 10
// degrees, grey noise, JPEG quality 40) and "photo" (the page tilted away in perspective on a
// textured table, lit unevenly from one side, blurred, JPEG quality 60). SEED makes the draws.
//
//   degrade_picture IN SEED TURNED.jpg PHOTO.jpg

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void addNoise(cv::Mat& picture, double deviation, cv::RNG& random)
{
    cv::Mat noise(picture.size(), CV_16SC3);
    random.fill(noise, cv::RNG::NORMAL, 0, deviation);
    cv::Mat wide;
    picture.convertTo(wide, CV_16SC3);
    wide += noise;
    wide.convertTo(picture, CV_8UC3);
}

cv::Mat turned(const cv::Mat& page, cv::RNG& random)
{
    const double degrees = random.uniform(2.0, 10.0) * (random.uniform(0, 2) ? 1 : -1);
    const cv::Point2f middle(float(page.cols) / 2, float(page.rows) / 2);
    cv::Mat turn = cv::getRotationMatrix2D(middle, degrees, 1);
    const cv::Rect2f bounds = cv::RotatedRect(middle, page.size(), float(degrees)).boundingRect2f();
    turn.at<double>(0, 2) += bounds.width / 2 - middle.x;
    turn.at<double>(1, 2) += bounds.height / 2 - middle.y;
    cv::Mat out;
    cv::warpAffine(page, out, turn, bounds.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                   cv::Scalar::all(255));
    addNoise(out, 10, random);
    return out;
}

cv::Mat photo(const cv::Mat& page, cv::RNG& random)
{
    const int margin = page.cols / 6;
    const cv::Size whole(page.cols + 2 * margin, page.rows + 2 * margin);
    // A table: coarse blotches of a brownish grey, with a grain.
    cv::Mat coarse(8, 8, CV_8UC1);
    random.fill(coarse, cv::RNG::UNIFORM, 60, 200);
    cv::cvtColor(coarse, coarse, cv::COLOR_GRAY2BGR);
    cv::multiply(coarse, cv::Scalar(0.75, 0.9, 1.1), coarse);
    cv::Mat table;
    cv::resize(coarse, table, whole, 0, 0, cv::INTER_CUBIC);
    addNoise(table, 12, random);
    // The page tilted away: one side shorter than the other.
    const float w = float(page.cols), h = float(page.rows), m = float(margin);
    const float dx = w * float(random.uniform(0.03, 0.12));
    const float dy = h * float(random.uniform(0.02, 0.08));
    const cv::Point2f from[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const cv::Point2f to[] = {{m + dx, m + dy}, {m + w - dx, m}, {m + w, m + h}, {m, m + h - dy}};
    cv::Mat tilted;
    cv::warpPerspective(page, tilted, cv::getPerspectiveTransform(from, to), whole,
                        cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    cv::Mat mask(page.size(), CV_8UC1, cv::Scalar(255));
    cv::warpPerspective(mask, mask, cv::getPerspectiveTransform(from, to), whole);
    tilted.copyTo(table, mask);
    // Light falling off across the picture in a random direction, to 55 %.
    const double angle = random.uniform(0.0, 2 * CV_PI);
    cv::Mat light(whole, CV_32FC3);
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const double along = (std::cos(angle) * (x - whole.width / 2.0)
                                  + std::sin(angle) * (y - whole.height / 2.0))
                    / std::hypot(whole.width, whole.height);
            light.at<cv::Vec3f>(y, x) = cv::Vec3f::all(float(0.775 + 0.45 * along));
        }
    cv::Mat lit;
    table.convertTo(lit, CV_32FC3);
    cv::multiply(lit, light, lit);
    lit.convertTo(table, CV_8UC3);
    cv::GaussianBlur(table, table, {0, 0}, 1.0);
    addNoise(table, 4, random);
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s IN SEED TURNED.jpg PHOTO.jpg\n", argv[0]);
        return 2;
    }
    const cv::Mat page = cv::imread(argv[1], cv::IMREAD_COLOR);
    if (page.empty()) {
        std::fprintf(stderr, "%s: cannot read it\n", argv[1]);
        return 1;
    }
    cv::RNG random(std::strtoull(argv[2], nullptr, 10));
    const bool written = cv::imwrite(argv[3], turned(page, random), {cv::IMWRITE_JPEG_QUALITY, 40})
            && cv::imwrite(argv[4], photo(page, random), {cv::IMWRITE_JPEG_QUALITY, 60});
    return written ? 0 : 1;
}
