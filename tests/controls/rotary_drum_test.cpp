#include "controls/rotary_drum.h"
#include "mouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The print window's scale knob, set up as it sets it up, in published order.
class RotaryDrum : public ::testing::Test
{
protected:
    QWidget window;
    TKor7RotationBtn drum {&window};
    Mouse mouse {drum};
    std::vector<int> changes;
    int paints = 0;

    void SetUp() override
    {
        drum.SetBounds(712, 152, 30, 100);
        drum.SetOrientation(orVertical);
        drum.SetBordercolor1(0x404040);
        drum.SetBordercolor2(0x808080);
        drum.SetBGcolor(0xC0C0C0);
        drum.SetBorderwidth(2);
        drum.SetNotchwidth(5);
        drum.SetNotchSpacing(5);
        drum.SetNotchColor(0);
        drum.SetPosition(10);
        drum.SetMaximum(15);
        drum.SetPixelratio(10);
        drum.onChange = [this](TKor7RotationBtn* sender, std::uint8_t position) {
            EXPECT_EQ(sender, &drum);
            EXPECT_EQ(position, drum.position());
            changes.push_back(position);
        };
        drum.onButtonPaint = [this](TKor7RotationBtn*) { ++paints; };
    }

    // A drag of the vertical drum: pressed at y0, then moved one pixel at a time to each y.
    void Drag(int y0, std::initializer_list<int> path)
    {
        mouse.Press(15, y0);
        int y = y0;
        for (int target : path)
            while (y != target) {
                y += target > y ? 1 : -1;
                mouse.Move(15, y);
            }
        mouse.Release(15, y);
    }
};

TEST_F(RotaryDrum, PrintWindowSettings)
{
    EXPECT_EQ(drum.position(), 10);
    EXPECT_EQ(drum.maximum(), 15);
    EXPECT_EQ(drum.pixelpos(), 100);
    EXPECT_EQ(drum.pixelmax(), 159);
    EXPECT_EQ(drum.borderwidth(), 2);
    EXPECT_EQ(drum.geometry(), QRect(712, 152, 30, 100));
}

TEST_F(RotaryDrum, DefaultsAfterCreation)
{
    const TKor7RotationBtn fresh(&window);
    EXPECT_EQ(fresh.width(), 30);
    EXPECT_EQ(fresh.height(), 120);
    EXPECT_EQ(fresh.orientation(), orVertical);
    EXPECT_EQ(fresh.position(), 0);
    EXPECT_EQ(fresh.maximum(), 10);
    EXPECT_EQ(fresh.pixelratio(), 10);
    EXPECT_EQ(fresh.pixelmax(), 109);
    EXPECT_EQ(fresh.notchwidth(), 5);
    EXPECT_EQ(fresh.notchSpacing(), 5);
    EXPECT_EQ(fresh.BGcolor(), 0xC0C0C0u);
    EXPECT_FALSE(fresh.tracking());
    EXPECT_EQ(fresh.drumbitmap(), nullptr);
}

TEST_F(RotaryDrum, EveryPixelRatioPixelsUpIsOneStep)
{
    Drag(50, {41});
    EXPECT_EQ(drum.pixelpos(), 109);
    EXPECT_EQ(changes, std::vector<int> {});
    EXPECT_EQ(paints, 9); // the notches follow every pixel
    Drag(50, {49});
    EXPECT_EQ(drum.pixelpos(), 110);
    EXPECT_EQ(changes, std::vector<int> {11});
    Drag(50, {35, 50}); // up to 125, back down to 110
    EXPECT_EQ(changes, (std::vector<int> {11, 12, 11}));
    EXPECT_EQ(drum.position(), 11);
}

TEST_F(RotaryDrum, TurnStopsAtZeroAndAtPixelmax)
{
    Drag(10, {150}); // 140 pixels down from 100
    EXPECT_EQ(drum.pixelpos(), 0);
    EXPECT_EQ(drum.position(), 0);
    EXPECT_EQ(changes.back(), 0);
    EXPECT_EQ(changes.size(), 10u);
    Drag(90, {-200}); // far beyond the top: the mouse is still held
    EXPECT_EQ(drum.pixelpos(), 159);
    EXPECT_EQ(drum.position(), 15);
    changes.clear();
    Drag(50, {45}); // the stored turn was clamped: five pixels back is still 15
    EXPECT_EQ(drum.pixelpos(), 159);
    Drag(50, {51});
    EXPECT_EQ(drum.pixelpos(), 158);
    EXPECT_EQ(changes, std::vector<int> {});
}

