/*
 * Shows a picture at its own size and calls onClick when the left button is released over it.
 */
#include "ui/link_picture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

LinkPicture::LinkPicture(QWidget* parent, int left, int top, const QImage& picture,
                         const std::string& hint)
    : PixelLabel(parent)
{
    setPixmap(QPixmap::fromImage(picture));
    setGeometry(left, top, picture.width(), picture.height());
    // A click must not take the keyboard from the window.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString::fromStdString(hint));
}

// The base class gets the release too, after the handler has run.
void LinkPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a release over the picture; dragging off it first cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && onClick)
        onClick();
    PixelLabel::mouseReleaseEvent(event);
}
