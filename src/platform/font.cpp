#include "platform/font.h"

#include <QFont>
#include <QRawFont>

#include <cmath>
#include <map>

namespace {

// Units per em over the cell (ascent + descent) in font units: 2048 / 2288 for Arial's metrics.
double EmPerCell(const std::string& face)
{
    static std::map<std::string, double> cache;
    auto found = cache.find(face);
    if (found != cache.end())
        return found->second;
    double ratio = 2048.0 / 2288.0;
    QRawFont raw = QRawFont::fromFont(QFont(QString::fromStdString(face)));
    if (raw.isValid() && raw.unitsPerEm() > 0) {
        raw.setPixelSize(raw.unitsPerEm());     // metrics in font units
        const double cell = raw.ascent() + raw.descent();
        if (cell > 0)
            ratio = raw.unitsPerEm() / cell;
    }
    cache.emplace(face, ratio);
    return ratio;
}

} // namespace

int EmPixels(const std::string& face, int height)
{
    if (height < 0)
        return -height;
    return int(std::lround(height * EmPerCell(face)));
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

QFont MakeFont(const TFont& font)
{
    return MakeFont(font.Name, font.Height, font.Style);
}
