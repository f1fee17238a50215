/*
 * Converts between written pixels and the pixels shown on the screen. A widget's written rectangle
 * and font are kept as dynamic properties on the widget itself, so a font zoomed again starts from
 * its original and not from a rounded one. Going out, coordinates are multiplied and their edges
 * rounded; coming back, they are divided by the factors the widget really has, which rounding may
 * have moved a little off the form's zoom.
 */
#include "platform/zoom.h"

#include "platform/form.h"
#include "platform/graphic_control.h"
#include "platform/pixel_label.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr char WrittenGeometry[] = "writtenGeometry";
constexpr char WrittenFont[] = "writtenFont";

bool isWhole(double factor) { return factor >= 1 && factor == std::floor(factor); }

// The factors the widget's picture is actually shown at, after the rounding of its edges.
QPointF shownFactors(const QWidget& widget)
{
    const QRect written = writtenGeometry(widget);
    // Guards the divisions below against a width or height of zero.
    if (written.isEmpty())
        return {1, 1};
    return {double(widget.width()) / written.width(), double(widget.height()) / written.height()};
}

} // namespace

double zoomOf(const QWidget& widget)
{
    const auto* form = qobject_cast<const Form*>(widget.window());
    return form ? form->zoom() : 1.0;
}

QRect zoomed(const QRect& written, double zoom)
{
    if (zoom == 1)
        return written;
    // Edges are rounded, not sizes. At 1.5, left 5 and width 5 become left 8 and end 15, and a
    // neighbour written at 10 starts at 15 too, without a gap. The end corner needs the -1 because
    // QRect counts its last pixel in.
    const auto at = [zoom](int v) { return int(std::lround(v * zoom)); };
    return QRect(QPoint(at(written.left()), at(written.top())),
                 QPoint(at(written.left() + written.width()) - 1,
                        at(written.top() + written.height()) - 1));
}

QRect writtenGeometry(const QWidget& widget)
{
    const QVariant written = widget.property(WrittenGeometry);
    return written.isValid() ? written.toRect() : widget.geometry();
}

void setWrittenGeometry(QWidget& widget, const QRect& written)
{
    widget.setProperty(WrittenGeometry, written);
    const auto* form = qobject_cast<const Form*>(widget.window());
    // The form itself, and a widget outside any form, take the rectangle unscaled.
    if (form && &widget != form)
        form->placeChild(widget, written);
    else
        widget.setGeometry(written);
}

void keepWrittenGeometry(QWidget& widget)
{
    if (!widget.property(WrittenGeometry).isValid())
        widget.setProperty(WrittenGeometry, widget.geometry());
}

void zoomFont(QWidget& widget, double zoom)
{
    // The pictures of these two are scaled as a whole, so a zoomed font would enlarge their text
    // twice.
    if (qobject_cast<GraphicControl*>(&widget) || dynamic_cast<PixelLabel*>(&widget))
        return;
    if (!widget.property(WrittenFont).isValid())
        widget.setProperty(WrittenFont, widget.font());
    QFont font = widget.property(WrittenFont).value<QFont>();
    // A font sized in points reports a pixel size of -1 and is scaled in points instead.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * zoom))));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    widget.setFont(font);
}

QPoint writtenPoint(const QWidget& widget, const QPointF& position)
{
    const QPointF factors = shownFactors(widget);
    // Rounds down and not towards zero: at factor 2, x = -1 gives -1, still outside the widget,
    // where truncation would give 0.
    return QPoint(int(std::floor(position.x() / factors.x())),
                  int(std::floor(position.y() / factors.y())));
}

QRect screenRect(const QWidget& widget, const QRect& written)
{
    const QPointF f = shownFactors(widget);
    const QPoint topLeft(int(std::lround(written.left() * f.x())),
                         int(std::lround(written.top() * f.y())));
    const QPoint end(int(std::lround((written.left() + written.width()) * f.x())),
                     int(std::lround((written.top() + written.height()) * f.y())));
    return QRect(widget.mapToGlobal(topLeft), QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void drawZoomed(QPainter& painter, const QRect& target, const QImage& picture)
{
    if (target.size() == picture.size()) {
        painter.drawImage(target.topLeft(), picture);
        return;
    }
    const double factor = double(target.width()) / picture.width();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !isWhole(factor));
    painter.drawImage(target, picture);
}
