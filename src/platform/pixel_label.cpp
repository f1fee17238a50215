#include "platform/pixel_label.h"

#include "platform/form.h"
#include "platform/zoom.h"

#include <QImage>
#include <QPainter>

namespace {

// A label never shown, made like the one to draw: a widget paints at one pixel per pixel only
// when rendered onto such an image from outside its own paint.
QLabel& twin()
{
    static QLabel* twin = new QLabel;
    return *twin;
}

void makeLike(QLabel& twin, const QLabel& label)
{
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    twin.setFont(label.font());
    twin.setPalette(label.palette());
    twin.setEnabled(label.isEnabled());
    twin.setFrameStyle(label.frameStyle());
    twin.setLineWidth(label.lineWidth());
    twin.setMidLineWidth(label.midLineWidth());
    twin.setMargin(label.margin());
    twin.setIndent(label.indent());
    twin.setAlignment(label.alignment());
    twin.setWordWrap(label.wordWrap());
    twin.setTextFormat(label.textFormat());
    twin.setAutoFillBackground(false);
    twin.setText(label.text());
    twin.resize(writtenGeometry(label).size());
}

// What lies behind the label on its form's surface, so that its text is smoothed against the
// same colours as when it is drawn at its written size.
QImage background(const QLabel& label)
{
    const QRect written = writtenGeometry(label);
    QImage picture(written.size(), QImage::Format_RGB32);
    picture.fill(label.palette().color(QPalette::Window));
    const auto* form = qobject_cast<const Form*>(label.window());
    if (form && (label.parentWidget() == form || label.parentWidget() == form->client())) {
        QPainter painter(&picture);
        painter.drawImage(QPoint(), form->surface(), written);
    }
    return picture;
}

} // namespace

PixelLabel::PixelLabel(QWidget* parent) : QLabel(parent) { }

PixelLabel::PixelLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { }

void PixelLabel::paintEvent(QPaintEvent* event)
{
    if (devicePixelRatioF() == 1.0 && zoomOf(*this) == 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    QImage picture = background(*this);
    if (!pixmap().isNull()) {
        // The pictures are sized to their label.
        QPainter(&picture).drawPixmap(0, 0, pixmap());
    } else {
        makeLike(twin(), *this);
        twin().render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    QPainter painter(this);
    drawZoomed(painter, rect(), picture);
}
