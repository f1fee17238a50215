#pragma once
// A form may show its written pixels larger or smaller than they are: every control keeps its
// written place and size and draws its written picture, which is scaled onto the screen, and
// every mouse position is mapped back, so that hit tests see the written coordinates. A whole
// factor enlarges every pixel to a square; any other scales smoothly.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QImage;
class QPainter;
class QPointF;
class QWidget;

// What a window manager's frame (borders and title bar) is taken to add around a window before
// the window is shown and the frame known.
constexpr QMargins FrameMarginsAllowed {8, 40, 8, 8};
constexpr QSize FrameAllowance {FrameMarginsAllowed.left() + FrameMarginsAllowed.right(),
                                FrameMarginsAllowed.top() + FrameMarginsAllowed.bottom()};

// The factor of the form that `widget` lies on; 1 elsewhere.
double zoomOf(const QWidget& widget);

// A written rectangle at `zoom`, edges rounded, so that neighbours stay neighbours.
QRect zoomed(const QRect& written, double zoom);

// Where the form placed the widget, in written pixels of its parent.
QRect writtenGeometry(const QWidget& widget);
// Places the widget at a written rectangle, shown at its form's factor.
void setWrittenGeometry(QWidget& widget, const QRect& written);
// Takes the widget's place as its written one, unless it has one already; a form does this
// before it first moves its controls.
void keepWrittenGeometry(QWidget& widget);
// A widget that draws itself (a push button, a check box) is not scaled as a picture: its
// written font is, so that its caption keeps its share of it.
void zoomFont(QWidget& widget, double zoom);

// A position on the widget, in the written pixels of its own picture.
QPoint writtenPoint(const QWidget& widget, const QPointF& position);
// A rectangle of the widget's written picture, on the screen.
QRect screenRect(const QWidget& widget, const QRect& written);

// Draws a written picture into `target`: unchanged at its size, pixel squares for a whole
// factor, smoothly for any other.
void drawZoomed(QPainter& painter, const QRect& target, const QImage& picture);
