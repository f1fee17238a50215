#include "platform/graphic_control.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

QPoint PixelOf(const QPointF& position)
{
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

} // namespace

GraphicControl::GraphicControl(QWidget* parent)
    : QWidget(parent), surface_(size(), QImage::Format_RGB32), canvas_(surface_)
{
    surface_.fill(ToQColor(color_));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.SetChangeHandler([this] {
        if (!painting_)
            update();
    });
}

void GraphicControl::SetColor(TColor colour)
{
    color_ = colour;
    Invalidate();
}

void GraphicControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    FitSurface();
}

// A hidden widget gets its resize event only when shown; the surface follows the size at once.
void GraphicControl::FitSurface()
{
    if (surface_.size() == size())
        return;
    canvas_.Flush();
    surface_ = QImage(size(), QImage::Format_RGB32);
    surface_.fill(ToQColor(color_));
    Invalidate();
}

::Canvas& GraphicControl::canvas()
{
    FitSurface();
    return canvas_;
}

const QImage& GraphicControl::Surface()
{
    FitSurface();
    return surface_;
}

void GraphicControl::Invalidate()
{
    pending_ = true;
    update();
}

void GraphicControl::Update()
{
    FitSurface();
    if (pending_)
        RunPaint();
    update();
}

void GraphicControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (cursor == crDefault)
        unsetCursor();
    else
        setCursor(CursorShapeOf(cursor));
}

void GraphicControl::Paint()
{
    canvas_.Brush = {color_, bsSolid};
    canvas_.FillRect({0, 0, width(), height()});
}

void GraphicControl::RunPaint()
{
    pending_ = false;
    painting_ = true;
    {
        ::Canvas::Batch batch(canvas_);
        Paint();
    }
    painting_ = false;
}

void GraphicControl::MouseDown(TMouseButton, TShiftState, int, int) { }
void GraphicControl::MouseMove(TShiftState, int, int) { }
void GraphicControl::MouseUp(TMouseButton, TShiftState, int, int) { }
void GraphicControl::MouseEnter() { }
void GraphicControl::MouseLeave() { }

void GraphicControl::paintEvent(QPaintEvent*)
{
    FitSurface();
    if (pending_)
        RunPaint();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void GraphicControl::resizeEvent(QResizeEvent*) { FitSurface(); }

void GraphicControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event->position());
    MouseDown(MouseButtonFromQt(event->button()),
              ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event->position());
    MouseMove(ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event->position());
    MouseUp(MouseButtonFromQt(event->button()),
            ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void GraphicControl::enterEvent(QEnterEvent*) { MouseEnter(); }

void GraphicControl::leaveEvent(QEvent*) { MouseLeave(); }
