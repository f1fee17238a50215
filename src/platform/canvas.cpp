#include "platform/canvas.h"

#include "platform/bitmap.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

bool referenceDrawing = false;

} // namespace

// A font with what drawing needs of it, measured on the canvas's device.
struct Canvas::CachedFont
{
    std::uint64_t serial; // never reused, unlike an address
    std::string name;
    int height;
    FontStyles style;
    QFont font;
    QFontMetrics metrics;
    int cell;
    int ascent;
    // Texts as shaped glyphs, their origin on the baseline at the left.
    QHash<QString, QList<QGlyphRun>> shaped;
};

// One drawing call: the canvas's open painter on a device, the batch's painter, or a painter on
// the image for just this call. Reports the change when it ends, or leaves that to the batch.
class Canvas::Session
{
public:
    explicit Session(Canvas& canvas) : canvas_(canvas)
    {
        if (canvas.openPainter_) {
            painter_ = canvas.openPainter_.get();
            kept_ = !referenceDrawing;
        } else if (canvas.image_ && !canvas.image_->isNull()) {
            if (canvas.batches_ > 0 && !referenceDrawing) {
                if (!canvas.batchPainter_)
                    canvas.batchPainter_ = std::make_unique<QPainter>();
                painter_ = canvas.batchPainter_.get();
                if (!painter_->isActive()) {
                    openOn(*painter_, canvas.image_);
                    canvas.painterFont_ = 0;
                }
                batched_ = true;
                kept_ = true;
            } else {
                painter_ = &own_.emplace();
                openOn(*painter_, canvas.image_);
            }
        }
    }
    ~Session()
    {
        if (own_)
            own_->end();
        if (batched_)
            canvas_.drawnInBatch_ = true;
        else if (painter_)
            canvas_.changed();
    }
    explicit operator bool() const { return painter_ && painter_->isActive(); }
    // A painter that outlives the call keeps its font; setting a QFont costs a font lookup.
    void setFont(const CachedFont& cached)
    {
        if (kept_ && canvas_.painterFont_ == cached.serial)
            return;
        painter_->setFont(cached.font);
        canvas_.painterFont_ = kept_ ? cached.serial : 0;
    }
    QPainter* operator->() const { return painter_; }
    QPainter& operator*() const { return *painter_; }

private:
    static void openOn(QPainter& painter, QImage* image)
    {
        painter.begin(image);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    Canvas& canvas_;
    std::optional<QPainter> own_;
    QPainter* painter_ = nullptr;
    bool batched_ = false;
    bool kept_ = false;
};

namespace {

constexpr std::size_t FontCacheSize = 16;
constexpr qsizetype ShapedTextsPerFont = 64;

// The glyphs that drawText would draw for the text, laid out once: shaping a text costs more
// than drawing it. Positions are relative to the left end of the baseline.
QList<QGlyphRun> shape(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    const QPointF baseline(line.x(), line.y() + line.ascent());
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p -= baseline;
        run.setPositions(positions);
    }
    return runs;
}

// Pixels painted as rectangles: a pixel next to the end of the last run, along its row or its
// column, lengthens it, so that a straight line is one fillRect. The reference paints each
// pixel on its own.
class Runs
{
public:
    void add(int x, int y)
    {
        if (!referenceDrawing && !rects_.empty() && extend(rects_.back(), x, y))
            return;
        rects_.emplace_back(x, y, 1, 1);
    }
    void paint(QPainter& painter, const QColor& colour) const
    {
        for (const QRect& r : rects_)
            painter.fillRect(r, colour);
    }

private:
    static bool extend(QRect& run, int x, int y)
    {
        if (run.height() == 1 && y == run.top()) {
            if (x == run.right() + 1)
                run.setRight(x);
            else if (x == run.left() - 1)
                run.setLeft(x);
            else
                return false;
            return true;
        }
        if (run.width() == 1 && x == run.left()) {
            if (y == run.bottom() + 1)
                run.setBottom(y);
            else if (y == run.top() - 1)
                run.setTop(y);
            else
                return false;
            return true;
        }
        return false;
    }

