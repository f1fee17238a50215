// The window's layout and start-up, and the buttons of the control panel.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/link_picture.h"
#include "ui/settings.h"

#include <QLabel>

namespace {

const char* const Empty4 = R"(4
0000
0000
0000
0000
...
...
...
...
....
....
....
)";

TEST_F(MainWindowTest, PartsStandAtTheirPlaces)
{
    EXPECT_EQ(form->Client()->geometry(), QRect(0, form->menuBar->height(), 884, 753))
            << "the written window lies below the menu bar";
    EXPECT_EQ(form->size(), QSize(884, 753 + form->menuBar->height()));
    EXPECT_EQ(form->menuBar->geometry(), QRect(0, 0, 884, form->menuBar->height()));
    EXPECT_EQ(Caption(), "Kelvaro");
    EXPECT_EQ(form->font().pixelSize(), 16);
    // No control takes the keyboard: every key comes to the window.
    EXPECT_TRUE(form->focusWidget() == nullptr || form->focusWidget() == form.get());
    for (QWidget* child : form->findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();

    const struct
    {
        const char* name;
        QWidget* widget;
        QRect bounds;
    } parts[] = {
            {"gamebox", form->gamebox, {166, 64, 355, 355}},
            {"menuBtn", form->menuBtn, {296, 8, 355, 30}},
            {"msglabel", form->msglabel, {32, 720, 825, 18}},
            {"Image1", form->Image1, {32, 8, 79, 19}},
            {"Label1", form->Label1, {768, 40, 28, 18}},
            {"Label2", form->Label2, {120, 12, 79, 16}},
            {"Label4", form->Label4, {712, 432, 89, 18}},
            {"backtrackBtn", form->backtrackBtn, {688, 456, 135, 30}},
            {"optionBtn", form->optionBtn, {688, 304, 140, 118}},
            {"sizeBtn", form->sizeBtn, {688, 64, 188, 66}},
            {"modeBtn", form->modeBtn, {688, 184, 188, 40}},
            {"Label5", form->Label5, {760, 160, 40, 18}},
            {"clearBtn", form->clearBtn, {688, 552, 60, 36}},
            {"goSolveBtn", form->goSolveBtn, {816, 248, 60, 36}},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(p.widget->geometry(), p.bounds) << p.name;
        EXPECT_EQ(p.widget->focusPolicy(), Qt::NoFocus) << p.name;
    }

    const struct
    {
        QLabel* label;
        const char* text;
        int em;
        QColor colour;
    } labels[] = {
            {form->Label1, "size", 16, QColor(0x80, 0x80, 0x80)},
            {form->Label2, "software V2.1", 13, Qt::black},
            {form->Label4, "backtracking", 16, QColor(0x80, 0x80, 0x80)},
            {form->Label5, "mode", 16, QColor(0x80, 0x80, 0x80)},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->text().toStdString(), l.text);
        EXPECT_EQ(l.label->font().pixelSize(), l.em) << l.text;
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                  QColor(l.colour).rgb() & 0xFFFFFF)
                << l.text;
    }
    EXPECT_EQ(form->Image1->toolTip().toStdString(), "visit website");
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->lampimage1.size(), QSize(38, 30));
    EXPECT_EQ(form->lampimage2.size(), QSize(38, 30));
    EXPECT_EQ(form->lampimage2, form->lampimage1.mirrored(true, false));
}

TEST_F(MainWindowTest, StartsInModeNewWithOnlyTheSizeButtonsEnabled)
{
    EXPECT_EQ(g->gamemode, gmNew);
    EXPECT_EQ(g->gamesize, 5);
    EXPECT_TRUE(IsDown(form->modeBtn, 0));
    EXPECT_TRUE(IsDown(form->sizeBtn, 1));
    EXPECT_FALSE(IsDown(form->optionBtn, 0));
    EXPECT_FALSE(g->showoptions);
    EXPECT_TRUE(form->sizeBtn->isEnabled());
    EXPECT_FALSE(form->goSolveBtn->isEnabled());
    EXPECT_FALSE(form->backtrackBtn->isEnabled());
    EXPECT_EQ(g->cursorcol, 1);
    EXPECT_EQ(g->cursorrow, 1);
    EXPECT_EQ(Message(), "welcome at the Kelvaro / solver");

    // The modes and groups the handlers rely on.
    EXPECT_EQ(form->optionBtn->GetBtnMode(0), bmToggle);
    EXPECT_EQ(form->optionBtn->GetBtnMode(1), bmPush);
    EXPECT_EQ(form->optionBtn->GetBtnGroup(2), 2);
    EXPECT_EQ(form->backtrackBtn->GetBtnGroup(1), 1);
    EXPECT_EQ(form->backtrackBtn->GetBtnMode(1), bmPush);
    EXPECT_EQ(form->clearBtn->GetBtnMode(0), bmPush);
    EXPECT_EQ(form->goSolveBtn->GetBtnMode(0), bmPush);
    EXPECT_EQ(form->menuBtn->GetBtnMode(3), bmLatch);
}

