/*
 * Tests how a form passes keys to its handlers and child widgets, keeps its drawing surface
 * between paints, runs modally and places itself on the screen. A recording form notes each key
 * and character before it may zero it, so a test can compare what the form saw with what the
 * focused widget received. Some key tests send Qt events straight to a widget, while those about
 * focus show the form and wait until it is exposed. The paint tests rely on the pen colour that
 * one paint leaves behind for the next.
 */
#include "platform/form.h"
#include "platform/zoom.h"
#include "platform/graphic_control.h"
#include "platform/message_pump.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes down its keys and takes the ones it is told to; its paint draws a top edge in the
// pen's current colour, then turns the pen grey, as the main window's frame does.
class RecordingForm : public Form
{
public:
    std::vector<int> keys;
    std::string typed;
    int takeKey = 0;              // keyDown sets this code to 0
    char takeChar = 0;            // keyPress sets this character to 0
    std::function<void()> typing; // runs as each character arrives
    int paints = 0;

protected:
    // The key is noted before it is zeroed, so keys lists taken keys too.
    void keyDown(int& key, ShiftState) override
    {
        keys.push_back(key);
        if (key == takeKey)
            key = 0;
    }
    // The order matters: the character is recorded, then typing looks at the widgets while they
    // still lack it, and the zeroing that withholds it from them comes last.
    void keyPress(char& ch) override
    {
        typed += ch;
        if (typing)
            typing();
        if (ch == takeChar)
            ch = 0;
    }
    void paintForm() override
    {
        ++paints;
        // The line runs along y = 5 from x = 10 leftwards and so covers (5, 5), the pixel the
        // surface test reads. The grey set afterwards shows in the next paint, not in this one.
        canvas().moveTo(10, 5);
        canvas().lineTo(0, 5);
        canvas().pen.colour = Colours::Grey;
    }
};

class FormTest : public ::testing::Test
{
protected:
    RecordingForm form;
    QPushButton* button = makeSpeedButton(&form, QRect(10, 10, 60, 25), "go");

    void SetUp() override { form.setClientSize(120, 80); }

    // Delivers the events directly and synchronously, so neither a visible window nor the focus is
    // needed. The release is sent as well, and the expected lists show that it adds no second key
    // or character.
    void send(QWidget* to, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(to, &release);
    }
};

struct KeyCase
{
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int code;  // 0: no keyDown
    int typed; // -1: no keyPress
};

TEST_F(FormTest, KeyPreviewTurnsQtKeysIntoClassicCodes)
{
    // Key code and character are independent. Arrows give a code alone, and so does Delete
    // although Qt supplies the text "\x7f" for it; the shifted "!" gives a character alone.
    // Letters use the capital's code in either case, so "a" is 65, and the keypad's 5 is 101 where
    // the main row's digits start at 48.
    const KeyCase cases[] = {
            {Qt::Key_Backspace, {}, "\b", 8, 8},
            {Qt::Key_Return, {}, "\r", 13, 13},
            {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
            {Qt::Key_Escape, {}, "\x1b", 27, 27},
            {Qt::Key_Space, {}, " ", 32, ' '},
            {Qt::Key_Left, {}, "", 37, -1},
            {Qt::Key_Up, {}, "", 38, -1},
            {Qt::Key_Right, {}, "", 39, -1},
            {Qt::Key_Down, {}, "", 40, -1},
            {Qt::Key_Delete, {}, "\x7f", 46, -1},
            {Qt::Key_Tab, {}, "\t", 9, 9},
            {Qt::Key_0, {}, "0", 48, '0'},
            {Qt::Key_7, {}, "7", 55, '7'},
            {Qt::Key_9, {}, "9", 57, '9'},
            {Qt::Key_A, {}, "a", 65, 'a'},
            {Qt::Key_Z, Qt::ShiftModifier, "Z", 90, 'Z'},
            {Qt::Key_5, Qt::KeypadModifier, "5", 101, '5'},
            {Qt::Key_Exclam, Qt::ShiftModifier, "!", 0, '!'},
    };
    for (const KeyCase& c : cases) {
        // The same through the form and through a child, as if the child had the focus.
        for (QWidget* to : {static_cast<QWidget*>(&form), static_cast<QWidget*>(button)}) {
            // Cleared for each target, so a key delivered twice or left over from the case before
            // would show as an extra entry.
            form.keys.clear();
            form.typed.clear();
            send(to, c.qtKey, c.modifiers, QString::fromLatin1(c.text));
            // Code 0 expects an empty list, any other code a list of exactly that one; below,
            // typed works the same way with -1 as its mark for nothing.
            EXPECT_EQ(form.keys, c.code ? std::vector<int> {c.code} : std::vector<int> {})
                    << "key " << c.code << " sent to " << (to == button ? "child" : "form");
            EXPECT_EQ(form.typed, c.typed >= 0 ? std::string(1, char(c.typed)) : std::string())
                    << "key " << c.code;
        }
    }
}

TEST_F(FormTest, ShownFormKeepsTabArrowsAndEscapeForItself)
{
    bool clicked = false;
    QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Without focus the button cannot be clicked by Space, and Tab has no reason to move there.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(&form, Qt::Key_Tab);
    QTest::keyClick(&form, Qt::Key_Down);
    QTest::keyClick(&form, Qt::Key_Space);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.keys,
              (std::vector<int> {KeyCode::Tab, KeyCode::Down, KeyCode::Space, KeyCode::Escape}));
    // Escape reaches keyDown like the other keys and does not close the form.
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(clicked);
    EXPECT_EQ(QApplication::focusWidget() == button, false);
}

