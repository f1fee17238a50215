#include "platform/canvas.h"

#include "platform/bitmap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// One drawing call: the canvas's open painter on a device, or a painter on the image for just
// this call. Reports the change when it ends.
class Canvas::Session
{
public:
    explicit Session(Canvas& canvas) : canvas_(canvas)
    {
        if (canvas.openPainter_) {
            painter_ = canvas.openPainter_.get();
        } else if (canvas.image_ && !canvas.image_->isNull()) {
            own_.begin(canvas.image_);
            painter_ = &own_;
        }
        if (painter_)
            painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    ~Session()
    {
        if (painter_ == &own_)
            own_.end();
        if (painter_)
            canvas_.Changed();
    }
    explicit operator bool() const { return painter_ && painter_->isActive(); }
    QPainter* operator->() const { return painter_; }
    QPainter& operator*() const { return *painter_; }

private:
    Canvas& canvas_;
    QPainter own_;
    QPainter* painter_ = nullptr;
};

namespace {

// Horizontal runs of pixels, painted one fillRect each.
struct Run
{
    int x;
    int y;
    int length;
};

void PaintRuns(QPainter& painter, const std::vector<Run>& runs, const QColor& colour)
{
    for (const Run& run : runs)
        if (run.length > 0)
            painter.fillRect(QRect(run.x, run.y, run.length, 1), colour);
}

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the last one left out. Along
// the major axis every step paints one pixel; the minor coordinate is rounded, halves away from
// the start.
std::vector<Run> LineRuns(int x0, int y0, int x1, int y1)
{
    std::vector<Run> runs;
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1;
    const int sy = y1 < y0 ? -1 : 1;
    auto add = [&runs](int x, int y) {
        if (!runs.empty()) {
            Run& last = runs.back();
            if (last.y == y && x == last.x + last.length) {
                ++last.length;
                return;
            }
            if (last.y == y && x == last.x - 1) {
                last.x = x;
                ++last.length;
                return;
            }
        }
        runs.push_back({x, y, 1});
    };
    if (dx >= dy) {
        for (int i = 0; i < dx; ++i)
            add(x0 + sx * i, y0 + sy * int((2LL * i * dy + dx) / (2LL * dx)));
    } else {
        for (int i = 0; i < dy; ++i)
            add(x0 + sx * int((2LL * i * dx + dy) / (2LL * dy)), y0 + sy * i);
    }
    return runs;
}

// The rows of a rounded rectangle [left, right) x [top, bottom) whose corners are quarters of
// an ew x eh ellipse: a pixel is inside when its centre is. Each row is one span
// [from, to); rows are symmetric about the box's centre by construction.
struct Span
{
    int from;
    int to;
};

std::vector<Span> FigureRows(int left, int top, int right, int bottom, int ew, int eh)
{
    const int height = bottom - top;
    std::vector<Span> rows(std::max(height, 0), Span {left, right});
    ew = std::clamp(ew, 0, right - left);
    eh = std::clamp(eh, 0, height);
    if (ew == 0 || eh == 0)
        return rows;
    const double a = ew / 2.0;
    const double b = eh / 2.0;
    for (int i = 0; i < height; ++i) {
        const double py = top + i + 0.5;
        double dy = 0;
        if (py < top + b)
            dy = top + b - py;
        else if (py > bottom - b)
            dy = py - (bottom - b);
        if (dy == 0)
            continue;
        const double q = 1.0 - (dy / b) * (dy / b);
        if (q < 0) {
            rows[i] = {0, 0};
            continue;
        }
        const double halfWidth = a * std::sqrt(q);
        const int from = int(std::ceil(left + a - halfWidth - 0.5));
        rows[i] = {from, left + right - from};
    }
    return rows;
}

// Paints a figure given by its rows: the pen's band along the inside of its edge (pixels
// within penWidth 4-neighbour steps of the outside) in the pen colour, the rest with the brush.
void PaintFigure(QPainter& painter, int top, const std::vector<Span>& rows, int penWidth,
                 const QColor& pen, const QColor* brush)
{
    std::vector<Span> inner = rows;
    for (int step = 0; step < penWidth; ++step) {
        std::vector<Span> next(inner.size(), Span {0, 0});
        for (std::size_t i = 0; i < inner.size(); ++i) {
            if (i == 0 || i + 1 == inner.size())
                continue; // the first and last rows touch the outside
            const int from = std::max({inner[i].from + 1, inner[i - 1].from, inner[i + 1].from});
            const int to = std::min({inner[i].to - 1, inner[i - 1].to, inner[i + 1].to});
            if (from < to)
                next[i] = {from, to};
        }
        inner = std::move(next);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + int(i);
        const Span outer = rows[i];
        if (outer.from >= outer.to)
            continue;
        const Span in = inner[i];
        if (in.from >= in.to) {
            painter.fillRect(QRect(outer.from, y, outer.to - outer.from, 1), pen);
            continue;
        }
        painter.fillRect(QRect(outer.from, y, in.from - outer.from, 1), pen);
        painter.fillRect(QRect(in.to, y, outer.to - in.to, 1), pen);
        if (brush)
            painter.fillRect(QRect(in.from, y, in.to - in.from, 1), *brush);
    }
}

QPen GeometricPen(const TPen& pen)
{
    QPen qpen(ToQColor(pen.Color));
    qpen.setWidth(std::max(pen.Width, 1));
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

// The picture with the transparent colour's pixels made see-through; the colour is compared as
// the picture's own format stores it.
QImage WithTransparency(const QImage& picture, TColor transparent)
{
    QImage probe(1, 1, picture.format());
    probe.fill(ToQColor(transparent));
    const QRgb key = probe.pixel(0, 0) | 0xFF000000;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = (line[x] | 0xFF000000) == key ? 0 : line[x] | 0xFF000000;
    }
    return result;
}

} // namespace

Canvas::Canvas(QImage& image) : image_(&image), device_(&image) { }

Canvas::Canvas(QPaintDevice& device) : device_(&device)
{
    openPainter_ = std::make_unique<QPainter>();
    openPainter_->begin(&device);
}

Canvas::~Canvas() { End(); }

bool Canvas::Active() const { return image_ ? true : openPainter_ && openPainter_->isActive(); }

void Canvas::End()
{
    if (openPainter_ && openPainter_->isActive())
        openPainter_->end();
}

void Canvas::SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

void Canvas::Changed()
{
    if (changed_)
        changed_();
}

int Canvas::Width() const { return image_ ? image_->width() : device_->width(); }

int Canvas::Height() const { return image_ ? image_->height() : device_->height(); }

void Canvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void Canvas::LineTo(int x, int y)
{
    const TPoint from = PenPos;
    PenPos = {x, y};
    Session painter(*this);
    if (!painter)
        return;
    if (Pen.Width <= 1) {
        PaintRuns(*painter, LineRuns(from.x, from.y, x, y), ToQColor(Pen.Color));
        return;
    }
    painter->setPen(GeometricPen(Pen));
    painter->drawLine(QPoint(from.x, from.y), QPoint(x, y));
}

void Canvas::Polyline(std::span<const TPoint> points)
{
    if (points.empty())
        return;
    MoveTo(points[0].x, points[0].y);
    for (const TPoint& p : points.subspan(1))
        LineTo(p.x, p.y);
}

void Canvas::Polyline(std::initializer_list<TPoint> points)
{
    Polyline(std::span<const TPoint>(points.begin(), points.size()));
}

void Canvas::FillRect(const TRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    Session painter(*this);
    if (painter)
        painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                          ToQColor(Brush.Color));
}

