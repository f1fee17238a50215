/*
 * Checks that a graphic control draws on a surface of its own, repaints it when a paint is
 * pending, and reports mouse input in its own coordinates. The recording control counts its paints
 * and turns each mouse call into a short text, so a whole sequence can be compared at once. Tests
 * of the surface work on a hidden control; those with a mouse or a paint event first call show(),
 * which lets the opening events pass and empties the record.
 */
#include "platform/graphic_control.h"
#include "platform/message_pump.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Paints itself grey and writes down the mouse calls it gets.
class RecordingControl : public GraphicControl
{
public:
    using GraphicControl::GraphicControl;

    int paints = 0;
    std::vector<std::string> calls;

protected:
    void paint() override
    {
        ++paints;
        // This brush stays set after the paint, which is why tests that draw directly afterwards
        // change its colour and leave its style.
        canvas().brush = {Colours::Grey, BrushStyle::Solid};
        canvas().fillRect({0, 0, width(), height()});
    }
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override
    {
        record("down", static_cast<int>(button), shift, x, y);
    }
    void mouseMove(ShiftState shift, int x, int y) override { record("move", -1, shift, x, y); }
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override
    {
        record("up", static_cast<int>(button), shift, x, y);
    }
    void mouseEnter() override { calls.push_back("enter"); }
    void mouseLeave() override { calls.push_back("leave"); }

private:
    // Builds texts such as "down 10,10 b0 held". A move passes -1 as its button and so has no "b"
    // part; "held" comes from the shift state's left button bit, not from the button argument.
    void record(const char* what, int button, ShiftState shift, int x, int y)
    {
        std::string call = std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
        if (button >= 0)
            call += " b" + std::to_string(button);
        if (shift & Shift::LeftButton)
            call += " held";
        calls.push_back(call);
    }
};

class GraphicControlTest : public ::testing::Test
{
protected:
    QWidget window;
    RecordingControl* control = new RecordingControl(&window);

    void SetUp() override
    {
        window.setFixedSize(200, 200);
        // Covers x 50 to 89 and y 60 to 89 of the window, so the mouse tests subtract (50, 60) to
        // get the control's coordinates.
        control->setBounds(50, 60, 40, 30);
    }

    // Mouse input goes through the window, as the desktop's would, so Qt picks the widget under
    // the mouse and keeps the implicit grab.
    QWindow* screen() { return window.windowHandle(); }

    void show()
    {
        window.show();
        // A failed assertion here leaves show() and not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Lets the first paint and any early enter or leave happen now. The calls are then cleared
        // but paints is not, so tests that use show() start from a count of 1.
        processMessages();
        control->calls.clear();
    }
};

TEST_F(GraphicControlTest, SurfaceTakesTheBoundsAtOnceEvenWhileHidden)
{
    EXPECT_EQ(control->surface().size(), QSize(40, 30));
    EXPECT_EQ(control->geometry(), QRect(50, 60, 40, 30));
    // Nothing has painted yet, so the new surface is still waiting for its first paint.
    EXPECT_TRUE(control->paintPending());
    control->setBounds(50, 60, 30, 20);
    EXPECT_EQ(control->surface().size(), QSize(30, 20));
}

TEST_F(GraphicControlTest, DirectDrawingLastsUntilInvalidateAndPaint)
{
    control->repaintNow();
    EXPECT_EQ(control->paints, 1);
    // The brush is still solid from paint(), so changing its colour is enough to fill the square.
    control->canvas().brush.colour = Colours::Red;
    control->canvas().fillRect({5, 5, 10, 10}); // a hover frame, say
    control->repaintNow();                      // nothing pending: no full paint
    EXPECT_EQ(control->paints, 1);
    EXPECT_EQ(control->canvas().pixel(6, 6), Colours::Red);

    control->invalidate();
    EXPECT_EQ(control->canvas().pixel(6, 6), Colours::Red)
            << "the surface keeps it until the paint";
    // Now a paint is pending, so paint() fills the whole surface and the red square is lost.
    control->repaintNow();
    EXPECT_EQ(control->paints, 2);
    EXPECT_EQ(control->canvas().pixel(6, 6), Colours::Grey);
}

TEST_F(GraphicControlTest, PaintEventRunsThePendingPaintAndShowsTheSurface)
{
    show();
    EXPECT_EQ(control->paints, 1);
    control->canvas().brush.colour = Colours::Red;
    control->canvas().fillRect({0, 0, 4, 4});
    // Grabbing renders the widget as a paint event would. With no paint pending it copies the
    // surface as it stands: red where it was drawn directly, grey elsewhere, and the count stays
    // at 1.
    const QImage shown = control->grab().toImage();
    EXPECT_EQ(fromQColor(shown.pixelColor(1, 1)), Colours::Red);
    EXPECT_EQ(fromQColor(shown.pixelColor(20, 20)), Colours::Grey);
    EXPECT_EQ(control->paints, 1);
}

TEST_F(GraphicControlTest, MovesKeepComingOutsideWhileAButtonIsHeld)
{
    show();
    QTest::mouseMove(screen(), QPoint(60, 70));
    QTest::mousePress(screen(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    QTest::mouseMove(screen(), QPoint(20, 150));
    // Releasing at a new place first brings a move there, still held, and then the up. The
    // window's (150, 10) is the control's (100, -50).
    QTest::mouseRelease(screen(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    // With the button up, a move outside the control is no longer reported; what arrives is the
    // leave that was put off while the button was held.
    QTest::mouseMove(screen(), QPoint(180, 180));
    const std::vector<std::string> expected {"enter",
                                             "move 10,10",
                                             "down 10,10 b0 held",
                                             "move -30,90 held",
                                             "move 100,-50 held",
                                             "up 100,-50 b0",
                                             "leave"};
    EXPECT_EQ(control->calls, expected);
}

TEST_F(GraphicControlTest, DisabledControlGetsNoMouseAndPaintsUnchanged)
{
    show();
    control->setEnabled(false);
    processMessages();
    QTest::mouseMove(screen(), QPoint(60, 70));
    QTest::mouseClick(screen(), Qt::RightButton, Qt::NoModifier, QPoint(60, 70));
    // The letters pick out "down", "up" and "move", each of which contains one of them. "enter"
    // and "leave" contain none, so they are allowed here.
    for (const std::string& call : control->calls)
        EXPECT_EQ(call.find_first_of("dum"), std::string::npos) << call;
    // Disabling the control causes no further paint() and no greyed look; the surface is shown as
    // before.
    EXPECT_EQ(control->paints, 1);
    EXPECT_EQ(fromQColor(control->grab().toImage().pixelColor(20, 20)), Colours::Grey);
}

TEST_F(GraphicControlTest, CursorShapes)
{
    control->setPointer(PointerShape::HandPoint);
    EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
    control->setPointer(PointerShape::Arrow);
    EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
