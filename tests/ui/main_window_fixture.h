#pragma once
// A fresh main window on a fresh model, driven through its real widgets with synthetic events,
// and read back from the surfaces it paints.

#include "controls/button_array.h"
#include "layout/board_geometry.h"
#include "model/game.h"
#include "model/numbers.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "ui/main_window.h"

#include "puzzle_text.h"

#include <QApplication>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test
{
protected:
    std::unique_ptr<TForm1> form;
    TGame* g = nullptr;              // the window's game
    std::vector<std::string> opened; // addresses given to the shell

    void SetUp() override { Start({}); }

    void TearDown() override
    {
        form.reset();
        SetDialogTestAnswer({});
        SetShellOpenTestHook({});
    }

    // A new program start with this command line (without the program's name).
    void Start(const std::vector<std::string>& arguments)
    {
        form.reset();
        g = nullptr;
        SetShellOpenTestHook([this](const std::string& url) { opened.push_back(url); });
        form = std::make_unique<TForm1>(arguments);
        g = &form->model;
        form->Update();
    }

    // --- reading back

    const QImage& Board()
    {
        form->gamebox->Update();
        return form->gamebox->Surface();
    }
    TColor BoardPixel(int x, int y) { return FromQColor(QColor(Board().pixel(x, y))); }
    TColor BoardPixel(TPoint p, int dx = 0, int dy = 0) { return BoardPixel(p.x + dx, p.y + dy); }

    const QImage& Window()
    {
        form->Update();
        return form->Surface();
    }
    TColor WindowPixel(int x, int y) { return FromQColor(QColor(Window().pixel(x, y))); }

    // --- the board

    void MoveOnBoard(int x, int y)
    {
        SendMouse(form->gamebox, QEvent::MouseMove, x, y, Qt::NoButton);
    }
    void MoveOnBoard(TPoint p, int dx = 0, int dy = 0) { MoveOnBoard(p.x + dx, p.y + dy); }
    void ClickOnBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        MoveOnBoard(x, y);
        SendMouse(form->gamebox, QEvent::MouseButtonPress, x, y, button);
        SendMouse(form->gamebox, QEvent::MouseButtonRelease, x, y, button);
    }
    void ClickOnBoard(TPoint p, int dx, int dy, Qt::MouseButton button = Qt::LeftButton)
    {
        ClickOnBoard(p.x + dx, p.y + dy, button);
    }
    void ClickOnBoard(TPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        ClickOnBoard(p.x, p.y, button);
    }
    // The middle of option n's box in a cell.
    static TPoint OptionMiddle(int col, int row, int n)
    {
        const TPoint p = OptionPos(col, row, n);
        return {p.x + 5, p.y + 6};
    }
    void ClickCell(int col, int row) { ClickOnBoard(CellPos(col, row), 27, 3); }

    // --- buttons

    // Moves onto the button first, as a hand would: a press acts on the button under the mouse.
    void PressButton(TKorArrayBtn* array, int BtnNr)
    {
        const TRect r = array->BtnRect(std::uint8_t(BtnNr));
        const int x = (r.left + r.right) / 2;
        const int y = (r.top + r.bottom) / 2;
        SendMouse(array, QEvent::MouseMove, x, y, Qt::NoButton);
        SendMouse(array, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    }
    void ReleaseButton(TKorArrayBtn* array, int BtnNr)
    {
        const TRect r = array->BtnRect(std::uint8_t(BtnNr));
        SendMouse(array, QEvent::MouseButtonRelease, (r.left + r.right) / 2, (r.top + r.bottom) / 2,
                  Qt::LeftButton);
    }
    void ClickButton(TKorArrayBtn* array, int BtnNr)
    {
        PressButton(array, BtnNr);
        ReleaseButton(array, BtnNr);
    }
    void ChooseMode(TGameMode mode) { ClickButton(form->modeBtn, mode); }
    void ChooseSize(int n) { ClickButton(form->sizeBtn, n - 4); }
    void ShowOptions() { ClickButton(form->optionBtn, 0); }

    // --- keys

    void Key(int qtKey, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(form.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(form.get(), &release);
    }
    void Type(char digit) { Key(Qt::Key_0 + (digit - '0'), QString(QChar(digit))); }

    // --- puzzles

    // The puzzle as freshly entered in mode new, the board repainted.
    void Enter(const std::string& text)
    {
        EnterPuzzle(*g, Puzzle(text));
        form->InvalidateWindow();
        form->Update();
    }

    std::string Message() const { return form->Message(); }

    // The numbers of the grid in reading order, 0 for an empty cell.
    std::string Numbers() const
    {
        std::string text;
        for (int r = 1; r <= g->gamesize; ++r)
            for (int c = 1; c <= g->gamesize; ++c)
                text += char('0' + MaskNumber(g->game[c][r].nr));
        return text;
    }
    std::string Caption() const { return form->Caption(); }

private:
    static void SendMouse(QWidget* target, QEvent::Type type, int x, int y, Qt::MouseButton button)
    {
        const QPointF local(x + 0.5, y + 0.5);
        const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

inline bool IsDown(TKorArrayBtn* array, int BtnNr)
{
    return array->GetBtnState(std::uint8_t(BtnNr)) == stDown;
}

// Darkness of a pixel: 0 for white, 765 for black.
inline int Ink(QRgb pixel) { return 765 - qRed(pixel) - qGreen(pixel) - qBlue(pixel); }

// The darkest pixel of a region of an image, as a colour.
inline TColor DarkestIn(const QImage& image, const TRect& r)
{
    QRgb best = qRgb(255, 255, 255);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (Ink(image.pixel(x, y)) > Ink(best))
                best = image.pixel(x, y);
    return FromQColor(QColor(best));
}

// Whether a region holds any pixel other than `paper`.
inline bool HasInk(const QImage& image, const TRect& r, TColor paper = clWhite)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (FromQColor(QColor(image.pixel(x, y))) != paper)
                return true;
    return false;
}

// How many pixels of a region have exactly this colour.
inline int CountOf(const QImage& image, const TRect& r, TColor colour)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += FromQColor(QColor(image.pixel(x, y))) == colour;
    return count;
}

// The bounding box of every pixel of a region other than `paper`; right and bottom exclusive.
inline TRect InkBoxIn(const QImage& image, const TRect& r, TColor paper = clWhite)
{
    TRect box {r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (FromQColor(QColor(image.pixel(x, y))) != paper) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}
