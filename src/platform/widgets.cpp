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
W* Place(W* widget, const QRect& bounds, Qt::FocusPolicy focus = Qt::NoFocus)
{
    widget->setGeometry(bounds);
    widget->setFocusPolicy(focus);
    return widget;
}

} // namespace

void SetFont(QWidget* widget, const TFont& font)
{
    widget->setFont(MakeFont(font));
    QPalette colours = widget->palette();
    const QColor colour = ToQColor(font.Color);
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

QLabel* MakeLabel(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    return Place(new PixelLabel(QString::fromStdString(caption), parent), bounds);
}

QLabel* MakeStaticText(QWidget* parent, const QRect& bounds, const std::string& caption,
                       bool centred)
{
    QLabel* text = MakeLabel(parent, bounds, caption);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setLineWidth(1);
    text->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return text;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    return Place(new QCheckBox(QString::fromStdString(caption), parent), bounds, Qt::StrongFocus);
}

QPushButton* MakeSpeedButton(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    QPushButton* button = Place(new QPushButton(QString::fromStdString(caption), parent), bounds);
    button->setAutoDefault(false);
    return button;
}

QPushButton* MakeBitButton(QWidget* parent, const QRect& bounds, const std::string& caption)
{
    QPushButton* button = Place(new QPushButton(QString::fromStdString(caption), parent), bounds,
                                Qt::StrongFocus);
    button->setAutoDefault(true); // Enter clicks the focused button, as Space does
    return button;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const QRect& bounds)
{
    QPlainTextEdit* memo = Place(new QPlainTextEdit(parent), bounds, Qt::StrongFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QLabel* MakePicture(QWidget* parent, int left, int top, const QImage& picture, bool transparent)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (transparent)
        pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    QLabel* label = Place(new PixelLabel(parent), QRect(QPoint(left, top), pixmap.size()));
    label->setPixmap(pixmap);
    if (transparent)
        label->setMask(pixmap.mask());
    return label;
}
