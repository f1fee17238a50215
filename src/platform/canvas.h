#pragma once
// A drawing surface with a pen, a brush, a font and a current position, on a QImage or on any
// other paint device (a printer). Shapes are drawn without antialiasing so that pixels are exact.
//
// On an image a call opens a QPainter for itself and ends it, so the image may be read, copied
// or resized between calls; inside a Batch the calls share one painter, which ends with the
// batch. On another device (a printer) one QPainter stays open from the canvas's creation until
// End(); that is the print document.

#include "platform/colour.h"
#include "platform/font.h"
#include "base/geometry.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;
class Bitmap;

struct Pen
{
    Colour colour = Colours::Black;
    int width = 1; // 1: exact one-pixel lines; 2 or more: round caps and joins
};

enum class BrushStyle { Solid, Clear };

struct Brush
{
    Colour colour = Colours::White;
    BrushStyle style = BrushStyle::Solid;
};

class Canvas
{
public:
    explicit Canvas(QImage& image);        // the image must outlive the canvas
    explicit Canvas(QPaintDevice& device); // begins painting on the device at once
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Read at every call; change them freely between calls.
    Pen pen;
    Brush brush;
    Font font;
    Point penPos; // the current position

    int width() const;
    int height() const;

    void moveTo(int x, int y);
    // Pen line from penPos to (x, y); with a one-pixel pen the last point is not painted (a
    // zero-length line paints nothing). penPos becomes (x, y).
    void lineTo(int x, int y);
    // moveTo the first point, lineTo every further one; each joint is painted once.
    void polyline(std::span<const Point> points);
    void polyline(std::initializer_list<Point> points);

    // Brush colour over [left, right) x [top, bottom), whatever the brush style.
    void fillRect(const Rect& rect);
    // One-pixel frame in the brush colour along the inside of [left, right) x [top, bottom).
    void frameRect(const Rect& rect);
    // Outlined with the pen (inside the box), filled with the brush unless it is clear.
    void rectangle(int left, int top, int right, int bottom);
    // Corners are quarters of a width x height ellipse; both are limited to the box.
    void roundRect(int left, int top, int right, int bottom, int width, int height);
    void ellipse(int left, int top, int right, int bottom);

    // The top left of the character cell goes to (x, y). A solid brush fills the cell behind
    // the text first; a clear one leaves it alone. Text is UTF-8.
    void textOut(int x, int y, const std::string& text);
    int textWidth(const std::string& text);
    int textHeight(const std::string& text);

    // Copies the picture with its top left at (x, y); with a transparent colour, the picture's
    // pixels of that colour leave the target alone.
    void draw(int x, int y, const QImage& picture);
    void draw(int x, int y, const QImage& picture, Colour transparent);
    void draw(int x, int y, const Bitmap& picture);
    void draw(int x, int y, const Bitmap& picture, Colour transparent);

    // Image canvases only; (x, y) inside the image.
    Colour pixel(int x, int y) const;

    // Whether a device canvas could begin painting; always true on an image.
    bool active() const;
    // A canvas painting on `device` (a print document), or nothing when painting cannot begin.
    static std::unique_ptr<Canvas> openOn(QPaintDevice& device);
    // Ends the open QPainter of a device canvas (the print document); no-op on an image. False
    // when the device could not finish its document. No drawing may follow.
    bool finish();

    // Called after each drawing call, or once at the end of a batch that drew; a control uses
    // it to show direct drawing.
    void setChangeHandler(std::function<void()> handler);

    // Every call on the canvas while a batch lives draws with one painter; the painter ends,
    // and the change is reported, when the outermost batch ends. Pixel() sees what a batch has
    // drawn so far. Batches nest. Whoever replaces or resizes the image calls Flush() first.
    // A batch must not span event processing, or a paint event could show it half drawn.
    class Batch
    {
    public:
        explicit Batch(Canvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Canvas& canvas_;
    };
    // Ends a batch's painter now; the batch's next call begins another.
    void flush();

    // For tests: every call draws the plain way, with a painter of its own, a font and its
    // metrics made afresh, text through drawText, one fillRect per pixel of a line and per row
    // of a figure; batches then change nothing. The pixels must be the same either way.
    static void setReferenceDrawing(bool on);

private:
    class Session;
    friend class Session;
    struct CachedFont;
    void changed();
    CachedFont& currentFont();

    QImage* image_ = nullptr;
    QPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> openPainter_;
    std::unique_ptr<QPainter> batchPainter_;
    int batches_ = 0;
    bool drawnInBatch_ = false;
    std::vector<std::unique_ptr<CachedFont>> fonts_; // the newest first
    std::uint64_t fontSerial_ = 0;
    std::uint64_t painterFont_ = 0; // the font a kept painter holds, 0 for none
    std::function<void()> changed_;
};
