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
    void Paint() override
    {
        ++paints;
        canvas().Brush = {clGray, bsSolid};
        canvas().FillRect({0, 0, width(), height()});
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Record("down", button, shift, x, y);
    }
    void MouseMove(TShiftState shift, int x, int y) override { Record("move", -1, shift, x, y); }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Record("up", button, shift, x, y);
    }
    void MouseEnter() override { calls.push_back("enter"); }
    void MouseLeave() override { calls.push_back("leave"); }

private:
    void Record(const char* what, int button, TShiftState shift, int x, int y)
    {
        std::string call = std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
        if (button >= 0)
            call += " b" + std::to_string(button);
        if (shift & ssLeft)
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
        control->SetBounds(50, 60, 40, 30);
    }

    // Mouse input goes through the window, as the desktop's would, so Qt picks the widget under
    // the mouse and keeps the implicit grab.
    QWindow* Screen() { return window.windowHandle(); }

    void Show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ProcessMessages();
        control->calls.clear();
    }
};

TEST_F(GraphicControlTest, SurfaceTakesTheBoundsAtOnceEvenWhileHidden)
{
    EXPECT_EQ(control->Surface().size(), QSize(40, 30));
    EXPECT_EQ(control->geometry(), QRect(50, 60, 40, 30));
    EXPECT_TRUE(control->PaintPending());
    control->resize(30, 20);
    EXPECT_EQ(control->Surface().size(), QSize(30, 20));
}

TEST_F(GraphicControlTest, DirectDrawingLastsUntilInvalidateAndPaint)
{
    control->Update();
    EXPECT_EQ(control->paints, 1);
    control->canvas().Brush.Color = clRed;
    control->canvas().FillRect({5, 5, 10, 10}); // a hover frame, say
    control->Update();                          // nothing pending: no full paint
    EXPECT_EQ(control->paints, 1);
    EXPECT_EQ(control->canvas().Pixel(6, 6), clRed);

    control->Invalidate();
    EXPECT_EQ(control->canvas().Pixel(6, 6), clRed) << "the surface keeps it until the paint";
    control->Update();
    EXPECT_EQ(control->paints, 2);
    EXPECT_EQ(control->canvas().Pixel(6, 6), clGray);
}

TEST_F(GraphicControlTest, PaintEventRunsThePendingPaintAndShowsTheSurface)
{
    Show();
    EXPECT_EQ(control->paints, 1);
    control->canvas().Brush.Color = clRed;
    control->canvas().FillRect({0, 0, 4, 4});
    const QImage shown = control->grab().toImage();
    EXPECT_EQ(FromQColor(shown.pixelColor(1, 1)), clRed);
    EXPECT_EQ(FromQColor(shown.pixelColor(20, 20)), clGray);
    EXPECT_EQ(control->paints, 1);
}

TEST_F(GraphicControlTest, MovesKeepComingOutsideWhileAButtonIsHeld)
{
    Show();
    QTest::mouseMove(Screen(), QPoint(60, 70));
    QTest::mousePress(Screen(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    QTest::mouseMove(Screen(), QPoint(20, 150));
    QTest::mouseRelease(Screen(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    QTest::mouseMove(Screen(), QPoint(180, 180));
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
    Show();
    control->setEnabled(false);
    ProcessMessages();
    QTest::mouseMove(Screen(), QPoint(60, 70));
    QTest::mouseClick(Screen(), Qt::RightButton, Qt::NoModifier, QPoint(60, 70));
    for (const std::string& call : control->calls)
        EXPECT_EQ(call.find_first_of("dum"), std::string::npos) << call;
    EXPECT_EQ(control->paints, 1);
    EXPECT_EQ(FromQColor(control->grab().toImage().pixelColor(20, 20)), clGray);
}

TEST_F(GraphicControlTest, CursorShapes)
{
    control->SetCursor(crHandPoint);
    EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
    control->SetCursor(crArrow);
    EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