TEST_F(RotaryDrum, OnlyADragTurnsIt)
{
    mouse.Move(15, 10);
    mouse.Move(15, 80);
    EXPECT_EQ(drum.pixelpos(), 100);
    mouse.Press(15, 50, Qt::RightButton);
    EXPECT_TRUE(drum.tracking());
    mouse.Move(15, 30);
    mouse.Release(15, 30, Qt::RightButton);
    EXPECT_FALSE(drum.tracking());
    mouse.Move(15, 0);
    EXPECT_EQ(drum.pixelpos(), 120);
    EXPECT_EQ(changes, std::vector<int> {12});
}

TEST_F(RotaryDrum, PositionAboveMaximumStaysUntilTheNextDrag)
{
    drum.SetPosition(20);
    EXPECT_EQ(drum.position(), 20);
    EXPECT_EQ(drum.pixelpos(), 200);
    EXPECT_EQ(changes, std::vector<int> {});
    mouse.Press(15, 50);
    mouse.Move(16, 50); // no turn, but the turn is clamped
    mouse.Release(16, 50);
    EXPECT_EQ(drum.pixelpos(), 159);
    EXPECT_EQ(changes, std::vector<int> {15});
}

TEST_F(RotaryDrum, LowerMaximumLowersPositionSilently)
{
    drum.SetMaximum(5);
    EXPECT_EQ(drum.position(), 5);
    EXPECT_EQ(drum.pixelpos(), 50);
    EXPECT_EQ(drum.pixelmax(), 59);
    drum.SetMaximum(12);
    EXPECT_EQ(drum.position(), 5);
    EXPECT_EQ(drum.pixelmax(), 129);
    EXPECT_EQ(changes, std::vector<int> {});
}

TEST_F(RotaryDrum, PixelRatioRescalesTheTurn)
{
    drum.SetPixelratio(4);
    EXPECT_EQ(drum.pixelpos(), 40);
    EXPECT_EQ(drum.pixelmax(), 63);
    Drag(50, {46});
    EXPECT_EQ(changes, std::vector<int> {11});
    drum.SetPixelratio(0); // a divisor: taken as 1
    EXPECT_EQ(drum.pixelratio(), 1);
    EXPECT_EQ(drum.pixelmax(), 15);
    Drag(50, {49});
    EXPECT_EQ(changes, (std::vector<int> {11, 12}));
}

TEST_F(RotaryDrum, OrientationSwapsWidthAndHeight)
{
    drum.SetBounds(0, 0, 30, 120);
    drum.SetOrientation(orHorizontal);
    EXPECT_EQ(drum.size(), QSize(120, 30));
    drum.SetOrientation(orHorizontal);
    EXPECT_EQ(drum.size(), QSize(120, 30));
    EXPECT_EQ(drum.drumbitmap()->Width(), 120);
    EXPECT_EQ(drum.Surface().size(), QSize(120, 30));
    drum.SetOrientation(orVertical);
    EXPECT_EQ(drum.size(), QSize(30, 120));

    // Horizontal: dragging right turns it forwards.
    drum.SetOrientation(orHorizontal);
    mouse.Press(50, 15);
    mouse.Move(60, 40);
    mouse.Release(60, 40);
    EXPECT_EQ(drum.pixelpos(), 110);
    EXPECT_EQ(changes, std::vector<int> {11});
}

TEST_F(RotaryDrum, BorderMustBeNarrowerThanHalfTheWidth)
{
    drum.SetBorderwidth(15);
    EXPECT_EQ(drum.borderwidth(), 0);
    drum.SetBorderwidth(14);
    EXPECT_EQ(drum.borderwidth(), 14);
    drum.SetOrientation(orHorizontal); // now 100 wide
    drum.SetBorderwidth(15);
    EXPECT_EQ(drum.borderwidth(), 15);
    drum.SetBorderwidth(50);
    EXPECT_EQ(drum.borderwidth(), 0);
}

TEST_F(RotaryDrum, PictureIsCompleteBeforeItIsShown)
{
    std::vector<std::pair<TColor, TColor>> seen; // (picture, control) at onButtonPaint
    drum.onButtonPaint = [&](TKor7RotationBtn* sender) {
        seen.push_back({FromQColor(sender->drumbitmap()->Image().pixelColor(15, 50)),
                        sender->canvas().Pixel(15, 50)});
    };
    drum.SetNotchColor(clRed);
    drum.SetBGcolor(clBlue);
    ASSERT_EQ(seen.size(), 2u);
    const TColor middle = seen[0].first; // a notch or the background at row 50
    EXPECT_EQ(seen[1].second, middle);
    EXPECT_NE(seen[1].first, middle);
    EXPECT_EQ(drum.canvas().Pixel(15, 50), seen[1].first);
}

