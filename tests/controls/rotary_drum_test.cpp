/*
 * Drives a rotary drum with synthetic mouse events and checks its turn, its position, its
 * callbacks and its pixels. The turn is counted in pixels: a position times the pixels per step
 * gives the turn, and dividing the turn by the pixels per step, rounded down, gives the position
 * back. Drags change the turn and report new positions through onChange, while the setters tested
 * here change it silently. The drawing tests work out each notch row anew from the arc cosine and
 * compare it with the surface.
 */
#include "controls/rotary_drum.h"
#include "mouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The print window's scale knob, set up as it sets it up, in published order.
class RotaryDrumTest : public ::testing::Test
{
protected:
    // The order matters: members are destroyed in reverse, so the drum goes before the parent
    // window that would otherwise delete it, and the mouse goes before the drum it refers to.
    QWidget window;
    RotaryDrum drum {&window};
    Mouse mouse {drum};
    std::vector<int> changes;
    int paints = 0;

    void SetUp() override
    {
        drum.setBounds(712, 152, 30, 100);
        drum.setOrientation(Orientation::Vertical);
        drum.setTopLeftBorderColour(0x404040);
        drum.setBottomRightBorderColour(0x808080);
        drum.setBackgroundColour(0xC0C0C0);
        drum.setBorderWidth(2);
        drum.setNotchWidth(5);
        drum.setNotchSpacing(5);
        drum.setNotchColour(0);
        drum.setPosition(10);
        drum.setMaximum(15);
        drum.setPixelsPerStep(10);
        // The callbacks are attached last, so the settings above add nothing to `changes` or
        // `paints`. Each call also checks that the drum already holds the new position when it
        // reports it.
        drum.onChange = [this](RotaryDrum* sender, std::uint8_t position) {
            EXPECT_EQ(sender, &drum);
            EXPECT_EQ(position, drum.position());
            changes.push_back(position);
        };
        drum.onDrumPaint = [this](RotaryDrum*) { ++paints; };
    }

    // A drag of the vertical drum: pressed at y0, then moved one pixel at a time to each y.
    void drag(int y0, std::initializer_list<int> path)
    {
        // Moving by single pixels makes every step on the way report its own change; one long move
        // reports just the position it ends at.
        mouse.press(15, y0);
        int y = y0;
        for (int target : path)
            while (y != target) {
                y += target > y ? 1 : -1;
                mouse.move(15, y);
            }
        mouse.release(15, y);
    }
};

TEST_F(RotaryDrumTest, PrintWindowSettings)
{
    EXPECT_EQ(drum.position(), 10);
    EXPECT_EQ(drum.maximum(), 15);
    EXPECT_EQ(drum.turnPixels(), 100);
    // (15 + 1) * 10 - 1: the last position gets its full ten pixels of turn, 150 to 159.
    EXPECT_EQ(drum.maxTurnPixels(), 159);
    EXPECT_EQ(drum.borderWidth(), 2);
    EXPECT_EQ(drum.geometry(), QRect(712, 152, 30, 100));
}

TEST_F(RotaryDrumTest, DefaultsAfterCreation)
{
    const RotaryDrum fresh(&window);
    EXPECT_EQ(fresh.width(), 30);
    EXPECT_EQ(fresh.height(), 120);
    EXPECT_EQ(fresh.orientation(), Orientation::Vertical);
    EXPECT_EQ(fresh.position(), 0);
    EXPECT_EQ(fresh.maximum(), 10);
    EXPECT_EQ(fresh.pixelsPerStep(), 10);
    EXPECT_EQ(fresh.maxTurnPixels(), 109);
    EXPECT_EQ(fresh.notchWidth(), 5);
    EXPECT_EQ(fresh.notchSpacing(), 5);
    EXPECT_EQ(fresh.backgroundColour(), 0xC0C0C0u);
    EXPECT_FALSE(fresh.tracking());
    // A new drum has no picture yet, so the pointer must not be followed straight after creation.
    EXPECT_EQ(fresh.drumPicture(), nullptr);
}

