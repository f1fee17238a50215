/*
 * Turns a face, height and style into a QFont and computes the character cell that goes with it.
 * Cell and em heights are converted through the face's ascent and descent as fractions of the em,
 * measured once per face and then cached.
 */
#include "platform/font.h"

#include <QFont>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A face's ascent and descent in ems; Arial's are 1854 / 2048 and 434 / 2048.
struct FaceMetrics
{
    double ascent = 1854.0 / 2048.0;
    double descent = 434.0 / 2048.0;
};

const FaceMetrics& metricsOf(const std::string& face)
{
    static std::map<std::string, FaceMetrics> cache;
    auto found = cache.find(face);
    if (found != cache.end())
        return found->second;
    FaceMetrics metrics;
    QRawFont raw = QRawFont::fromFont(QFont(QString::fromStdString(face)));
    if (raw.isValid() && raw.unitsPerEm() > 0) {
        raw.setPixelSize(raw.unitsPerEm()); // metrics in font units
        // Metrics that fail this test, like an invalid raw font, leave the Arial ratios in place,
        // and that fallback is cached too.
        if (raw.ascent() > 0 && raw.descent() >= 0) {
            metrics.ascent = raw.ascent() / raw.unitsPerEm();
            metrics.descent = raw.descent() / raw.unitsPerEm();
        }
    }
    return cache.emplace(face, metrics).first->second;
}

} // namespace

int emPixels(const std::string& face, int height)
{
    if (height < 0)
        return -height;
    const FaceMetrics& m = metricsOf(face);
    // With Arial's ratios a cell of 16 gives 16 / 1.117, so an em of 14.
    return int(std::lround(height / (m.ascent + m.descent)));
}

int cellHeight(const std::string& face, int height)
{
    if (height >= 0)
        return height;
    const FaceMetrics& m = metricsOf(face);
    // Each part is rounded by itself, so the ascent agrees with cellAscent: with Arial's ratios
    // -16 gives 14 + 3 = 17, where rounding the sum would give 18.
    return int(std::lround(-height * m.ascent) + std::lround(-height * m.descent));
}

int cellAscent(const std::string& face, int height)
{
    const FaceMetrics& m = metricsOf(face);
    if (height >= 0)
        return int(std::lround(height * m.ascent / (m.ascent + m.descent)));
    return int(std::lround(-height * m.ascent));
}

QFont makeFont(const std::string& face, int height, FontStyles style)
{
    QFont font(QString::fromStdString(face));
    // QFont needs a pixel size above 0, and a height of 0 would give 0.
    font.setPixelSize(std::max(1, emPixels(face, height)));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setBold(style & FontStyle::Bold);
    font.setItalic(style & FontStyle::Italic);
    font.setUnderline(style & FontStyle::Underline);
    font.setStrikeOut(style & FontStyle::StrikeOut);
    return font;
}

QFont makeFont(const Font& font) { return makeFont(font.name, font.height, font.style); }
