/*
 * Builds widgets through the make functions on a plain QWidget and reads back what Qt then holds:
 * geometry, focus policy, frame, font, palette and mask. Each test keeps its own window on the
 * stack and shares nothing with the others. No window is shown, so the checks rest on stored
 * properties and not on painting. Qt needs a live QApplication before the first QWidget, so the
 * main must create it before the tests run.
 */
#include "platform/widgets.h"

#include <QBitmap>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Widgets, PlacedAtTheirBoundsAndFocusedAsTheirKind)
{
    QWidget window;
    QWidget* widgets[] = {
            makeLabel(&window, QRect(72, 16, 41, 17), "printer"),
            makeStaticText(&window, QRect(424, 24, 58, 25), "7017", true),
            makeCheckBox(&window, QRect(712, 96, 73, 17), "options"),
            makeSpeedButton(&window, QRect(624, 32, 65, 33), "print"),
            makeMemo(&window, QRect(8, 8, 593, 817)),
            makeBitButton(&window, QRect(616, 16, 75, 25), "save"),
    };
    // Index i means the same widget in all three arrays, so a new widget needs an entry in each
    // and a higher loop limit.
    const QRect bounds[] = {{72, 16, 41, 17},  {424, 24, 58, 25}, {712, 96, 73, 17},
                            {624, 32, 65, 33}, {8, 8, 593, 817},  {616, 16, 75, 25}};
    // Speed buttons, like labels, never hold the keyboard; the window's controls do.
    const Qt::FocusPolicy focus[] = {Qt::NoFocus, Qt::NoFocus,     Qt::StrongFocus,
                                     Qt::NoFocus, Qt::StrongFocus, Qt::StrongFocus};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(widgets[i]->geometry(), bounds[i]) << i;
        EXPECT_EQ(widgets[i]->focusPolicy(), focus[i]) << i;
    }
    // These casts are unchecked: index 4 must stay the memo and index 1 the static text.
    EXPECT_FALSE(static_cast<QPlainTextEdit*>(widgets[4])->isReadOnly());
    auto* sunken = static_cast<QLabel*>(widgets[1]);
    EXPECT_EQ(sunken->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(sunken->alignment() & Qt::AlignHCenter);
}

TEST(Widgets, FontTakesFaceHeightStyleAndColour)
{
    QWidget window;
    QPushButton* button = makeSpeedButton(&window, QRect(712, 280, 81, 33), "delete");
    setWidgetFont(button, {"arial", -19, FontStyle::Bold, Colours::Fuchsia});
    // QFontInfo reports the font Qt matched, so the height given as -19 must really come out as 19
    // pixels.
    EXPECT_EQ(QFontInfo(button->font()).pixelSize(), 19);
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(fromQColor(button->palette().color(QPalette::ButtonText)), Colours::Fuchsia);
}

TEST(Widgets, PictureAtItsOwnSizeSeeThroughWhereWhite)
{
    QWidget window;
    QImage picture(43, 37, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(10, 10, qRgb(0, 0, 0));
    QLabel* opaque = makePicture(&window, 16, 24, picture, false);
    EXPECT_EQ(opaque->geometry(), QRect(16, 24, 43, 37));
    // An empty region means that no mask is set.
    EXPECT_TRUE(opaque->mask().isEmpty());
    QLabel* seeThrough = makePicture(&window, 16, 24, picture, true);
    EXPECT_TRUE(seeThrough->mask().contains(QPoint(10, 10)));
    EXPECT_FALSE(seeThrough->mask().contains(QPoint(20, 20)));
}

} // namespace