TEST_F(FormTest, KeysTheFormLeavesGoOnToTheFocusedWidget)
{
    QPlainTextEdit* memo = makeMemo(&form, QRect(10, 40, 100, 30));
    QCheckBox* box = makeCheckBox(&form, QRect(80, 10, 40, 20), "box");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    std::string memoWhileTyping;
    // Runs inside keyPress and is overwritten by each character, so after "ab" it holds the memo's
    // text at the moment "b" arrived, which is "a".
    form.typing = [&] { memoWhileTyping = memo->toPlainText().toStdString(); };
    QTest::keyClicks(memo, "ab");
    EXPECT_EQ(form.typed, "ab");
    EXPECT_EQ(memoWhileTyping, "a") << "the form sees a key before the widget does";
    EXPECT_EQ(memo->toPlainText(), "ab");

    // Typing into the memo also went through keyDown, so the codes of "a" and "b" have to be
    // dropped first.
    form.keys.clear();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    // The box ignores Escape, which climbs to the form's own widget: the form saw it once.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(form.keys, (std::vector<int> {KeyCode::Space, KeyCode::Escape}));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormTest, AHandlerTakesAKeyBySettingItToZero)
{
    QPlainTextEdit* memo = makeMemo(&form, QRect(10, 40, 100, 30));
    QCheckBox* box = makeCheckBox(&form, QRect(80, 10, 40, 20), "box");
    // Taking Space in keyDown still lets keyPress see it, but withholds it from the widget: the
    // memo gets "xy" and the box stays unchecked. Taking the character alone has the same effect
    // on both. Taking "x" leaves the space alone, so the memo gets " y" and the box toggles.
    const struct
    {
        const char* name;
        int takeKey;
        char takeChar;
        const char* memoGets; // after typing "x y" into the memo
        bool boxToggles;      // by Space
    } cases[] = {
            {"nothing taken", 0, 0, "x y", true},
            {"Space taken as a key", KeyCode::Space, 0, "xy", false},
            {"space taken as a character", 0, ' ', "xy", false},
            {"x taken as a character", 0, 'x', " y", true},
    };
    for (const auto& c : cases) {
        // The form and both widgets serve all the cases, so each case starts by resetting them.
        form.takeKey = c.takeKey;
        form.takeChar = c.takeChar;
        form.typed.clear();
        memo->clear();
        box->setChecked(false);
        QTest::keyClicks(memo, "x y");
        QTest::keyClick(box, Qt::Key_Space);
        // Three characters come from the memo and the last space from the box.
        EXPECT_EQ(form.typed, "x y ") << c.name << ": the form sees every key all the same";
        EXPECT_EQ(memo->toPlainText().toStdString(), c.memoGets) << c.name;
        EXPECT_EQ(box->isChecked(), c.boxToggles) << c.name;
    }
}

TEST_F(FormTest, SurfaceKeepsTheCanvasStateBetweenPaints)
{
    // The form has not been shown; a direct repaint still draws onto its surface. This first paint
    // uses the pen's initial black.
    form.repaintNow();
    EXPECT_EQ(form.paints, 1);
    EXPECT_EQ(form.canvas().pixel(5, 5), Colours::Black);
    EXPECT_EQ(form.canvas().pixel(5, 20), Colours::ButtonFace);
    form.repaintNow(); // nothing pending
    EXPECT_EQ(form.paints, 1);
    // Marks the surface as out of date again, without which the next repaintNow() would not call
    // paintForm().
    form.invalidate();
    form.repaintNow();
    EXPECT_EQ(form.paints, 2);
    EXPECT_EQ(form.canvas().pixel(5, 5), Colours::Grey)
            << "the pen kept the colour of the last paint";
}

TEST_F(FormTest, InvalidateRepaintsTheGraphicControlsToo)
{
    auto* control = new GraphicControl(&form);
    control->setBounds(0, 40, 20, 20);
    // Repainting the form also settles the control's pending paint, so the flag is known to be
    // clear before invalidate() sets it.
    form.repaintNow();
    EXPECT_FALSE(control->paintPending());
    form.invalidate();
    EXPECT_TRUE(control->paintPending());
}

TEST_F(FormTest, ShowModalReturnsTheModalResult)
{
    // showModal() does not return until the form is done, so the action that ends it is queued
    // beforehand and runs from the event loop inside the call.
    QTimer::singleShot(0, &form, [this] {
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isModal());
        form.setModalResult(ModalResult::Ok);
    });
    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    EXPECT_FALSE(form.isVisible());

    // Closing without setting a result counts as Cancel; the Ok of the first run must not carry
    // over.
    QTimer::singleShot(0, &form, [this] { form.close(); });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_FALSE(form.isModal());
}

