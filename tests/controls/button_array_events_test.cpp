/*
 * Drives a painted 1 x 4 ButtonArray with simulated mouse events and direct setter calls, and
 * compares the logged paint and change events with what the step should cause. take empties the
 * log as it returns it, so a bare take() drops the events of the setup and the next one covers
 * just the step under test. A press works on the hovered button, so the tests move the mouse onto
 * a button before pressing it. The buttons start in one group, where one going down lets the other
 * up.
 */
#include "button_array_fixture.h"

namespace {

using ButtonArrayEvents = ButtonArrayFixture;

// A click on button 1 in each mode, from up and from down. Button 0 shares its group.
struct ClickCase
{
    const char* name;
    ButtonMode mode; // 3, which no enumerator names, behaves as Latch
    bool startsDown;
    Log atPress;
    Log atRelease;
};

class ButtonArrayClick : public ButtonArrayFixture, public ::testing::WithParamInterface<ClickCase>
{ };

TEST_P(ButtonArrayClick, ReportsAsItsModeSays)
{
    const ClickCase& c = GetParam();
    array.setButtonMode(1, ButtonMode(c.mode));
    // When button 1 starts up, button 0 is put down instead, so that the press also has a button
    // of the group to release.
    array.setButtonDown(c.startsDown ? 1 : 0);
    moveOnto(1);
    // Drops the paints of the setup and the hover, leaving just the click to compare.
    take();
    press(1);
    EXPECT_EQ(take(), c.atPress);
    release(1);
    EXPECT_EQ(take(), c.atRelease);
    // Nothing is left to let up: a second release does nothing.
    if (c.atRelease.empty()) {
        release(1);
        EXPECT_EQ(take(), Log {});
    }
}

// The order matters: the pressed button is painted first, then the one it releases, and the owner
// is told last.
const Log kGoesDown {"paint 1 down", "paint 0 flat", "change 1 down left"};
const Log kComesUp {"paint 1 flat", "change 1 flat left"};

// Latch and mode 3 ignore a press on a button already down. Push comes up at the release from
// either start, while Toggle does so just when it was down before the press.
INSTANTIATE_TEST_SUITE_P(
        Modes, ButtonArrayClick,
        ::testing::Values(ClickCase {"LatchUp", ButtonMode::Latch, false, kGoesDown, {}},
                          ClickCase {"LatchDown", ButtonMode::Latch, true, {}, {}},
                          ClickCase {"ModeThreeUp", ButtonMode {3}, false, kGoesDown, {}},
                          ClickCase {"ModeThreeDown", ButtonMode {3}, true, {}, {}},
                          ClickCase {"PushUp", ButtonMode::Push, false, kGoesDown, kComesUp},
                          ClickCase {"PushDown", ButtonMode::Push, true, {}, kComesUp},
                          ClickCase {"ToggleUp", ButtonMode::Toggle, false, kGoesDown, {}},
                          ClickCase {"ToggleDown", ButtonMode::Toggle, true, {}, kComesUp}),
        [](const auto& test) { return std::string(test.param.name); });

// The first click's release leaves the button down; the second click, begun while it is down, ends
// with it up.
TEST_F(ButtonArrayEvents, ToggleGoesUpOnlyAtTheReleaseAfterAPressOnItWhileDown)
{
    array.setButtonMode(2, ButtonMode::Toggle);
    moveOnto(2);
    press(2);
    release(2);
    EXPECT_EQ(array.buttonState(2), ButtonState::Down);
    take();
    press(2);
    EXPECT_EQ(take(), Log {});
    EXPECT_EQ(array.buttonState(2), ButtonState::Down);
    release(2);
    EXPECT_EQ(take(), (Log {"paint 2 flat", "change 2 flat left"}));
    EXPECT_EQ(array.buttonState(2), ButtonState::Up);
}

TEST_F(ButtonArrayEvents, PushComesUpWhenReleasedOutsideTheControl)
{
    array.setButtonMode(1, ButtonMode::Push);
    moveOnto(1);
    press(1);
    take();
    // The button stays down with the pointer outside, and the release out there still lets it up.
    mouse.move(-20, array.height() + 20); // dragged out while held
    EXPECT_EQ(take(), Log {});
    EXPECT_EQ(array.buttonState(1), ButtonState::Down);
    mouse.release(-20, array.height() + 20);
    EXPECT_EQ(take(), (Log {"paint 1 flat", "change 1 flat left"}));
    EXPECT_EQ(array.buttonState(1), ButtonState::Up);
}

TEST_F(ButtonArrayEvents, PushShowsTheUpLookAfterTheReleaseThoughStillHovered)
{
    array.setButtonMode(1, ButtonMode::Push);
    const Rect r = array.buttonRect(1);
    // The top row of the button tells the looks apart: light under hover, line when up.
    const int top = r.top;
    const int centre = (r.left + r.right) / 2;
    moveOnto(1);
    EXPECT_EQ(surfaceAt(centre, top), DefaultButtonColours.light); // hover look
    press(1);
    release(1);
    EXPECT_EQ(array.hoverButton(), 1);
    EXPECT_EQ(surfaceAt(centre, top), DefaultButtonColours.line); // up look
    // One pixel further is still button 1. Had the highlight come back, the last log entry would
    // be "paint 1 hi".
    mouse.move(middle(1).x + 1, middle(1).y);
    EXPECT_EQ(take().back(), "change 1 flat left");
}

TEST_F(ButtonArrayEvents, OwnerIsToldAfterTheButtonShowsItsNewLook)
{
    array.setButtonMode(1, ButtonMode::Push);
    std::vector<Colour> faces;
    // Replaces the fixture's handler and samples the surface inside the callback: the new face
    // must already be drawn when the owner hears of the change.
    array.onButtonChange = [&](ButtonArray*, std::uint8_t nr, ButtonState, MouseButton) {
        faces.push_back(surfaceAt(middle(nr).x, middle(nr).y));
    };
    moveOnto(1);
    press(1);
    release(1);
    EXPECT_EQ(faces,
              (std::vector<Colour> {DefaultButtonColours.downFace, DefaultButtonColours.face}));
}

TEST_F(ButtonArrayEvents, TellsWhichMouseButton)
{
    array.setButtonMode(3, ButtonMode::Push);
    moveOnto(3);
    take();
    press(3, Qt::RightButton);
    release(3, Qt::RightButton);
    // The release left the flat look though the mouse is still over the button, so this press logs
    // no "hi" before it.
    press(3, Qt::MiddleButton);
    release(3, Qt::MiddleButton);
    EXPECT_EQ(
            take(),
            (Log {"paint 3 down", "change 3 down right", "paint 3 flat", "change 3 flat right",
                  "paint 3 down", "change 3 down middle", "paint 3 flat", "change 3 flat middle"}));
}

TEST_F(ButtonArrayEvents, ButtonGoingDownReleasesOnlyItsOwnGroup)
{
    // Buttons 0 and 1 form group 0, buttons 2 and 3 group 1; pressing 1 must release 0 and leave 2
    // alone.
    for (int nr = 0; nr < 4; ++nr)
        array.setButtonGroup(std::uint8_t(nr), nr < 2 ? 0 : 1);
    array.setButtonDown(0);
    array.setButtonDown(2);
    moveOnto(1);
    take();
    press(1);
    EXPECT_EQ(take(), (Log {"paint 1 down", "paint 0 flat", "change 1 down left"}));
    EXPECT_EQ(array.buttonState(0), ButtonState::Up);
    EXPECT_EQ(array.buttonState(2), ButtonState::Down);
}

TEST_F(ButtonArrayEvents, ToggleOfOneGroupStaysDownWhilePushOfAnotherIsClicked)
{
    // As the options panel: every button its own group.
    for (int nr = 0; nr < 4; ++nr)
        array.setButtonGroup(std::uint8_t(nr), std::uint8_t(nr));
    array.setButtonMode(0, ButtonMode::Toggle);
    array.setButtonMode(1, ButtonMode::Push);
    moveOnto(0);
    press(0);
    release(0);
    moveOnto(1);
    press(1);
    release(1);
    EXPECT_EQ(array.buttonState(0), ButtonState::Down);
    EXPECT_EQ(array.buttonState(1), ButtonState::Up);
}

TEST_F(ButtonArrayEvents, SettingFromCodePaintsButNeverReports)
{
    array.setButtonDown(0);
    EXPECT_EQ(take(), Log {"paint 0 down"});
    array.setButtonDown(1);
    EXPECT_EQ(take(), (Log {"paint 1 down", "paint 0 flat"}));
    array.setButtonDown(1);
    array.setButtonUp(2);
    EXPECT_EQ(take(), Log {});
    array.setButtonUp(1);
    EXPECT_EQ(take(), Log {"paint 1 flat"});
    // Hiding logs nothing by itself, and neither setButtonDown nor setButtonUp brings a hidden
    // button back.
    array.setButtonState(3, ButtonState::Hidden);
    array.setButtonDown(3);
    array.setButtonUp(3);
    EXPECT_EQ(take(), Log {});
    EXPECT_EQ(array.buttonState(3), ButtonState::Hidden);

    // setButtonState neither paints nor releases the group, which is how two buttons of group 0
    // can be down together.
    array.setButtonState(0, ButtonState::Down);
    array.setButtonState(2, ButtonState::Down);
    EXPECT_EQ(take(), Log {});
    // The argument is a button number, not a group: button 1 is in group 0, so 0 and 2 come up.
    array.releaseGroup(1);
    EXPECT_EQ(take(), (Log {"paint 0 flat", "paint 2 flat"}));
}

TEST_F(ButtonArrayEvents, HiddenButtonIsNeverHoveredPressedOrPainted)
{
    array.setButtonState(2, ButtonState::Hidden);
    array.invalidate();
    array.repaintNow();
    EXPECT_EQ(take(), (Log {"paint 0 flat", "paint 1 flat", "paint 3 flat"}));
    EXPECT_EQ(surfaceAt(middle(2).x, middle(2).y), array.colour());
    moveOnto(1);
    take();
    moveOnto(2);
    EXPECT_EQ(take(), Log {"paint 1 flat"});
    EXPECT_EQ(array.hoverButton(), ButtonArray::NoButton);
    EXPECT_EQ(array.pointer(), PointerShape::Arrow);
    press(2);
    release(2);
    EXPECT_EQ(take(), Log {});
}

TEST_F(ButtonArrayEvents, ButtonHiddenUnderTheMouseStaysHidden)
{
    array.setButtonMode(1, ButtonMode::Push);
    moveOnto(1);
    array.setButtonState(1, ButtonState::Hidden);
    take();
    press(1);
    release(1);
    mouse.move(0, 0);
    EXPECT_EQ(take(), Log {});

    // Hidden while held: the release neither shows nor reports it.
    array.setButtonState(1, ButtonState::Up);
    moveOnto(1);
    press(1);
    array.setButtonState(1, ButtonState::Hidden);
    take();
    release(1);
    EXPECT_EQ(take(), Log {});
    EXPECT_EQ(array.buttonState(1), ButtonState::Hidden);
}

TEST_F(ButtonArrayEvents, PressRightAfterARepaintIsIgnoredUntilTheMouseMoves)
{
    moveOnto(1);
    array.invalidate();
    // A full repaint drops the hover, and a press without a hovered button does nothing.
    array.repaintNow();
    EXPECT_EQ(array.hoverButton(), ButtonArray::NoButton);
    take();
    press(1);
    release(1);
    EXPECT_EQ(take(), Log {});
    // The move finds the button again, which logs "hi" before the press.
    mouse.move(middle(1).x + 1, middle(1).y);
    press(1);
    EXPECT_EQ(take(), (Log {"paint 1 hi", "paint 1 down", "change 1 down left"}));
}

TEST_F(ButtonArrayEvents, HoverHighlightsUpButtonsOnlyAndLeavingTakesItAway)
{
    int enters = 0;
    int leaves = 0;
    // Adds 1 only when the sender is this array, so a wrong sender shows up as a missing count.
    array.onEnter = [&](ButtonArray* sender) { enters += sender == &array; };
    array.onLeave = [&](ButtonArray* sender) { leaves += sender == &array; };
    array.setButtonDown(3);
    take();
    mouse.enter();
    EXPECT_EQ(enters, 1);
    moveOnto(0);
    EXPECT_EQ(take(), Log {"paint 0 hi"});
    EXPECT_EQ(array.pointer(), PointerShape::HandPoint);
    EXPECT_EQ(array.cursor().shape(), Qt::PointingHandCursor);
    mouse.move(middle(0).x + 3, middle(0).y - 2); // same button: nothing
    moveOnto(1);
    EXPECT_EQ(take(), (Log {"paint 0 flat", "paint 1 hi"}));
    moveOnto(3); // down: keeps its look
    EXPECT_EQ(take(), Log {"paint 1 flat"});
    EXPECT_EQ(array.hoverButton(), 3);
    moveOnto(2);
    take();
    mouse.leave();
    EXPECT_EQ(take(), Log {"paint 2 flat"});
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(array.hoverButton(), ButtonArray::NoButton);
    EXPECT_EQ(array.pointer(), PointerShape::HandPoint); // leaving does not touch the cursor
}

TEST_F(ButtonArrayEvents, DisabledControlIgnoresTheMouse)
{
    array.setEnabled(false);
    moveOnto(1);
    press(1);
    release(1);
    EXPECT_EQ(take(), Log {});
    EXPECT_EQ(array.hoverButton(), ButtonArray::NoButton);
    EXPECT_EQ(array.buttonState(1), ButtonState::Up);
}

TEST_F(ButtonArrayEvents, ChangingTheGridResetsEveryButton)
{
    array.setButtonMode(0, ButtonMode::Push);
    array.setButtonGroup(1, 7);
    array.setButtonDown(2);
    array.setButtonState(3, ButtonState::Hidden);
    // From 1 x 4 to 1 x 3: buttons 0 to 2 get the defaults back, and the bytes from 3 up to
    // NoButton become 0.
    array.setColumns(3);
    for (int nr = 0; nr < 3; ++nr) {
        EXPECT_EQ(array.buttonState(std::uint8_t(nr)), ButtonState::Up) << nr;
        EXPECT_EQ(array.buttonMode(std::uint8_t(nr)), ButtonMode::Latch) << nr;
        EXPECT_EQ(array.buttonGroup(std::uint8_t(nr)), 0) << nr;
    }
    for (int nr = 3; nr <= ButtonArray::NoButton; ++nr)
        EXPECT_EQ(array.buttonStates()[nr], 0) << nr;
    EXPECT_TRUE(array.paintPending());
}

TEST_F(ButtonArrayEvents, StateByteKeepsItsFieldsApart)
{
    // Button 5 lies outside the 1 x 4 grid, yet its byte in the table can be set.
    array.setButtonGroup(5, 0x1F); // cut to the field: 15
    array.setButtonMode(5, ButtonMode::Toggle);
    array.setButtonState(5, ButtonState::Down);
    // The state sits in the top two bits, the mode in the next two and the group in the low four:
    // Down 0x80, Toggle 0x20 and group 15 give 0xAF.
    EXPECT_EQ(array.buttonStates()[5], 0x80 | 0x20 | 0x0F);
    array.setButtonMode(5, ButtonMode::Push);
    EXPECT_EQ(array.buttonGroup(5), 15);
    EXPECT_EQ(array.buttonState(5), ButtonState::Down);
    EXPECT_EQ(array.buttonMode(5), ButtonMode::Push);
    // Numbers beyond NoButton are ignored rather than written past the table.
    array.setButtonState(200, ButtonState::Down);
    array.setButtonDown(200);
    EXPECT_EQ(array.buttonState(200), ButtonState::Hidden);
    EXPECT_EQ(take(), Log {});
}

} // namespace