TEST_F(RotaryDrumTest, EveryPixelRatioPixelsUpIsOneStep)
{
    // Nine pixels up take the turn from 100 to 109, which is still position 10.
    drag(50, {41});
    EXPECT_EQ(drum.turnPixels(), 109);
    EXPECT_EQ(changes, std::vector<int> {});
    EXPECT_EQ(paints, 9); // the notches follow every pixel
    drag(50, {49});
    EXPECT_EQ(drum.turnPixels(), 110);
    EXPECT_EQ(changes, std::vector<int> {11});
    drag(50, {35, 50}); // up to 125, back down to 110
    EXPECT_EQ(changes, (std::vector<int> {11, 12, 11}));
    EXPECT_EQ(drum.position(), 11);
}

TEST_F(RotaryDrumTest, TurnStopsAtZeroAndAtPixelmax)
{
    drag(10, {150}); // 140 pixels down from 100
    EXPECT_EQ(drum.turnPixels(), 0);
    EXPECT_EQ(drum.position(), 0);
    EXPECT_EQ(changes.back(), 0);
    // Positions 9 down to 0, one report each; the 40 pixels beyond the stop add none.
    EXPECT_EQ(changes.size(), 10u);
    drag(90, {-200}); // far beyond the top: the mouse is still held
    EXPECT_EQ(drum.turnPixels(), 159);
    EXPECT_EQ(drum.position(), 15);
    changes.clear();
    drag(50, {45}); // the stored turn was clamped: five pixels back is still 15
    EXPECT_EQ(drum.turnPixels(), 159);
    // One pixel down counts at once. Had the overshoot been kept, the drum would first have to be
    // turned back through it.
    drag(50, {51});
    EXPECT_EQ(drum.turnPixels(), 158);
    EXPECT_EQ(changes, std::vector<int> {});
}

TEST_F(RotaryDrumTest, OnlyADragTurnsIt)
{
    mouse.move(15, 10);
    mouse.move(15, 80);
    EXPECT_EQ(drum.turnPixels(), 100);
    // Any button starts a drag, not just the left one. The single move of 20 pixels takes the turn
    // from 100 to 120 and reports 12 without passing through 11.
    mouse.press(15, 50, Qt::RightButton);
    EXPECT_TRUE(drum.tracking());
    mouse.move(15, 30);
    mouse.release(15, 30, Qt::RightButton);
    EXPECT_FALSE(drum.tracking());
    mouse.move(15, 0);
    EXPECT_EQ(drum.turnPixels(), 120);
    EXPECT_EQ(changes, std::vector<int> {12});
}

TEST_F(RotaryDrumTest, PositionAboveMaximumStaysUntilTheNextDrag)
{
    drum.setPosition(20);
    EXPECT_EQ(drum.position(), 20);
    EXPECT_EQ(drum.turnPixels(), 200);
    EXPECT_EQ(changes, std::vector<int> {});
    mouse.press(15, 50);
    // The move is sideways, yet it clamps the turn from 200 to 159, and the fall from 20 to 15 is
    // reported as a change.
    mouse.move(16, 50); // no turn, but the turn is clamped
    mouse.release(16, 50);
    EXPECT_EQ(drum.turnPixels(), 159);
    EXPECT_EQ(changes, std::vector<int> {15});
}

TEST_F(RotaryDrumTest, LowerMaximumLowersPositionSilently)
{
    drum.setMaximum(5);
    EXPECT_EQ(drum.position(), 5);
    EXPECT_EQ(drum.turnPixels(), 50);
    EXPECT_EQ(drum.maxTurnPixels(), 59);
    // Raising the maximum again widens the range but does not bring back the old position 10.
    drum.setMaximum(12);
    EXPECT_EQ(drum.position(), 5);
    EXPECT_EQ(drum.maxTurnPixels(), 129);
    EXPECT_EQ(changes, std::vector<int> {});
}

TEST_F(RotaryDrumTest, PixelRatioRescalesTheTurn)
{
    // The position is kept and the turn follows it: 10 * 4 = 40, with a limit of 16 * 4 - 1 = 63.
    // Four pixels then make one step.
    drum.setPixelsPerStep(4);
    EXPECT_EQ(drum.turnPixels(), 40);
    EXPECT_EQ(drum.maxTurnPixels(), 63);
    drag(50, {46});
    EXPECT_EQ(changes, std::vector<int> {11});
    drum.setPixelsPerStep(0); // a divisor: taken as 1
    EXPECT_EQ(drum.pixelsPerStep(), 1);
    EXPECT_EQ(drum.maxTurnPixels(), 15);
    drag(50, {49});
    EXPECT_EQ(changes, (std::vector<int> {11, 12}));
}