TEST_F(MainWindowTest, ModeButtonsEnableTheirPanels)
{
    const struct
    {
        TGameMode mode;
        bool size, go, backtrack;
        const char* prompt;
    } modes[] = {
            {gmPlay, false, false, true, "find solution..."},
            {gmComp, false, true, false, "press GO to find solution"},
            {gmNew, true, false, false, "enter new game"},
    };
    for (const auto& m : modes) {
        ShowOptions();
        ChooseMode(m.mode);
        EXPECT_EQ(g->gamemode, m.mode);
        EXPECT_TRUE(IsDown(form->modeBtn, m.mode));
        EXPECT_EQ(form->sizeBtn->isEnabled(), m.size) << m.prompt;
        EXPECT_EQ(form->goSolveBtn->isEnabled(), m.go) << m.prompt;
        EXPECT_EQ(form->backtrackBtn->isEnabled(), m.backtrack) << m.prompt;
        EXPECT_EQ(Message(), m.prompt);
        EXPECT_FALSE(g->showoptions);
        EXPECT_FALSE(IsDown(form->optionBtn, 0));
    }
}

TEST_F(MainWindowTest, SizeButtonsEmptyTheBoardAtOnceInModeNewOnly)
{
    Type('3');
    ChooseSize(7);
    EXPECT_EQ(g->gamesize, 7);
    EXPECT_EQ(g->game[1][1].nr, 1);
    EXPECT_EQ(form->gamebox->geometry(), QRect(96, 64, 495, 495));
    EXPECT_TRUE(IsDown(form->sizeBtn, 3));
    EXPECT_FALSE(IsDown(form->sizeBtn, 1));

    ChooseMode(gmPlay);
    ChooseSize(4); // disabled: the press never arrives
    EXPECT_EQ(g->gamesize, 7);
}

TEST_F(MainWindowTest, ShowOptionsTogglesAndHidesOnlyAtTheRelease)
{
    const TPoint p = OptionPos(2, 2, 3);
    const TRect place {p.x, p.y, p.x + 12, p.y + 13};
    ClickButton(form->optionBtn, 0);
    EXPECT_TRUE(g->showoptions);
    EXPECT_TRUE(HasInk(Board(), place));

    PressButton(form->optionBtn, 0);
    EXPECT_TRUE(g->showoptions);
    ReleaseButton(form->optionBtn, 0);
    EXPECT_FALSE(g->showoptions);
    EXPECT_FALSE(HasInk(Board(), place));
}

TEST_F(MainWindowTest, RecalcBringsBackDeletedOptions)
{
    Enter(Empty4);
    ChooseMode(gmPlay);
    ShowOptions();
    ClickOnBoard(OptionMiddle(2, 3, 1), Qt::RightButton);
    ASSERT_FALSE(g->game[2][3].options & NumberBit(1));

    ClickButton(form->optionBtn, 1);
    EXPECT_TRUE(g->game[2][3].options & NumberBit(1));
    EXPECT_EQ(Message(), "options recalculated");
    EXPECT_TRUE(HasInk(Board(),
                       {OptionPos(2, 3, 1).x, OptionPos(2, 3, 1).y, OptionPos(2, 3, 1).x + 12,
                        OptionPos(2, 3, 1).y + 13}));

    // A grid that contradicts itself keeps the check's own message.
    Enter(R"(4
1230
0004
0000
0000
...
...
...
...
....
....
....
)");
    ClickButton(form->optionBtn, 1);
    EXPECT_FALSE(g->optionsok);
    EXPECT_NE(Message(), "options recalculated");
}

TEST_F(MainWindowTest, HintButtonShowsThenApplies)
{
    Enter(HintPuzzle);
    ChooseMode(gmPlay);
    ClickButton(form->optionBtn, 2);
    EXPECT_EQ(Message(), "select SHOW options");

    ShowOptions();
    ClickButton(form->optionBtn, 2);
    EXPECT_EQ(Message(), "A1 (< , >) row compare.....press HINT or ENTER to eliminate red options");
    EXPECT_EQ(g->hintcount, 1);
    EXPECT_EQ(BoardPixel(OptionPos(1, 1, 4), 0, 6), clRed);

    ClickButton(form->optionBtn, 2);
    EXPECT_EQ(Message(), "options deleted");
    EXPECT_FALSE(g->game[1][1].options & NumberBit(4));
    EXPECT_FALSE(HasInk(Board(),
                        {OptionPos(1, 1, 4).x, OptionPos(1, 1, 4).y, OptionPos(1, 1, 4).x + 12,
                         OptionPos(1, 1, 4).y + 13}));
    EXPECT_EQ(g->hintstate, 0);
}

