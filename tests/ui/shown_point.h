#pragma once
// Where a window shows a control's written pixel, whatever factor it is shown at.

#include "platform/zoom.h"

#include <QPointF>
#include <QWidget>

// The middle of the written pixel (x, y) of `target`, in the target's own coordinates.
inline QPointF shownMiddle(const QWidget& target, int x, int y)
{
    const QRect written = writtenGeometry(target);
    const double fx = written.width() > 0 ? double(target.width()) / written.width() : 1;
    const double fy = written.height() > 0 ? double(target.height()) / written.height() : 1;
    return {(x + 0.5) * fx, (y + 0.5) * fy};
}
