/*
 * Redraws a picture held in an image and copies it to the screen. A request to redraw only sets
 * pending_ and schedules a Qt update; paint() runs later through runPaint, from paintEvent or
 * repaintNow. Each path that hands out or shows the surface calls fitSurface first, so the image
 * has its written size before use. Mouse positions are converted to written coordinates before
 * they reach the virtual handlers.
 */
#include "platform/graphic_control.h"

#include "platform/zoom.h"

#include <QMouseEvent>
#include <QPainter>


GraphicControl::GraphicControl(QWidget* parent)
    : QWidget(parent), surface_(size(), QImage::Format_RGB32), canvas_(surface_)
{
    surface_.fill(toQColor(colour_));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Qt then does not erase the widget first, so paintEvent has to cover the whole rect itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawing outside paint() schedules its own copy to the screen; during paint() this is held
    // back, since an update() from within paintEvent would ask for yet another paint event.
    canvas_.setChangeHandler([this] {
        if (!painting_)
            update();
    });
}

void GraphicControl::setColour(Colour colour)
{
    colour_ = colour;
    invalidate();
}

void GraphicControl::setBounds(int left, int top, int width, int height)
{
    setWrittenGeometry(*this, QRect(left, top, width, height));
    fitSurface();
}

QRect GraphicControl::bounds() const { return writtenGeometry(*this); }

// A hidden widget gets its resize event only when shown; the surface follows the size at once.
void GraphicControl::fitSurface()
{
    const QSize written = bounds().size();
    if (surface_.size() == written)
        return;
    // canvas_ was made on surface_, so it is flushed before the image is replaced. The old picture
    // is not carried over; invalidate() has it drawn anew.
    canvas_.flush();
    surface_ = QImage(written, QImage::Format_RGB32);
    surface_.fill(toQColor(colour_));
    invalidate();
}

::Canvas& GraphicControl::canvas()
{
    fitSurface();
    return canvas_;
}

const QImage& GraphicControl::surface()
{
    fitSurface();
    return surface_;
}

void GraphicControl::invalidate()
{
    pending_ = true;
    update();
}

void GraphicControl::repaintNow()
{
    // Goes first because a new size sets pending_, and that paint must run in this same call.
    fitSurface();
    if (pending_)
        runPaint();
    update();
}

void GraphicControl::setPointer(PointerShape cursor)
{
    cursor_ = cursor;
    if (cursor == PointerShape::Default)
        unsetCursor();
    else
        setCursor(cursorShapeOf(cursor));
}

void GraphicControl::paint()
{
    canvas_.brush = {colour_, BrushStyle::Solid};
    canvas_.fillRect({0, 0, surface_.width(), surface_.height()});
}

void GraphicControl::runPaint()
{
    // Cleared before paint(), so that an invalidate() made while painting stays pending instead of
    // being lost.
    pending_ = false;
    painting_ = true;
    {
        ::Canvas::Batch batch(canvas_);
        paint();
    }
    painting_ = false;
}

void GraphicControl::mouseDown(MouseButton, ShiftState, int, int) { }
void GraphicControl::mouseMove(ShiftState, int, int) { }
void GraphicControl::mouseUp(MouseButton, ShiftState, int, int) { }
void GraphicControl::mouseEnter() { }
void GraphicControl::mouseLeave() { }

void GraphicControl::paintEvent(QPaintEvent*)
{
    fitSurface();
    if (pending_)
        runPaint();
    QPainter painter(this);
    drawZoomed(painter, rect(), surface_);
}

void GraphicControl::resizeEvent(QResizeEvent*) { fitSurface(); }

void GraphicControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = writtenPoint(*this, event->position());
    mouseDown(mouseButtonFromQt(event->button()),
              shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = writtenPoint(*this, event->position());
    mouseMove(shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = writtenPoint(*this, event->position());
    // Qt leaves the released button out of buttons() but includes a pressed one: without
    // modifiers, a left press gives shift state 8 and its release 0.
    mouseUp(mouseButtonFromQt(event->button()),
            shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::enterEvent(QEnterEvent*) { mouseEnter(); }

void GraphicControl::leaveEvent(QEvent*) { mouseLeave(); }