TEST_F(MainWindowTest, GoSolvesInModeCompOnly)
{
    Enter(Empty4);
    ClickButton(form->goSolveBtn, 0); // disabled in mode new
    EXPECT_EQ(g->solvestate, 0);

    ChooseMode(gmComp);
    ClickButton(form->goSolveBtn, 0);
    EXPECT_EQ(Message(), "solved (1)  (press CLEAR to end computer solving)");
    const int first[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(g->game[col][row].nr, NumberBit(first[row - 1][col - 1]))
                    << col << "," << row;
    const TPoint p = CellInnerPos(2, 2);
    EXPECT_EQ(DarkestIn(Board(), {p.x, p.y, p.x + 45, p.y + 45}), TColor(0x0080FF));
    EXPECT_FALSE(IsDown(form->goSolveBtn, 0));

    ClickButton(form->clearBtn, 0);
    EXPECT_EQ(g->game[2][2].nr, 1);
    EXPECT_EQ(Message(), "game reset to last player move");
    EXPECT_EQ(g->solvestate, 0);
}

TEST_F(MainWindowTest, BacktrackingSavesAndReloadsInModePlay)
{
    Enter(Empty4);
    ChooseMode(gmPlay);
    ClickButton(form->backtrackBtn, 0);
    EXPECT_EQ(Message(), "backup level = 1");
    MoveCursor(*g, 2, 1);
    Type('3');
    Type('4');
    ASSERT_EQ(g->game[2][1].nr, NumberBit(3));

    ClickButton(form->backtrackBtn, 1);
    EXPECT_EQ(Message(), "last action: col=2 row=1 number=3");
    EXPECT_EQ(g->game[2][1].nr, 1);
    EXPECT_EQ(g->game[3][1].nr, 1);
    EXPECT_EQ(g->cursorcol, 2);
    EXPECT_EQ(g->cursorrow, 1);
    EXPECT_FALSE(HasInk(Board(),
                        {CellInnerPos(2, 1).x, CellInnerPos(2, 1).y, CellInnerPos(2, 1).x + 45,
                         CellInnerPos(2, 1).y + 45}));
    ClickButton(form->backtrackBtn, 1);
    EXPECT_EQ(Message(), "out of backups");
}

TEST_F(MainWindowTest, ClearEmptiesByMode)
{
    Enter(R"(4
1000
0000
0000
0000
<..
...
...
...
....
....
....
)");
    ChooseMode(gmPlay);
    MoveCursor(*g, 2, 2);
    Type('1');
    ClickButton(form->clearBtn, 0);
    EXPECT_EQ(g->game[2][2].nr, 1);
    EXPECT_EQ(g->game[1][1].nr, NumberBit(1));
    EXPECT_EQ(Message(), "removed all player numbers");

    ChooseMode(gmNew);
    ClickButton(form->clearBtn, 0);
    EXPECT_EQ(g->game[1][1].nr, 1);
    EXPECT_EQ(g->game[1][1].hsign, sgNone);
    EXPECT_EQ(Caption(), "Kelvaro: ");
    // Inside the cursor band, which now stands on A1.
    EXPECT_FALSE(HasInk(Board(),
                        {CellInnerPos(1, 1).x + 1, CellInnerPos(1, 1).y + 1,
                         CellInnerPos(1, 1).x + 44, CellInnerPos(1, 1).y + 44}));
}

TEST_F(MainWindowTest, LogoOpensTheMakersPage)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 9), QPointF(40, 9), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Image1, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 9), QPointF(40, 9), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->Image1, &release);
    EXPECT_EQ(opened, std::vector<std::string> {makerpage});
}

TEST_F(MainWindowTest, CaptionsGrowOnHoverAndLampsFlankHint)
{
    const TRect load = form->menuBtn->BtnRect(0);
    // A band through the middle, clear of the rounded outline.
    const TRect inside {load.left + 3, load.top + 8, load.right - 3, load.bottom - 8};
    const TColor face = DefaultBtnColors.Face;
    form->menuBtn->Update();
    const int upWidth = InkBoxIn(form->menuBtn->Surface(), inside, face).Width();
    form->menuBtn->PaintBtn(0, stHI);
    const int hoverWidth = InkBoxIn(form->menuBtn->Surface(), inside, face).Width();
    EXPECT_GT(hoverWidth, upWidth);
    EXPECT_EQ(DarkestIn(form->menuBtn->Surface(), inside), clBlue);

    // The bulbs' yellow shows left and right of "hint", the button face between them.
    form->optionBtn->Update();
    const QImage& options = form->optionBtn->Surface();
    const TRect hint = form->optionBtn->BtnRect(2);
    const auto yellowIn = [&](int left) {
        int count = 0;
        for (int y = hint.top + 3; y < hint.top + 33; ++y)
            for (int x = left; x < left + 38; ++x) {
                const QColor c = options.pixelColor(x, y);
                count += c.red() > 200 && c.green() > 160 && c.blue() < 120;
            }
        return count;
    };
    EXPECT_GT(yellowIn(hint.left), 50);
    EXPECT_GT(yellowIn(hint.left + 100), 50);
    EXPECT_EQ(yellowIn(hint.left + 50), 0);
}

} // namespace
