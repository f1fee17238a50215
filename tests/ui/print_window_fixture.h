#pragma once
// A fresh print window over an empty page and a puzzle in the model, opened through its real
// entry point with the work done while it is open, and driven with synthetic mouse events.

#include "model/game.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "layout/print_page.h"
#include "ui/print_window.h"

#include "puzzle_text.h"
#include "shown_point.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// 4 x 4: a given 1 at A1 and 3 at C3, signs right of A1 and B4, below B1 and A3.
inline const char* const SmallPuzzle = R"(4
1000
0000
0030
0000
<..
...
...
..>
.^..
....
v...
)";

// How a colour comes back from a 15-bit bitmap: five bits a channel, the top ones repeated.
constexpr Colour as15Bit(Colour colour)
{
    Colour result = 0;
    for (int shift : {0, 8, 16}) {
        const Colour channel = (colour >> shift) & 0xF8;
        result |= (channel | channel >> 5) << shift;
    }
    return result;
}

class PrintWindowTest : public ::testing::Test
{
protected:
    std::unique_ptr<PrintWindow> window;
    std::vector<std::string> errors; // texts of error boxes

    Game g; // the puzzle the main window would print

    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        setErrorBoxTestHook([this](const std::string& text) { errors.push_back(text); });
        enterPuzzle(g, puzzleFromText(SmallPuzzle));
        window = std::make_unique<PrintWindow>();
    }

    void TearDown() override
    {
        window.reset();
        setErrorBoxTestHook({});
        setDialogTestAnswer({});
        QLocale::setDefault(QLocale::system());
    }

    // One opening of the window, as the main window's "print" does it; `whileOpen` runs inside
    // the modal window, which then closes with OK.
    void openWindow(const std::function<void()>& whileOpen = {})
    {
        QTimer::singleShot(0, window.get(), [this, whileOpen] {
            EXPECT_TRUE(window->isVisible());
            if (whileOpen)
                whileOpen();
            window->setModalResult(ModalResult::Ok);
        });
        window->showPrintWindow(g.puzzle);
    }

    // --- the preview

    const QImage& preview()
    {
        window->preview->repaintNow();
        return window->preview->surface();
    }
    Colour previewPixel(int x, int y) { return fromQColor(QColor(preview().pixel(x, y))); }

    void press(int x, int y) { send(window->preview, QEvent::MouseButtonPress, x, y); }
    void moveTo(int x, int y) { send(window->preview, QEvent::MouseMove, x, y); }
    void release(int x, int y) { send(window->preview, QEvent::MouseButtonRelease, x, y); }

    // A held mouse moved in one-pixel steps from (x0, y0) to (x1, y1), along one axis.
    void dragInSteps(int x0, int y0, int x1, int y1)
    {
        press(x0, y0);
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 1; i <= steps; ++i)
            moveTo(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        release(x1, y1);
    }

    // Turns the scale knob from its current step by `steps` (up is more), in one drag.
    void turnKnob(int steps)
    {
        RotaryDrum* knob = window->scaleDrum;
        send(knob, QEvent::MouseButtonPress, 15, 50);
        send(knob, QEvent::MouseMove, 15, 50 - steps * knob->pixelsPerStep());
        send(knob, QEvent::MouseButtonRelease, 15, 50 - steps * knob->pixelsPerStep());
    }

    void clickPageButton(int index)
    {
        const Rect r = window->pageButtons->buttonRect(std::uint8_t(index));
        const int x = (r.left + r.right) / 2;
        const int y = (r.top + r.bottom) / 2;
        send(window->pageButtons, QEvent::MouseMove, x, y, Qt::NoButton);
        send(window->pageButtons, QEvent::MouseButtonPress, x, y);
        send(window->pageButtons, QEvent::MouseButtonRelease, x, y);
    }

    // With KELVARO_TEST_PICTURES set to a folder, keeps a picture there to be looked at.
    static void keep(const QImage& image, const char* name)
    {
        const QString folder = qEnvironmentVariable("KELVARO_TEST_PICTURES");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QString(name) + ".png"));
    }

private:
    static void send(QWidget* target, QEvent::Type type, int x, int y,
                     Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF local = shownMiddle(*target, x, y);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || button == Qt::NoButton
                ? Qt::NoButton
                : Qt::LeftButton;
        QMouseEvent event(type, local, target->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

// Darkness of a pixel: 0 for white, 765 for black.
inline int darkness(Colour colour)
{
    return 765 - int(colour & 0xFF) - int(colour >> 8 & 0xFF) - int(colour >> 16 & 0xFF);
}

// How many pixels of [left, right) x [top, bottom) satisfy `test`.
template<class Test>
int countPixels(const QImage& image, const Rect& r, Test test)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += test(fromQColor(image.pixelColor(x, y))) ? 1 : 0;
    return count;
}

// The bounding box of the pixels of a region that satisfy `test`; right and bottom exclusive.
template<class Test>
Rect boxOf(const QImage& image, const Rect& r, Test test)
{
    Rect box {r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (test(fromQColor(image.pixelColor(x, y)))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}