    std::vector<QRect> rects_;
};

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the last one left out. Along
// the major axis every step paints one pixel; the minor coordinate is rounded, halves away from
// the start.
Runs lineRuns(int x0, int y0, int x1, int y1)
{
    Runs runs;
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1;
    const int sy = y1 < y0 ? -1 : 1;
    if (dx >= dy) {
        for (int i = 0; i < dx; ++i)
            runs.add(x0 + sx * i, y0 + sy * int((2LL * i * dy + dx) / (2LL * dx)));
    } else {
        for (int i = 0; i < dy; ++i)
            runs.add(x0 + sx * int((2LL * i * dx + dy) / (2LL * dy)), y0 + sy * i);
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
    friend bool operator==(const Span&, const Span&) = default;
};

std::vector<Span> figureRows(int left, int top, int right, int bottom, int ew, int eh)
{
    const int height = bottom - top;
    std::vector<Span> rows(std::size_t(std::max(height, 0)), Span {left, right});
    ew = std::clamp(ew, 0, right - left);
    eh = std::clamp(eh, 0, height);
    if (ew == 0 || eh == 0)
        return rows;
    const double a = ew / 2.0;
    const double b = eh / 2.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double py = top + double(i) + 0.5;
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

// What one row of a figure paints: the pen's spans at its two ends and the brush's between.
struct RowPaint
{
    Span penLeft {0, 0};
    Span penRight {0, 0};
    Span brush {0, 0};
    friend bool operator==(const RowPaint&, const RowPaint&) = default;
};

// Paints a figure given by its rows: the pen's band along the inside of its edge (pixels
// within penWidth 4-neighbour steps of the outside) in the pen colour, the rest with the brush.
// Equal rows in a row are painted together.
void paintFigure(QPainter& painter, int top, const std::vector<Span>& rows, int penWidth,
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
    std::vector<RowPaint> paints(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Span outer = rows[i];
        const Span in = inner[i];
        if (outer.from >= outer.to)
            continue;
        if (in.from >= in.to)
            paints[i].penLeft = outer;
        else
            paints[i] = {{outer.from, in.from}, {in.to, outer.to}, brush ? in : Span {0, 0}};
    }
    const auto fill = [&painter](const Span& span, int y, int height, const QColor& colour) {
        if (span.from < span.to)
            painter.fillRect(QRect(span.from, y, span.to - span.from, height), colour);
    };
    for (std::size_t i = 0; i < paints.size();) {
        std::size_t end = i + 1;
        while (!referenceDrawing && end < paints.size() && paints[end] == paints[i])
            ++end;
        const int y = top + int(i);
        const int height = int(end - i);
        fill(paints[i].penLeft, y, height, pen);
        fill(paints[i].penRight, y, height, pen);
        if (brush)
            fill(paints[i].brush, y, height, *brush);
        i = end;
    }
}

QPen geometricPen(const Pen& pen)
{
    QPen qpen(toQColor(pen.colour));
    qpen.setWidth(std::max(pen.width, 1));
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

// The picture with the transparent colour's pixels made see-through; the colour is compared as
// the picture's own format stores it.
QImage withTransparency(const QImage& picture, Colour transparent)
{
    QImage probe(1, 1, picture.format());
    probe.fill(toQColor(transparent));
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

Canvas::~Canvas()
{
    flush();
    finish();
}

bool Canvas::active() const { return image_ ? true : openPainter_ && openPainter_->isActive(); }

std::unique_ptr<Canvas> Canvas::openOn(QPaintDevice& device)
{
    auto canvas = std::make_unique<Canvas>(device);
    if (!canvas->active())
        canvas.reset();
    return canvas;
}

bool Canvas::finish()
{
    if (openPainter_ && openPainter_->isActive())
        return openPainter_->end();
    return true;
}

void Canvas::setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

void Canvas::changed()
{
    if (changed_)
        changed_();
}

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) { ++canvas.batches_; }

Canvas::Batch::~Batch()
{
    if (--canvas_.batches_ > 0)
        return;
    canvas_.flush();
    if (canvas_.drawnInBatch_) {
        canvas_.drawnInBatch_ = false;
        canvas_.changed();
    }
}

void Canvas::flush()
{
    if (batchPainter_ && batchPainter_->isActive())
        batchPainter_->end();
}

void Canvas::setReferenceDrawing(bool on) { referenceDrawing = on; }

Canvas::CachedFont& Canvas::currentFont()
{
    if (referenceDrawing)
        fonts_.clear();
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [this](const auto& cached) {
        return cached->height == font.height && cached->style == font.style
                && cached->name == font.name;
    });
    if (found != fonts_.end())
        return **found;
    if (fonts_.size() >= FontCacheSize)
        fonts_.pop_back();
    const QFont qfont = makeFont(font);
    fonts_.insert(fonts_.begin(),
                  std::make_unique<CachedFont>(CachedFont {++fontSerial_,
                                                           font.name,
                                                           font.height,
                                                           font.style,
                                                           qfont,
                                                           QFontMetrics(qfont, device_),
                                                           cellHeight(font.name, font.height),
                                                           cellAscent(font.name, font.height),
                                                           {}}));
    return *fonts_.front();
}

int Canvas::width() const { return image_ ? image_->width() : device_->width(); }

int Canvas::height() const { return image_ ? image_->height() : device_->height(); }

void Canvas::moveTo(int x, int y) { penPos = {x, y}; }

void Canvas::lineTo(int x, int y)
{
    const Point from = penPos;
    penPos = {x, y};
    Session painter(*this);
    if (!painter)
        return;
    if (pen.width <= 1) {
        lineRuns(from.x, from.y, x, y).paint(*painter, toQColor(pen.colour));
        return;
    }
    painter->setPen(geometricPen(pen));
    painter->drawLine(QPoint(from.x, from.y), QPoint(x, y));
}

void Canvas::polyline(std::span<const Point> points)
{
    if (points.empty())
        return;
    moveTo(points[0].x, points[0].y);
    for (const Point& p : points.subspan(1))
        lineTo(p.x, p.y);
}

void Canvas::polyline(std::initializer_list<Point> points)
{
    polyline(std::span<const Point>(points.begin(), points.size()));
}

void Canvas::fillRect(const Rect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    Session painter(*this);
    if (painter)
        painter->fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()),
                          toQColor(brush.colour));
}

void Canvas::frameRect(const Rect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    Session painter(*this);
    if (!painter)
        return;
    paintFigure(*painter, rect.top, figureRows(rect.left, rect.top, rect.right, rect.bottom, 0, 0),
                1, toQColor(brush.colour), nullptr);
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    roundRect(left, top, right, bottom, 0, 0);
}

void Canvas::ellipse(int left, int top, int right, int bottom)
{
    roundRect(left, top, right, bottom, right - left, bottom - top);
}

void Canvas::roundRect(int left, int top, int right, int bottom, int width, int height)
{
    if (right <= left || bottom <= top)
        return;
    Session painter(*this);
    if (!painter)
        return;
    const int penWidth = std::max(pen.width, 1);
    if (image_) {
        const QColor fill = toQColor(brush.colour);
        paintFigure(*painter, top, figureRows(left, top, right, bottom, width, height), penWidth,
                    toQColor(pen.colour), brush.style == BrushStyle::Solid ? &fill : nullptr);
        return;
    }
    // On a printer Qt's own curves are fine once the outline runs half a pen inside the box.
    const double inset = penWidth / 2.0;
    const QRectF box(left + inset, top + inset, right - left - penWidth, bottom - top - penWidth);
    QPen outline(toQColor(pen.colour));
    outline.setWidth(penWidth);
    painter->setPen(outline);
    painter->setBrush(brush.style == BrushStyle::Solid ? QBrush(toQColor(brush.colour)) : QBrush());
    const double w = std::clamp(width, 0, right - left) / 2.0;
    const double h = std::clamp(height, 0, bottom - top) / 2.0;
    if (w > 0 && h > 0)
        painter->drawRoundedRect(box, w, h);
    else
        painter->drawRect(box);
}

void Canvas::textOut(int x, int y, const std::string& text)
{
    Session painter(*this);
    if (!painter)
        return;
    CachedFont& cached = currentFont();
    const QString qtext = QString::fromStdString(text);
    if (brush.style == BrushStyle::Solid)
        painter->fillRect(QRect(x, y, cached.metrics.horizontalAdvance(qtext), cached.cell),
                          toQColor(brush.colour));
    painter->setPen(toQColor(font.colour));
    const QPoint baseline(x, y + cached.ascent);
    // Glyph runs carry no text: a PDF would lose what can be searched, and they draw lines
    // under and through text their own way.
    if (!image_ || referenceDrawing
        || (font.style & (FontStyle::Underline | FontStyle::StrikeOut))) {
        painter.setFont(cached);
        painter->drawText(baseline, qtext);
        return;
    }
    auto shaped = cached.shaped.find(qtext);
    if (shaped == cached.shaped.end()) {
        if (cached.shaped.size() >= ShapedTextsPerFont)
            cached.shaped.clear();
        shaped = cached.shaped.insert(qtext, shape(qtext, cached.font, device_));
    }
    for (const QGlyphRun& run : *shaped)
        painter->drawGlyphRun(baseline, run);
}

int Canvas::textWidth(const std::string& text)
{
    return currentFont().metrics.horizontalAdvance(QString::fromStdString(text));
}

// Qt rounds its ascent and descent each on its own, which can make the cell a pixel taller
// than asked; the cell is what the drawing code places text by.
int Canvas::textHeight(const std::string&) { return currentFont().cell; }

void Canvas::draw(int x, int y, const QImage& picture)
{
    Session painter(*this);
    if (!painter || picture.isNull())
        return;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(x, y, picture);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::draw(int x, int y, const QImage& picture, Colour transparent)
{
    Session painter(*this);
    if (!painter || picture.isNull())
        return;
    painter->drawImage(x, y, withTransparency(picture, transparent));
}

void Canvas::draw(int x, int y, const Bitmap& picture) { draw(x, y, picture.image()); }

void Canvas::draw(int x, int y, const Bitmap& picture, Colour transparent)
{
    draw(x, y, picture.image(), transparent);
}

Colour Canvas::pixel(int x, int y) const
{
    if (!image_ || !image_->valid(x, y))
        return Colours::Black;
    return fromQColor(QColor(image_->pixel(x, y)));
}
