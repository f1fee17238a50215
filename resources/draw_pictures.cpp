// Draws the program's pictures into the folder given as the only argument:
//   logo.png     79 x 19   the maker's logo (alpha outside the badge)
//   lamp1.png    38 x 30   a glowing bulb, screw base to the right, on white (white = transparent)
//   lamp2.png    38 x 30   the same, mirrored
//   kelvaro.png  128 x 128 the application icon, also drawn as kelvaro_48.png and
//                          kelvaro_256.png for the desktop's icon theme
// Build the target kelvaro_draw_pictures and run it with QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

QImage transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawLogo()
{
    QImage image = transparent(79, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 19);
    fill.setColorAt(0, QColor(0x3A, 0x6C, 0xD0));
    fill.setColorAt(1, QColor(0x1C, 0x3C, 0x8C));
    p.setPen(QPen(QColor(0x14, 0x2C, 0x6C), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 78, 18), 4, 4);

    // A small "<" as the mark, then the name.
    p.setPen(QPen(QColor(0xFF, 0xD2, 0x3C), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(11, 5), QPointF(5.5, 9.5), QPointF(11, 14)}));

    QFont font("Liberation Sans");
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(14, 0, 63, 19), Qt::AlignCenter, "Kelvaro");
    return image;
}

// The bulb lies on its side: the glass to the left, the screw base to the right.
QImage drawLampLayer()
{
    QImage image = transparent(38, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Rays of light around the glass.
    p.setPen(QPen(QColor(0xFF, 0xAA, 0x00), 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(14, 15);
    for (int degrees : {90, 135, 180, 225, 270}) {
        const double a = degrees * M_PI / 180;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * 11.8, centre + dir * 14.0);
    }

    // Neck from the glass to the base.
    QPainterPath neck;
    neck.moveTo(20, 8.5);
    neck.cubicTo(23, 10, 25, 11, 27, 11);
    neck.lineTo(27, 19);
    neck.cubicTo(25, 19, 23, 20, 20, 21.5);
    neck.closeSubpath();
    p.setPen(QPen(QColor(0xC8, 0x8C, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xD8, 0x30));
    p.drawPath(neck);

    // The glowing glass.
    QRadialGradient glow(QPointF(12, 12), 11);
    glow.setColorAt(0.0, QColor(0xFF, 0xFF, 0xE6));
    glow.setColorAt(0.45, QColor(0xFF, 0xF0, 0x50));
    glow.setColorAt(1.0, QColor(0xFF, 0xC0, 0x00));
    p.setBrush(glow);
    p.drawEllipse(centre, 9.5, 9.5);

    // Filament: two supports from the neck and the coil between them.
    p.setPen(QPen(QColor(0xE0, 0x60, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(21, 12.5), QPointF(15.5, 12.5));
    p.drawLine(QPointF(21, 17.5), QPointF(15.5, 17.5));
    p.drawPolyline(QPolygonF({QPointF(15.5, 12.5), QPointF(13, 13.5), QPointF(15.5, 14.5),
                              QPointF(13, 15.5), QPointF(15.5, 16.5), QPointF(13, 17.5),
                              QPointF(15.5, 17.5)}));

    // Screw base: a metal sleeve with its threads, and the contact at the end.
    QLinearGradient metal(0, 10, 0, 20);
    metal.setColorAt(0, QColor(0xE8, 0xE8, 0xE8));
    metal.setColorAt(0.4, QColor(0xA8, 0xA8, 0xA8));
    metal.setColorAt(1, QColor(0x60, 0x60, 0x60));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(26.5, 10, 8, 10), 1.2, 1.2);
    p.setPen(QPen(QColor(0x48, 0x48, 0x48), 1.0));
    for (double x : {28.5, 31.0, 33.5})
        p.drawLine(QPointF(x, 10.5), QPointF(x - 1.0, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x38, 0x38, 0x38));
    p.drawRoundedRect(QRectF(34.5, 12.5, 2.5, 5), 1, 1);
    return image;
}

// Flattens onto white, which the window treats as transparent. Edge pixels are blended with
// a button face grey so no white fringe is left where the picture is keyed out; a pixel of the
// bulb itself never comes out pure white.
QImage flattenOnWhite(const QImage& layer)
{
    const QColor face(0xD8, 0xD8, 0xD8);
    QImage out(layer.size(), QImage::Format_RGB32);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const QColor c = QColor::fromRgba(layer.pixel(x, y));
            const double a = c.alphaF();
            if (a < 0.35) {
                out.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            auto mix = [a](int fg, int bg) { return int(std::lround(fg * a + bg * (1 - a))); };
            int r = mix(c.red(), face.red());
            int g = mix(c.green(), face.green());
            int b = mix(c.blue(), face.blue());
            if (r == 255 && g == 255 && b == 255)
                b = 254;
            out.setPixel(x, y, qRgb(r, g, b));
        }
    return out;
}

// The application icon for a size x size picture. The coordinates are those of the 128 x 128
// one, scaled and then put on whole pixels (a stroke of odd width on pixel middles), so that
// each size is drawn sharp rather than scaled from another.
QImage drawIcon(int size)
{
    const double f = size / 128.0;
    const auto at = [f](double v) { return std::round(v * f); };
    const auto width = [f](double w) { return std::max(1.0, std::round(w * f)); };
    const auto centre = [](double strokeWidth) { return std::fmod(strokeWidth, 2.0) / 2; };

    QImage image = transparent(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0x3A, 0x6C, 0xD0));
    fill.setColorAt(1, QColor(0x1C, 0x3C, 0x8C));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const double margin = at(4);
    p.drawRoundedRect(QRectF(margin, margin, size - 2 * margin, size - 2 * margin), 22 * f, 22 * f);

    // Two cells of a board with a sign between them.
    const double frame = width(3);
    const double o = centre(frame);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, frame));
    const QRectF left(at(16) + o, at(36) + o, at(40), at(56));
    const QRectF right(at(72) + o, at(36) + o, at(40), at(56));
    p.drawRoundedRect(left, 4 * f, 4 * f);
    p.drawRoundedRect(right, 4 * f, 4 * f);

    QFont font("Liberation Sans");
    font.setPixelSize(int(at(42)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0xCF));
    p.drawText(left, Qt::AlignCenter, "2");
    p.setPen(Qt::black);
    p.drawText(right, Qt::AlignCenter, "5");

    const double stroke = width(5);
    const double s = centre(stroke);
    p.setPen(QPen(QColor(0xFF, 0xD2, 0x3C), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(at(68) + s, at(54) + s), QPointF(at(60) + s, at(64) + s),
                              QPointF(at(68) + s, at(74) + s)}));
    return image;
}

bool saveFile(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QImage lamp = flattenOnWhite(drawLampLayer());
    const bool ok = saveFile(drawLogo().convertToFormat(QImage::Format_ARGB32), folder, "logo.png")
            && saveFile(lamp, folder, "lamp1.png")
            && saveFile(lamp.mirrored(true, false), folder, "lamp2.png")
            && saveFile(drawIcon(128).convertToFormat(QImage::Format_ARGB32), folder, "kelvaro.png")
            && saveFile(drawIcon(48).convertToFormat(QImage::Format_ARGB32), folder,
                        "kelvaro_48.png")
            && saveFile(drawIcon(256).convertToFormat(QImage::Format_ARGB32), folder,
                        "kelvaro_256.png");
    return ok ? 0 : 1;
}
