#include "picture/digit_classifier.h"

#include <algorithm>
#include <limits>

namespace {

// The gap between the nearest sample of the best digit and that of any other, as a share of
// the latter, that counts as sure.
constexpr double SureMargin = 0.35;

// At most 256 * 255 * 255, well within 32 bits, which the compiler vectorises.
std::int32_t distance(const DigitShape& a, const DigitShape& b)
{
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::int32_t d = std::int32_t(a[i]) - std::int32_t(b[i]);
        sum += d * d;
    }
    return sum;
}

} // namespace

DigitGuess classifyDigit(const DigitShape& shape, std::span<const DigitSample> samples)
{
    std::int64_t nearest[10];
    std::fill(std::begin(nearest), std::end(nearest), std::numeric_limits<std::int64_t>::max());
    for (const DigitSample& sample : samples)
        nearest[sample.digit] =
                std::min(nearest[sample.digit], std::int64_t(distance(shape, sample.shape)));
    int best = 1;
    for (int digit = 2; digit <= 9; ++digit)
        if (nearest[digit] < nearest[best])
            best = digit;
    std::int64_t second = std::numeric_limits<std::int64_t>::max();
    for (int digit = 1; digit <= 9; ++digit)
        if (digit != best)
            second = std::min(second, nearest[digit]);
    if (second == std::numeric_limits<std::int64_t>::max() || second == 0)
        return {best, 0};
    const double margin = double(second - nearest[best]) / double(second);
    return {best, std::min(1.0, margin / SureMargin)};
}