TEST_F(RotaryDrumTest, OrientationSwapsWidthAndHeight)
{
    drum.setBounds(0, 0, 30, 120);
    drum.setOrientation(Orientation::Horizontal);
    EXPECT_EQ(drum.size(), QSize(120, 30));
    // Setting the same orientation again must not swap the sizes back.
    drum.setOrientation(Orientation::Horizontal);
    EXPECT_EQ(drum.size(), QSize(120, 30));
    EXPECT_EQ(drum.drumPicture()->width(), 120);
    EXPECT_EQ(drum.surface().size(), QSize(120, 30));
    drum.setOrientation(Orientation::Vertical);
    EXPECT_EQ(drum.size(), QSize(30, 120));

    // Horizontal: dragging right turns it forwards.
    drum.setOrientation(Orientation::Horizontal);
    mouse.press(50, 15);
    // Ten pixels to the right count; the 25 pixels down are ignored in this orientation.
    mouse.move(60, 40);
    mouse.release(60, 40);
    EXPECT_EQ(drum.turnPixels(), 110);
    EXPECT_EQ(changes, std::vector<int> {11});
}

TEST_F(RotaryDrumTest, BorderMustBeNarrowerThanHalfTheWidth)
{
    // Half of 30 is 15, so 15 is too wide. A width that does not fit becomes 0; it is neither cut
    // to 14 nor refused in favour of the old one.
    drum.setBorderWidth(15);
    EXPECT_EQ(drum.borderWidth(), 0);
    drum.setBorderWidth(14);
    EXPECT_EQ(drum.borderWidth(), 14);
    drum.setOrientation(Orientation::Horizontal); // now 100 wide
    // The limit follows the current width of 100, not the shorter side, so 15 now fits although
    // the drum is 30 high.
    drum.setBorderWidth(15);
    EXPECT_EQ(drum.borderWidth(), 15);
    drum.setBorderWidth(50);
    EXPECT_EQ(drum.borderWidth(), 0);
}

TEST_F(RotaryDrumTest, PictureIsCompleteBeforeItIsShown)
{
    std::vector<std::pair<Colour, Colour>> seen; // (picture, control) at onDrumPaint
    drum.onDrumPaint = [&](RotaryDrum* sender) {
        seen.push_back({fromQColor(sender->drumPicture()->image().pixelColor(15, 50)),
                        sender->canvas().pixel(15, 50)});
    };
    drum.setNotchColour(Colours::Red);
    drum.setBackgroundColour(Colours::Blue);
    ASSERT_EQ(seen.size(), 2u);
    const Colour middle = seen[0].first; // a notch or the background at row 50
    // At the callback the new picture is finished while the control still shows the one before.
    EXPECT_EQ(seen[1].second, middle);
    // This needs row 50 to be background, and it is: its distance 79 plus the turn 100 leaves 9
    // modulo 10, outside the notch's 0 to 4. On a notch the new background would change nothing.
    EXPECT_NE(seen[1].first, middle);
    EXPECT_EQ(drum.canvas().pixel(15, 50), seen[1].first);
}

// The surface's distance of row y from the drum's top: r arccos(d / r), halves to even.
int surfaceDistance(int r, int y)
{
    // Row 0 gives 0 and row r a quarter of the circumference. For r = 50, row 2 gives 50 *
    // arccos(0.96) = 14.19, rounded to 14.
    const double s = r * std::acos(double(r - y) / r);
    const double below = std::floor(s);
    if (s - below != 0.5)
        return int(std::floor(s + 0.5));
    return int(below) % 2 == 0 ? int(below) : int(below) + 1;
}

Colour pixelOf(RotaryDrum& drum, int x, int y)
{
    return fromQColor(drum.surface().pixelColor(x, y));
}

