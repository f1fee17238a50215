#pragma once
// A fresh main window on a fresh model, driven through its real widgets with synthetic events,
// and read back from the surfaces it paints.

#include "controls/button_array.h"
#include "layout/board_geometry.h"
#include "model/cursor.h"
#include "model/game.h"
#include "model/numbers.h"
#include "platform/dialogs.h"
#include "platform/paint_box.h"
#include "platform/shell.h"
#include "ui/main_window.h"

#include "puzzle_text.h"
#include "shown_point.h"

#include <QApplication>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test
{
protected:
    std::unique_ptr<MainWindow> form;
    const Game* g = nullptr;         // the window's game
    std::vector<std::string> opened; // addresses given to the shell
    bool browserOpens = true;        // whether the shell's browser takes them
    std::int64_t now = 0;            // the play clock's time
    WindowHooks hooks;               // besides the clock

    void SetUp() override { start({}); }

    void TearDown() override
    {
        form.reset();
        setDialogTestAnswer({});
        setShellOpenTestHook({});
    }

    // A new program start with this command line (without the program's name).
    void start(const std::vector<std::string>& arguments, Keeping keeping = Keeping::Off)
    {
        form.reset();
        g = nullptr;
        setShellOpenTestHook([this](const std::string& url) {
            opened.push_back(url);
            return browserOpens;
        });
        WindowHooks given = hooks;
        given.clock = [this] { return now; };
        form = std::make_unique<MainWindow>(arguments, keeping, given);
        g = &form->session().game();
        form->repaintNow();
    }

    // The game changed as a test sets it up, taken by the window as a kept game is: no step.
    void change(const std::function<void(Game&)>& edit)
    {
        Game changed = form->session().game();
        edit(changed);
        form->run(command::RestoreGame {changed, ""});
    }
    void placeCursor(int col, int row)
    {
        change([&](Game& game) { moveCursor(game, col, row); });
    }

    // The window's parts, as its input and its pictures.
    ButtonArray* panel(Panel panel) const { return form->panel(panel); }
    PaintBox* boardBox() const { return form->board(); }
    template<class Widget>
    Widget* part(const char* name) const
    {
        return form->findChild<Widget*>(name);
    }

    // --- reading back

    const QImage& boardImage()
    {
        boardBox()->repaintNow();
        return boardBox()->surface();
    }
    Colour boardPixel(int x, int y) { return fromQColor(QColor(boardImage().pixel(x, y))); }
    Colour boardPixel(Point p, int dx = 0, int dy = 0) { return boardPixel(p.x + dx, p.y + dy); }

    const QImage& windowImage()
    {
        form->repaintNow();
        return form->surface();
    }
    Colour windowPixel(int x, int y) { return fromQColor(QColor(windowImage().pixel(x, y))); }

    // --- the board

    void moveOnBoard(int x, int y)
    {
        sendMouse(boardBox(), QEvent::MouseMove, x, y, Qt::NoButton);
    }
    void moveOnBoard(Point p, int dx = 0, int dy = 0) { moveOnBoard(p.x + dx, p.y + dy); }
    void clickOnBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        moveOnBoard(x, y);
        sendMouse(boardBox(), QEvent::MouseButtonPress, x, y, button);
        sendMouse(boardBox(), QEvent::MouseButtonRelease, x, y, button);
    }
    void clickOnBoard(Point p, int dx, int dy, Qt::MouseButton button = Qt::LeftButton)
    {
        clickOnBoard(p.x + dx, p.y + dy, button);
    }
    void clickOnBoard(Point p, Qt::MouseButton button = Qt::LeftButton)
    {
        clickOnBoard(p.x, p.y, button);
    }
    // The middle of option n's box in a cell.
    static Point optionMiddle(int col, int row, int n)
    {
        const Point p = optionPos(col, row, n);
        return {p.x + 5, p.y + 6};
    }
    void clickCell(int col, int row) { clickOnBoard(cellPos(col, row), 27, 3); }

    // --- buttons

    // Moves onto the button first, as a hand would: a press acts on the button under the mouse.
    void pressButton(ButtonArray* array, int index)
    {
        const Rect r = array->buttonRect(std::uint8_t(index));
        const int x = (r.left + r.right) / 2;
        const int y = (r.top + r.bottom) / 2;
        sendMouse(array, QEvent::MouseMove, x, y, Qt::NoButton);
        sendMouse(array, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    }
    void releaseButton(ButtonArray* array, int index)
    {
        const Rect r = array->buttonRect(std::uint8_t(index));
        sendMouse(array, QEvent::MouseButtonRelease, (r.left + r.right) / 2, (r.top + r.bottom) / 2,
                  Qt::LeftButton);
    }
    void clickButton(ButtonArray* array, int index)
    {
        pressButton(array, index);
        releaseButton(array, index);
    }
    void chooseMode(GameMode mode) { clickButton(panel(Panel::Mode), static_cast<int>(mode)); }
    void chooseSize(int n) { clickButton(panel(Panel::Size), n - 4); }
    void showOptions() { clickButton(panel(Panel::Options), 0); }

    // --- keys

    void key(int qtKey, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(form.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(form.get(), &release);
    }
    void type(char digit) { key(Qt::Key_0 + (digit - '0'), QString(QChar(digit))); }

    // --- puzzles

    // The puzzle as freshly entered in mode new, the board repainted.
    void enter(const std::string& text)
    {
        change([&](Game& game) { enterPuzzle(game, puzzleFromText(text)); });
        form->repaintNow();
    }

    std::string message() const { return form->message(); }

    // The numbers of the grid in reading order, 0 for an empty cell.
    std::string numbers() const
    {
        std::string text;
        for (int r = 1; r <= g->puzzle.size; ++r)
            for (int c = 1; c <= g->puzzle.size; ++c)
                text += char('0' + highestNumber(g->puzzle.cells[c][r].number));
        return text;
    }
    std::string caption() const { return form->caption(); }

private:
    static void sendMouse(QWidget* target, QEvent::Type type, int x, int y, Qt::MouseButton button)
    {
        const QPointF local = shownMiddle(*target, x, y);
        const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

inline bool isDown(ButtonArray* array, int index)
{
    return array->buttonState(std::uint8_t(index)) == ButtonState::Down;
}

// Darkness of a pixel: 0 for white, 765 for black.
inline int ink(QRgb pixel) { return 765 - qRed(pixel) - qGreen(pixel) - qBlue(pixel); }

// The darkest pixel of a region of an image, as a colour.
inline Colour darkestIn(const QImage& image, const Rect& r)
{
    QRgb best = qRgb(255, 255, 255);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (ink(image.pixel(x, y)) > ink(best))
                best = image.pixel(x, y);
    return fromQColor(QColor(best));
}

// Whether a region holds any pixel other than `paper`.
inline bool hasInk(const QImage& image, const Rect& r, Colour paper = Colours::White)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (fromQColor(QColor(image.pixel(x, y))) != paper)
                return true;
    return false;
}

// How many pixels of a region have exactly this colour.
inline int countOf(const QImage& image, const Rect& r, Colour colour)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += fromQColor(QColor(image.pixel(x, y))) == colour;
    return count;
}

// The bounding box of every pixel of a region other than `paper`; right and bottom exclusive.
inline Rect inkBoxIn(const QImage& image, const Rect& r, Colour paper = Colours::White)
{
    Rect box {r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (fromQColor(QColor(image.pixel(x, y))) != paper) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}