// The surface's distance of row y from the drum's top: r arccos(d / r), halves to even.
int SurfaceDistance(int r, int y)
{
    const double s = r * std::acos(double(r - y) / r);
    const double below = std::floor(s);
    if (s - below != 0.5)
        return int(std::floor(s + 0.5));
    return int(below) % 2 == 0 ? int(below) : int(below) + 1;
}

TColor PixelOf(TKor7RotationBtn& drum, int x, int y)
{
    return FromQColor(drum.Surface().pixelColor(x, y));
}

// For each row of the vertical drum: whether it is a notch line across the whole inside.
std::vector<bool> NotchRows(TKor7RotationBtn& drum)
{
    const int b = drum.borderwidth();
    std::vector<bool> rows;
    for (int y = b; y < drum.height() - b; ++y) {
        const bool notch = PixelOf(drum, b, y) == drum.notchColor();
        const TColor colour = notch ? drum.notchColor() : drum.BGcolor();
        for (int x = b; x < drum.width() - b; ++x)
            EXPECT_EQ(PixelOf(drum, x, y), colour) << x << ", " << y;
        rows.push_back(notch);
    }
    return rows;
}

class RotaryDrumNotches : public RotaryDrum, public ::testing::WithParamInterface<int>
{ };

TEST_P(RotaryDrumNotches, RowsFollowTheArcCosine)
{
    const int upward = GetParam(); // pixels dragged up from position 10
    mouse.Press(15, 50);
    mouse.Move(15, 50 - upward);
    mouse.Release(15, 50 - upward);
    const int pixelpos = std::clamp(100 + upward, 0, 159);
    ASSERT_EQ(drum.pixelpos(), pixelpos);
    std::vector<bool> expected;
    for (int y = 2; y < 98; ++y)
        expected.push_back((SurfaceDistance(50, y) + pixelpos) % 10 < 5);
    EXPECT_EQ(NotchRows(drum), expected);
}

INSTANTIATE_TEST_SUITE_P(Turns, RotaryDrumNotches, ::testing::Values(0, 3, 7, -100, 59, 100));

TEST_F(RotaryDrum, FrameRings)
{
    const QImage& s = drum.Surface();
    auto at = [&](int x, int y) { return FromQColor(s.pixelColor(x, y)); };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(at(15, i), 0x404040u) << i;
        EXPECT_EQ(at(i, 50), 0x404040u) << i;
        EXPECT_EQ(at(29 - i, i), 0x404040u) << i;
        EXPECT_EQ(at(15, 99 - i), 0x808080u) << i;
        EXPECT_EQ(at(29 - i, 50), 0x808080u) << i;
        EXPECT_EQ(at(i, 99 - i), 0x808080u) << i;
    }
}

TEST_F(RotaryDrum, WithoutBorderNotchesSpanTheWholeBar)
{
    drum.SetBorderwidth(0);
    std::vector<bool> expected;
    for (int y = 0; y < 100; ++y)
        expected.push_back((SurfaceDistance(50, y) + 100) % 10 < 5);
    EXPECT_EQ(NotchRows(drum), expected);
}

TEST_F(RotaryDrum, HorizontalNotchColumnsCountFromTheOtherEnd)
{
    drum.SetOrientation(orHorizontal); // 100 x 30
    const QImage& s = drum.Surface();
    for (int x = 2; x < 98; ++x) {
        const bool notch = (SurfaceDistance(50, x) + (159 - 100)) % 10 < 5;
        for (int y = 2; y < 28; ++y)
            ASSERT_EQ(FromQColor(s.pixelColor(x, y)), notch ? clBlack : 0xC0C0C0u)
                    << x << ", " << y;
    }
}

TEST_F(RotaryDrum, EnterAndLeave)
{
    std::vector<std::string> seen;
    drum.OnEnter = [&](TKor7RotationBtn*) { seen.push_back("enter"); };
    drum.OnLeave = [&](TKor7RotationBtn*) { seen.push_back("leave"); };
    mouse.Enter();
    mouse.Leave();
    EXPECT_EQ(seen, (std::vector<std::string> {"enter", "leave"}));
}

} // namespace
