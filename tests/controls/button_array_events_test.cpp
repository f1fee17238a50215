#include "button_array_fixture.h"

namespace {

using ButtonArrayEvents = ButtonArrayFixture;

// A click on button 1 in each mode, from up and from down. Button 0 shares its group.
struct ClickCase
{
    const char* name;
    int mode; // the byte value: 3 behaves as bmLatch
    bool startsDown;
    Log atPress;
    Log atRelease;
};

class ButtonArrayClick : public ButtonArrayFixture, public ::testing::WithParamInterface<ClickCase>
{ };

TEST_P(ButtonArrayClick, ReportsAsItsModeSays)
{
    const ClickCase& c = GetParam();
    array.SetBtnMode(1, TBtnMode(c.mode));
    array.BtnDown(c.startsDown ? 1 : 0);
    MoveOnto(1);
    Take();
    Press(1);
    EXPECT_EQ(Take(), c.atPress);
    Release(1);
    EXPECT_EQ(Take(), c.atRelease);
    // Nothing is left to let up: a second release does nothing.
    if (c.atRelease.empty()) {
        Release(1);
        EXPECT_EQ(Take(), Log {});
    }
}

const Log kGoesDown {"paint 1 down", "paint 0 flat", "change 1 down left"};
const Log kComesUp {"paint 1 flat", "change 1 flat left"};

INSTANTIATE_TEST_SUITE_P(Modes, ButtonArrayClick,
                         ::testing::Values(ClickCase {"LatchUp", bmLatch, false, kGoesDown, {}},
                                           ClickCase {"LatchDown", bmLatch, true, {}, {}},
                                           ClickCase {"ModeThreeUp", 3, false, kGoesDown, {}},
                                           ClickCase {"ModeThreeDown", 3, true, {}, {}},
                                           ClickCase {"PushUp", bmPush, false, kGoesDown, kComesUp},
                                           ClickCase {"PushDown", bmPush, true, {}, kComesUp},
                                           ClickCase {"ToggleUp", bmToggle, false, kGoesDown, {}},
                                           ClickCase {"ToggleDown", bmToggle, true, {}, kComesUp}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonArrayEvents, ToggleGoesUpOnlyAtTheReleaseAfterAPressOnItWhileDown)
{
    array.SetBtnMode(2, bmToggle);
    MoveOnto(2);
    Press(2);
    Release(2);
    EXPECT_EQ(array.GetBtnState(2), stDown);
    Take();
    Press(2);
    EXPECT_EQ(Take(), Log {});
    EXPECT_EQ(array.GetBtnState(2), stDown);
    Release(2);
    EXPECT_EQ(Take(), (Log {"paint 2 flat", "change 2 flat left"}));
    EXPECT_EQ(array.GetBtnState(2), stFlat);
}

TEST_F(ButtonArrayEvents, PushComesUpWhenReleasedOutsideTheControl)
{
    array.SetBtnMode(1, bmPush);
    MoveOnto(1);
    Press(1);
    Take();
    mouse.Move(-20, array.height() + 20); // dragged out while held
    EXPECT_EQ(Take(), Log {});
    EXPECT_EQ(array.GetBtnState(1), stDown);
    mouse.Release(-20, array.height() + 20);
    EXPECT_EQ(Take(), (Log {"paint 1 flat", "change 1 flat left"}));
    EXPECT_EQ(array.GetBtnState(1), stFlat);
}

TEST_F(ButtonArrayEvents, PushShowsTheUpLookAfterTheReleaseThoughStillHovered)
{
    array.SetBtnMode(1, bmPush);
    const TRect r = array.BtnRect(1);
    const int top = r.top;
    const int middle = (r.left + r.right) / 2;
    MoveOnto(1);
    EXPECT_EQ(SurfaceAt(middle, top), DefaultBtnColors.Light); // hover look
    Press(1);
    Release(1);
    EXPECT_EQ(array.HoverBtn(), 1);
    EXPECT_EQ(SurfaceAt(middle, top), DefaultBtnColors.Line); // up look
    mouse.Move(Middle(1).x + 1, Middle(1).y);
    EXPECT_EQ(Take().back(), "change 1 flat left");
}

TEST_F(ButtonArrayEvents, OwnerIsToldAfterTheButtonShowsItsNewLook)
{
    array.SetBtnMode(1, bmPush);
    std::vector<TColor> faces;
    array.onBtnChange = [&](TKorArrayBtn*, std::uint8_t nr, TBtnStatus, TMouseButton) {
        faces.push_back(SurfaceAt(Middle(nr).x, Middle(nr).y));
    };
    MoveOnto(1);
    Press(1);
    Release(1);
    EXPECT_EQ(faces, (std::vector<TColor> {DefaultBtnColors.DownFace, DefaultBtnColors.Face}));
}

TEST_F(ButtonArrayEvents, TellsWhichMouseButton)
{
    array.SetBtnMode(3, bmPush);
    MoveOnto(3);
    Take();
    Press(3, Qt::RightButton);
    Release(3, Qt::RightButton);
    Press(3, Qt::MiddleButton);
    Release(3, Qt::MiddleButton);
    EXPECT_EQ(
            Take(),
            (Log {"paint 3 down", "change 3 down right", "paint 3 flat", "change 3 flat right",
                  "paint 3 down", "change 3 down middle", "paint 3 flat", "change 3 flat middle"}));
}

TEST_F(ButtonArrayEvents, ButtonGoingDownReleasesOnlyItsOwnGroup)
{
    for (int nr = 0; nr < 4; ++nr)
        array.SetBtnGroup(std::uint8_t(nr), nr < 2 ? 0 : 1);
    array.BtnDown(0);
    array.BtnDown(2);
    MoveOnto(1);
    Take();
    Press(1);
    EXPECT_EQ(Take(), (Log {"paint 1 down", "paint 0 flat", "change 1 down left"}));
    EXPECT_EQ(array.GetBtnState(0), stFlat);
    EXPECT_EQ(array.GetBtnState(2), stDown);
}

TEST_F(ButtonArrayEvents, ToggleOfOneGroupStaysDownWhilePushOfAnotherIsClicked)
{
    // As the options panel: every button its own group.
    for (int nr = 0; nr < 4; ++nr)
        array.SetBtnGroup(std::uint8_t(nr), std::uint8_t(nr));
    array.SetBtnMode(0, bmToggle);
    array.SetBtnMode(1, bmPush);
    MoveOnto(0);
    Press(0);
    Release(0);
    MoveOnto(1);
    Press(1);
    Release(1);
    EXPECT_EQ(array.GetBtnState(0), stDown);
    EXPECT_EQ(array.GetBtnState(1), stFlat);
}

TEST_F(ButtonArrayEvents, SettingFromCodePaintsButNeverReports)
{
    array.BtnDown(0);
    EXPECT_EQ(Take(), Log {"paint 0 down"});
    array.BtnDown(1);
    EXPECT_EQ(Take(), (Log {"paint 1 down", "paint 0 flat"}));
    array.BtnDown(1);
    array.BtnUp(2);
    EXPECT_EQ(Take(), Log {});
    array.BtnUp(1);
    EXPECT_EQ(Take(), Log {"paint 1 flat"});
    array.SetBtnState(3, stHidden);
    array.BtnDown(3);
    array.BtnUp(3);
    EXPECT_EQ(Take(), Log {});
    EXPECT_EQ(array.GetBtnState(3), stHidden);

    array.SetBtnState(0, stDown);
    array.SetBtnState(2, stDown);
    EXPECT_EQ(Take(), Log {});
    array.ReleaseGroup(1);
    EXPECT_EQ(Take(), (Log {"paint 0 flat", "paint 2 flat"}));
}

TEST_F(ButtonArrayEvents, HiddenButtonIsNeverHoveredPressedOrPainted)
{
    array.SetBtnState(2, stHidden);
    array.Invalidate();
    array.Update();
    EXPECT_EQ(Take(), (Log {"paint 0 flat", "paint 1 flat", "paint 3 flat"}));
    EXPECT_EQ(SurfaceAt(Middle(2).x, Middle(2).y), array.Color());
    MoveOnto(1);
    Take();
    MoveOnto(2);
    EXPECT_EQ(Take(), Log {"paint 1 flat"});
    EXPECT_EQ(array.HoverBtn(), TKorArrayBtn::NoBtn);
    EXPECT_EQ(array.Cursor(), crArrow);
    Press(2);
    Release(2);
    EXPECT_EQ(Take(), Log {});
}

TEST_F(ButtonArrayEvents, ButtonHiddenUnderTheMouseStaysHidden)
{
    array.SetBtnMode(1, bmPush);
    MoveOnto(1);
    array.SetBtnState(1, stHidden);
    Take();
    Press(1);
    Release(1);
    mouse.Move(0, 0);
    EXPECT_EQ(Take(), Log {});

    // Hidden while held: the release neither shows nor reports it.
    array.SetBtnState(1, stFlat);
    MoveOnto(1);
    Press(1);
    array.SetBtnState(1, stHidden);
    Take();
    Release(1);
    EXPECT_EQ(Take(), Log {});
    EXPECT_EQ(array.GetBtnState(1), stHidden);
}

TEST_F(ButtonArrayEvents, PressRightAfterARepaintIsIgnoredUntilTheMouseMoves)
{
    MoveOnto(1);
    array.Invalidate();
    array.Update();
    EXPECT_EQ(array.HoverBtn(), TKorArrayBtn::NoBtn);
    Take();
    Press(1);
    Release(1);
    EXPECT_EQ(Take(), Log {});
    mouse.Move(Middle(1).x + 1, Middle(1).y);
    Press(1);
    EXPECT_EQ(Take(), (Log {"paint 1 hi", "paint 1 down", "change 1 down left"}));
}

TEST_F(ButtonArrayEvents, HoverHighlightsUpButtonsOnlyAndLeavingTakesItAway)
{
    int enters = 0;
    int leaves = 0;
    array.OnEnter = [&](TKorArrayBtn* sender) { enters += sender == &array; };
    array.OnLeave = [&](TKorArrayBtn* sender) { leaves += sender == &array; };
    array.BtnDown(3);
    Take();
    mouse.Enter();
    EXPECT_EQ(enters, 1);
    MoveOnto(0);
    EXPECT_EQ(Take(), Log {"paint 0 hi"});
    EXPECT_EQ(array.Cursor(), crHandPoint);
    EXPECT_EQ(array.cursor().shape(), Qt::PointingHandCursor);
    mouse.Move(Middle(0).x + 3, Middle(0).y - 2); // same button: nothing
    MoveOnto(1);
    EXPECT_EQ(Take(), (Log {"paint 0 flat", "paint 1 hi"}));
    MoveOnto(3); // down: keeps its look
    EXPECT_EQ(Take(), Log {"paint 1 flat"});
    EXPECT_EQ(array.HoverBtn(), 3);
    MoveOnto(2);
    Take();
    mouse.Leave();
    EXPECT_EQ(Take(), Log {"paint 2 flat"});
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(array.HoverBtn(), TKorArrayBtn::NoBtn);
    EXPECT_EQ(array.Cursor(), crHandPoint); // leaving does not touch the cursor
}

TEST_F(ButtonArrayEvents, DisabledControlIgnoresTheMouse)
{
    array.setEnabled(false);
    MoveOnto(1);
    Press(1);
    Release(1);
    EXPECT_EQ(Take(), Log {});
    EXPECT_EQ(array.HoverBtn(), TKorArrayBtn::NoBtn);
    EXPECT_EQ(array.GetBtnState(1), stFlat);
}

TEST_F(ButtonArrayEvents, ChangingTheGridResetsEveryButton)
{
    array.SetBtnMode(0, bmPush);
    array.SetBtnGroup(1, 7);
    array.BtnDown(2);
    array.SetBtnState(3, stHidden);
    array.SetColumns(3);
    for (int nr = 0; nr < 3; ++nr) {
        EXPECT_EQ(array.GetBtnState(std::uint8_t(nr)), stFlat) << nr;
        EXPECT_EQ(array.GetBtnMode(std::uint8_t(nr)), bmLatch) << nr;
        EXPECT_EQ(array.GetBtnGroup(std::uint8_t(nr)), 0) << nr;
    }
    for (int nr = 3; nr <= TKorArrayBtn::NoBtn; ++nr)
        EXPECT_EQ(array.BtnStates()[nr], 0) << nr;
    EXPECT_TRUE(array.PaintPending());
}

TEST_F(ButtonArrayEvents, StateByteKeepsItsFieldsApart)
{
    array.SetBtnGroup(5, 0x1F); // cut to the field: 15
    array.SetBtnMode(5, bmToggle);
    array.SetBtnState(5, stDown);
    EXPECT_EQ(array.BtnStates()[5], 0x80 | 0x20 | 0x0F);
    array.SetBtnMode(5, bmPush);
    EXPECT_EQ(array.GetBtnGroup(5), 15);
    EXPECT_EQ(array.GetBtnState(5), stDown);
    EXPECT_EQ(array.GetBtnMode(5), bmPush);
    // Numbers beyond NoBtn are ignored rather than written past the table.
    array.SetBtnState(200, stDown);
    array.BtnDown(200);
    EXPECT_EQ(array.GetBtnState(200), stHidden);
    EXPECT_EQ(Take(), Log {});
}

} // namespace
