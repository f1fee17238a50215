#include "platform/graphic_control.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

QPoint pixelOf(const QPointF& position)
{
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

} // namespace

GraphicControl::GraphicControl(QWidget* parent)
    : QWidget(parent), surface_(size(), QImage::Format_RGB32), canvas_(surface_)
{
    surface_.fill(toQColor(colour_));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    setGeometry(left, top, width, height);
    fitSurface();
}

// A hidden widget gets its resize event only when shown; the surface follows the size at once.
void GraphicControl::fitSurface()
{
    if (surface_.size() == size())
        return;
    canvas_.flush();
    surface_ = QImage(size(), QImage::Format_RGB32);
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
    canvas_.fillRect({0, 0, width(), height()});
}

void GraphicControl::runPaint()
{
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
    painter.drawImage(0, 0, surface_);
}

void GraphicControl::resizeEvent(QResizeEvent*) { fitSurface(); }

void GraphicControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event->position());
    mouseDown(mouseButtonFromQt(event->button()),
              shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event->position());
    mouseMove(shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event->position());
    mouseUp(mouseButtonFromQt(event->button()),
            shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::enterEvent(QEnterEvent*) { mouseEnter(); }

void GraphicControl::leaveEvent(QEvent*) { mouseLeave(); }