void Canvas::FrameRect(const TRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    Session painter(*this);
    if (!painter)
        return;
    PaintFigure(*painter, rect.top, FigureRows(rect.left, rect.top, rect.right, rect.bottom, 0, 0),
                1, ToQColor(Brush.Color), nullptr);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    RoundRect(left, top, right, bottom, 0, 0);
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    RoundRect(left, top, right, bottom, right - left, bottom - top);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    if (right <= left || bottom <= top)
        return;
    Session painter(*this);
    if (!painter)
        return;
    const int penWidth = std::max(Pen.Width, 1);
    if (image_) {
        const QColor brush = ToQColor(Brush.Color);
        PaintFigure(*painter, top, FigureRows(left, top, right, bottom, width, height), penWidth,
                    ToQColor(Pen.Color), Brush.Style == bsSolid ? &brush : nullptr);
        return;
    }
    // On a printer Qt's own curves are fine once the outline runs half a pen inside the box.
    const double inset = penWidth / 2.0;
    const QRectF box(left + inset, top + inset, right - left - penWidth, bottom - top - penWidth);
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(penWidth);
    painter->setPen(pen);
    painter->setBrush(Brush.Style == bsSolid ? QBrush(ToQColor(Brush.Color)) : QBrush());
    const double w = std::clamp(width, 0, right - left) / 2.0;
    const double h = std::clamp(height, 0, bottom - top) / 2.0;
    if (w > 0 && h > 0)
        painter->drawRoundedRect(box, w, h);
    else
        painter->drawRect(box);
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    Session painter(*this);
    if (!painter)
        return;
    const QFont font = MakeFont(Font);
    const QString qtext = QString::fromStdString(text);
    if (Brush.Style == bsSolid)
        painter->fillRect(QRect(x, y, QFontMetrics(font, device_).horizontalAdvance(qtext),
                                CellHeight(Font.Name, Font.Height)),
                          ToQColor(Brush.Color));
    painter->setFont(font);
    painter->setPen(ToQColor(Font.Color));
    painter->drawText(QPoint(x, y + CellAscent(Font.Name, Font.Height)), qtext);
}

int Canvas::TextWidth(const std::string& text)
{
    return QFontMetrics(MakeFont(Font), device_).horizontalAdvance(QString::fromStdString(text));
}

// Qt rounds its ascent and descent each on its own, which can make the cell a pixel taller
// than asked; the cell is what the drawing code places text by.
int Canvas::TextHeight(const std::string&) { return CellHeight(Font.Name, Font.Height); }

void Canvas::Draw(int x, int y, const QImage& picture)
{
    Session painter(*this);
    if (!painter || picture.isNull())
        return;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(x, y, picture);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::Draw(int x, int y, const QImage& picture, TColor transparent)
{
    Session painter(*this);
    if (!painter || picture.isNull())
        return;
    painter->drawImage(x, y, WithTransparency(picture, transparent));
}

void Canvas::Draw(int x, int y, const Bitmap& picture) { Draw(x, y, picture.Image()); }

void Canvas::Draw(int x, int y, const Bitmap& picture, TColor transparent)
{
    Draw(x, y, picture.Image(), transparent);
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!image_ || !image_->valid(x, y))
        return clBlack;
    return FromQColor(QColor(image_->pixel(x, y)));
}