TEST_F(FormTest, CaptionSizeAndPosition)
{
    // The two escaped bytes are one letter in UTF-8. The second escape ends where it should
    // because "t" is not a hexadecimal digit.
    form.setCaption("Kelvaro: r\xC3\xA4tsel");
    EXPECT_EQ(form.caption(), "Kelvaro: r\xC3\xA4tsel");
    EXPECT_EQ(form.size(), QSize(120, 80));
    // The user may make it larger or smaller; it shows the same picture scaled.
    EXPECT_LT(form.minimumWidth(), 120);
    EXPECT_GT(form.maximumWidth(), 120);
    // The surface keeps the client size that was set, whatever size the window is given on the
    // screen.
    EXPECT_EQ(form.surface().size(), QSize(120, 80));
    // The frame's corner: before the window manager draws the frame, its allowance is taken.
    form.setPosition(192, 107);
    EXPECT_EQ(form.pos(), QPoint(192 + FrameMarginsAllowed.left(), 107 + FrameMarginsAllowed.top()));
}

TEST_F(FormTest, APositionPartlyOffTheScreenIsPulledBackOntoIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The whole window with its frame on the screen: the client area within the frame's margins.
    const QMargins frame = FrameMarginsAllowed;
    form.setPosition(area.right() - 50, area.bottom() - 20);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. With an area 1920
    // wide starting at 0, right() is 1919 and the client area starts at 1920 - 120 less the right
    // margin.
    EXPECT_EQ(form.pos(), QPoint(area.right() + 1 - 120 - frame.right(),
                                 area.bottom() + 1 - 80 - frame.bottom()));

    form.setClientSize(area.width() + 100, 80); // wider than the screen: its left edge shows
    form.setPosition(area.left() + 30, area.top() + 10);
    // Horizontally the window cannot fit, so the requested 30 is dropped and the frame starts at
    // the area's left edge. Vertically it fits, and the requested 10 is kept.
    EXPECT_EQ(form.pos(), QPoint(area.left() + frame.left(), area.top() + 10 + frame.top()));
}

} // namespace
