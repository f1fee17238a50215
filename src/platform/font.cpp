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

const FaceMetrics& MetricsOf(const std::string& face)
{
    static std::map<std::string, FaceMetrics> cache;
    auto found = cache.find(face);
    if (found != cache.end())
        return found->second;
    FaceMetrics metrics;
    QRawFont raw = QRawFont::fromFont(QFont(QString::fromStdString(face)));
    if (raw.isValid() && raw.unitsPerEm() > 0) {
        raw.setPixelSize(raw.unitsPerEm()); // metrics in font units
        if (raw.ascent() > 0 && raw.descent() >= 0) {
            metrics.ascent = raw.ascent() / raw.unitsPerEm();
            metrics.descent = raw.descent() / raw.unitsPerEm();
        }
    }
    return cache.emplace(face, metrics).first->second;
}

} // namespace

int EmPixels(const std::string& face, int height)
{
    if (height < 0)
        return -height;
    const FaceMetrics& m = MetricsOf(face);
    return int(std::lround(height / (m.ascent + m.descent)));
}

int CellHeight(const std::string& face, int height)
{
    if (height >= 0)
        return height;
    const FaceMetrics& m = MetricsOf(face);
    return int(std::lround(-height * m.ascent) + std::lround(-height * m.descent));
}

int CellAscent(const std::string& face, int height)
{
    const FaceMetrics& m = MetricsOf(face);
    if (height >= 0)
        return int(std::lround(height * m.ascent / (m.ascent + m.descent)));
    return int(std::lround(-height * m.ascent));
}

QFont MakeFont(const std::string& face, int height, TFontStyles style)
{
    QFont font(QString::fromStdString(face));
    font.setPixelSize(std::max(1, EmPixels(face, height)));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
    return font;
}

QFont MakeFont(const TFont& font) { return MakeFont(font.Name, font.Height, font.Style); }
