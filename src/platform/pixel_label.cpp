#include "platform/pixel_label.h"

#include "platform/form.h"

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
    twin.resize(label.size());
}

// What lies behind the label on its form's surface, so that its text is smoothed against the
// same colours as when it is drawn at its written size.
QImage background(const QLabel& label)
{
    QImage picture(label.size(), QImage::Format_RGB32);
    picture.fill(label.palette().color(QPalette::Window));
    if (const auto* form = qobject_cast<const Form*>(label.window())) {
        const QPoint at = label.mapTo(form, QPoint()) - form->client()->pos();
        QPainter painter(&picture);
        painter.drawImage(QPoint(), form->surface(), QRect(at, label.size()));
    }
    return picture;
}

} // namespace

PixelLabel::PixelLabel(QWidget* parent) : QLabel(parent) { }

PixelLabel::PixelLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { }

void PixelLabel::paintEvent(QPaintEvent* event)
{
    if (devicePixelRatioF() == 1.0) {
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
    painter.drawImage(rect(), picture); // no smoothing: every pixel a square
}