// For each row of the vertical drum: whether it is a notch line across the whole inside.
std::vector<bool> notchRows(RotaryDrum& drum)
{
    const int b = drum.borderWidth();
    std::vector<bool> rows;
    for (int y = b; y < drum.height() - b; ++y) {
        // The first inside pixel decides what the row is, and the loop below holds the rest of the
        // row to it. Notch and background colours must differ for this to work.
        const bool notch = pixelOf(drum, b, y) == drum.notchColour();
        const Colour colour = notch ? drum.notchColour() : drum.backgroundColour();
        for (int x = b; x < drum.width() - b; ++x)
            EXPECT_EQ(pixelOf(drum, x, y), colour) << x << ", " << y;
        rows.push_back(notch);
    }
    return rows;
}

class RotaryDrumNotches : public RotaryDrumTest, public ::testing::WithParamInterface<int>
{ };

TEST_P(RotaryDrumNotches, RowsFollowTheArcCosine)
{
    // Negative values drag down. The whole way is one move, which may end outside the drum.
    const int upward = GetParam(); // pixels dragged up from position 10
    mouse.press(15, 50);
    mouse.move(15, 50 - upward);
    mouse.release(15, 50 - upward);
    const int turnPixels = std::clamp(100 + upward, 0, 159);
    ASSERT_EQ(drum.turnPixels(), turnPixels);
    std::vector<bool> expected;
    // 10 is the notch period, width 5 plus spacing 5, not the pixels per step. The radius 50 is
    // half the full height, border included. At turn 100, row 2 gives (14 + 100) % 10 = 4, the
    // last pixel of a notch.
    for (int y = 2; y < 98; ++y)
        expected.push_back((surfaceDistance(50, y) + turnPixels) % 10 < 5);
    EXPECT_EQ(notchRows(drum), expected);
}

// 3 and 7 shift the pattern within one period, -100 and 59 land exactly on the two ends, and 100
// runs past the upper one.
INSTANTIATE_TEST_SUITE_P(Turns, RotaryDrumNotches, ::testing::Values(0, 3, 7, -100, 59, 100));

TEST_F(RotaryDrumTest, FrameRings)
{
    const QImage& s = drum.surface();
    auto at = [&](int x, int y) { return fromQColor(s.pixelColor(x, y)); };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(at(15, i), 0x404040u) << i;
        EXPECT_EQ(at(i, 50), 0x404040u) << i;
        // The two colours meet on a diagonal: the top right corner belongs to the top and left
        // colour, the bottom left one to the other.
        EXPECT_EQ(at(29 - i, i), 0x404040u) << i;
        EXPECT_EQ(at(15, 99 - i), 0x808080u) << i;
        EXPECT_EQ(at(29 - i, 50), 0x808080u) << i;
        EXPECT_EQ(at(i, 99 - i), 0x808080u) << i;
    }
}

TEST_F(RotaryDrumTest, WithoutBorderNotchesSpanTheWholeBar)
{
    drum.setBorderWidth(0);
    std::vector<bool> expected;
    for (int y = 0; y < 100; ++y)
        expected.push_back((surfaceDistance(50, y) + 100) % 10 < 5);
    EXPECT_EQ(notchRows(drum), expected);
}

TEST_F(RotaryDrumTest, HorizontalNotchColumnsCountFromTheOtherEnd)
{
    drum.setOrientation(Orientation::Horizontal); // 100 x 30
    const QImage& s = drum.surface();
    for (int x = 2; x < 98; ++x) {
        // The turn is taken from its limit of 159, so a growing turn moves the notches to the
        // right, along with the drag; on the upright drum they move up. Column 2 gives (14 + 59) %
        // 10 = 3, a notch.
        const bool notch = (surfaceDistance(50, x) + (159 - 100)) % 10 < 5;
        for (int y = 2; y < 28; ++y)
            ASSERT_EQ(fromQColor(s.pixelColor(x, y)), notch ? Colours::Black : 0xC0C0C0u)
                    << x << ", " << y;
    }
}

TEST_F(RotaryDrumTest, EnterAndLeave)
{
    std::vector<std::string> seen;
    drum.onEnter = [&](RotaryDrum*) { seen.push_back("enter"); };
    drum.onLeave = [&](RotaryDrum*) { seen.push_back("leave"); };
    mouse.enter();
    mouse.leave();
    // Each event reaches its own callback once, and in the order sent.
    EXPECT_EQ(seen, (std::vector<std::string> {"enter", "leave"}));
}

} // namespace
