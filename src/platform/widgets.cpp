/*
 * Builds Qt widgets through one helper, place(), which sets the bounds and the focus policy and
 * hands the same pointer back. A parent passed to a constructor owns the new widget, so the caller
 * must not delete the pointer while the parent lives. Captions are converted from UTF-8 on the way
 * in.
 */
#include "platform/widgets.h"

#include "platform/pixel_label.h"

#include <QBitmap>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

template<class W>
W* place(W* widget, const QRect& bounds, Qt::FocusPolicy focus = Qt::NoFocus)
{
    widget->setGeometry(bounds);
    widget->setFocusPolicy(focus);
    return widget;
}

} // namespace

void setWidgetFont(QWidget* widget, const Font& font)
{
    widget->setFont(makeFont(font));
    // The colour goes into three roles because Qt's widgets read different ones: labels
    // WindowText, buttons ButtonText and text editors Text.
    QPalette colours = widget->palette();
    const QColor colour = toQColor(font.colour);
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

QLabel* makeLabel(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    return place(new PixelLabel(QString::fromStdString(caption), parent), bounds);
}

QLabel* makeStaticText(QWidget* parent, const QRect& bounds, const std::string& caption,
                       bool centred)
{
    QLabel* text = makeLabel(parent, bounds, caption);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setLineWidth(1);
    text->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return text;
}

QCheckBox* makeCheckBox(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    return place(new QCheckBox(QString::fromStdString(caption), parent), bounds, Qt::StrongFocus);
}

QPushButton* makeSpeedButton(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    QPushButton* button = place(new QPushButton(QString::fromStdString(caption), parent), bounds);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // click it.
    button->setAutoDefault(false);
    return button;
}

QPushButton* makeBitButton(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    QPushButton* button = place(new QPushButton(QString::fromStdString(caption), parent), bounds,
                                Qt::StrongFocus);
    button->setAutoDefault(true); // Enter clicks the focused button, as Space does
    return button;
}

QPlainTextEdit* makeMemo(QWidget* parent, const QRect& bounds)
{
    QPlainTextEdit* memo = place(new QPlainTextEdit(parent), bounds, Qt::StrongFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QLabel* makePicture(QWidget* parent, int left, int top, const QImage& picture, bool transparent)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (transparent)
        pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    // The bounds come from the pixmap: a picture of 40 by 30 at (5, 6) gets (5, 6, 40, 30).
    QLabel* label = place(new PixelLabel(parent), QRect(QPoint(left, top), pixmap.size()));
    label->setPixmap(pixmap);
    // The same mask also cuts the widget's own shape, so the parent shows at the white pixels and
    // gets the mouse there.
    if (transparent)
        label->setMask(pixmap.mask());
    return label;
}
