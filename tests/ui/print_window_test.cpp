// The print window: its openings from the main window's entry point, the page buttons, the
// scale knob and its label, the printer parts, delete and clear all, closing.

#include "print_window_fixture.h"

#include "controls/button_array.h"
#include "model/numbers.h"
#include "ui/link_picture.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using PrintWindowParts = PrintWindowTest;

TEST_F(PrintWindowParts, LayoutAsDesigned)
{
    EXPECT_EQ(window->Caption(), "printform");
    EXPECT_EQ(window->size(), QSize(803, 825));
    EXPECT_FALSE(window->isVisible()) << "created hidden";
    const std::pair<QWidget*, QRect> parts[] = {
            {window->Image1, {16, 24, 43, 37}},         {window->StaticText1, {72, 40, 297, 25}},
            {window->StaticText3, {424, 24, 58, 25}},   {window->StaticText2, {424, 56, 58, 25}},
            {window->pageBtn, {496, 28, 105, 50}},      {window->printbtn, {624, 32, 65, 33}},
            {window->SpeedButton1, {712, 32, 73, 33}},  {window->optionscheck, {712, 96, 73, 17}},
            {window->scaleRotBtn, {712, 152, 30, 100}}, {window->scaleLabel, {752, 184, 41, 25}},
            {window->deleteBtn, {712, 280, 81, 33}},    {window->clearBtn, {712, 328, 81, 33}},
            {window->PaintBox1, {16, 96, 675, 675}},    {window->msglabel, {16, 784, 673, 25}},
    };
    for (const auto& [part, bounds] : parts)
        EXPECT_EQ(part->geometry(), bounds) << part->metaObject()->className();
    EXPECT_EQ(window->Label4->text(), "<ESC> to close");
    EXPECT_EQ(window->scaleLabel->text(), "1");
    EXPECT_FALSE(window->optionscheck->isChecked());
    EXPECT_EQ(window->scaleRotBtn->position(), 10);
    EXPECT_EQ(window->scaleRotBtn->pixelmax(), 159);
}

TEST_F(PrintWindowParts, SevenOpeningsFillThePageAndTheSeventhFindsItFull)
{
    for (int k = 1; k <= 6; ++k) {
        Open([&] {
            EXPECT_EQ(window->Message(), "move puzzle to empty place on page");
            EXPECT_EQ(window->page.selectedentry, k);
        });
        EXPECT_EQ(window->page.entrycount, k);
        EXPECT_EQ(window->page.pageentries[k].x, 450);
        EXPECT_EQ(window->page.pageentries[k].y, 675);
        EXPECT_EQ(window->page.selectedentry, 0) << "closing forgets the selection";
    }
    bool opened = false;
    Open([&] {
        opened = true;
        EXPECT_EQ(window->Message(), "page is full");
    });
    EXPECT_TRUE(opened) << "the window opens all the same";
    EXPECT_EQ(window->page.entrycount, 6);
}

TEST_F(PrintWindowParts, OpeningShowsThePrinterAndItsPage)
{
    Open([&] {
        window->Update();
        Keep(window->grab().toImage(), "print-window");
    });
    EXPECT_EQ(window->StaticText1->text().toStdString(),
              window->printer.Printers()[window->printer.PrinterIndex()]);
    EXPECT_EQ(window->StaticText2->text().toInt(), window->printer.PageWidth());
    EXPECT_EQ(window->StaticText3->text().toInt(), window->printer.PageHeight());
    EXPECT_EQ(window->page.printerpagewidth, window->printer.PageWidth());
    EXPECT_LT(window->page.printerpagewidth, window->page.printerpageheight) << "portrait";
    ASSERT_TRUE(window->pagebitmap);
    EXPECT_EQ(window->pagebitmap->PixelFormat(), pf15bit);
    EXPECT_EQ(window->overlaybitmap->PixelFormat(), pf15bit);
    EXPECT_EQ(window->pagebitmap->Width(), 450);
    EXPECT_EQ(window->overlaybitmap->Height(), 675);
    EXPECT_EQ(window->PaintBox1->size(), QSize(450, 675));
}

TEST_F(PrintWindowParts, PageButtonsTurnThePageThePuzzlesAndThePrinter)
{
    Open([&] {
        window->page.pageentries[1].x = 100;
        window->page.pageentries[1].y = 100;
        ClickPageButton(1);
        EXPECT_TRUE(window->page.landscape);
        EXPECT_EQ(window->page.pageentries[1].x, 100);
        EXPECT_EQ(window->page.pageentries[1].y, 800);
        EXPECT_EQ(window->PaintBox1->size(), QSize(675, 450));
        EXPECT_EQ(window->pagebitmap->Width(), 675);
        EXPECT_EQ(window->overlaybitmap->Height(), 450);
        EXPECT_EQ(window->printer.Orientation(), poLandscape);
        EXPECT_GT(window->page.printerpagewidth, window->page.printerpageheight);
        EXPECT_EQ(window->StaticText2->text().toInt(), window->page.printerpagewidth);
        EXPECT_EQ(window->pageBtn->GetBtnState(0), stFlat);
        EXPECT_EQ(window->pageBtn->GetBtnState(1), stDown);

        ClickPageButton(1); // already down: nothing turns
        EXPECT_EQ(window->page.pageentries[1].y, 800);
    });
    // Landscape is kept: the next opening puts its puzzle at the landscape centre.
    Open([&] {
        EXPECT_EQ(window->PaintBox1->size(), QSize(675, 450));
        EXPECT_EQ(window->page.pageentries[2].x, 675);
        EXPECT_EQ(window->page.pageentries[2].y, 450);
        ClickPageButton(0);
        EXPECT_FALSE(window->page.landscape);
        EXPECT_EQ(window->page.pageentries[1].x, 100);
        EXPECT_EQ(window->page.pageentries[1].y, 100);
        EXPECT_EQ(window->page.pageentries[2].x, 450);
        EXPECT_EQ(window->page.pageentries[2].y, 675);
        EXPECT_EQ(window->PaintBox1->size(), QSize(450, 675));
        EXPECT_EQ(window->printer.Orientation(), poPortrait);
    });
}

TEST_F(PrintWindowParts, PageButtonsShowTheirSheets)
{
    TKorArrayBtn* buttons = window->pageBtn;
    buttons->Update();
    const QImage& look = buttons->Surface();
    auto at = [&](int BtnNr, int dx, int dy) {
        const TRect r = buttons->BtnRect(std::uint8_t(BtnNr));
        return FromQColor(look.pixelColor(r.left + dx, r.top + dy));
    };
    EXPECT_EQ(at(0, 25, 25), 0xE0FFFFu) << "upright sheet";
    EXPECT_EQ(at(0, 25, 12), 0xE0FFFFu);
    EXPECT_NE(at(0, 12, 25), 0xE0FFFFu);
    EXPECT_EQ(at(0, 15, 25), clBlack) << "its outline";
    EXPECT_EQ(at(1, 12, 25), 0xE0FFFFu) << "lying sheet";
    EXPECT_NE(at(1, 25, 12), 0xE0FFFFu);
    EXPECT_EQ(at(1, 25, 35), clBlack);
}

TEST_F(PrintWindowParts, TheKnobSetsTheScaleAndItsLabel)
{
    struct Step
    {
        int turn;
        float scale;
        const char* label;
    };
    const Step steps[] = {
            {-10, 0.75f, "0.75"}, {5, 1.0f, "1.0"},  {5, 1.25f, "1.25"},
            {5, 1.5f, "1.5"},     {-4, 1.3f, "1.3"},
    };
    Open([&] {
        for (const Step& s : steps) {
            TurnKnob(s.turn);
            EXPECT_EQ(window->page.printscale, s.scale) << s.label;
            EXPECT_EQ(window->scaleLabel->text().toStdString(), s.label);
        }
    });
    EXPECT_EQ(window->page.printscale, 1.3f) << "kept after closing";
    Open([&] { EXPECT_EQ(window->scaleLabel->text(), "1.3"); });
}

TEST_F(PrintWindowParts, TheScaleLabelUsesTheLocalesDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TurnKnob(-10);
    EXPECT_EQ(window->scaleLabel->text(), "0,75");
}

TEST_F(PrintWindowParts, DeleteRemovesTheSelectedPuzzleOnly)
{
    Open();
    Open();
    Open([&] {
        window->deleteBtn->click();
        EXPECT_EQ(window->page.entrycount, 2);
        EXPECT_EQ(window->page.selectedentry, 0);
        window->deleteBtn->click();
        EXPECT_EQ(window->page.entrycount, 2) << "nothing selected";
        Press(225, 337);
        Release(225, 337);
        window->deleteBtn->click();
        EXPECT_EQ(window->page.entrycount, 1);
    });
}

TEST_F(PrintWindowParts, ClearAllEmptiesThePage)
{
    Open();
    Open([&] {
        window->clearBtn->click();
        EXPECT_EQ(window->page.entrycount, 0);
        EXPECT_EQ(window->page.selectedentry, 0);
    });
    Open([&] { EXPECT_EQ(window->page.pageentries[1].slot, 1); });
}

TEST_F(PrintWindowParts, EscapeAndCloseButtonCloseWithOkAndTheTitleBarToo)
{
    const std::function<void()> closers[] = {
            [this] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(window->printbtn, &press);
            },
            [this] { window->SpeedButton1->click(); },
            [this] { window->close(); },
    };
    const int results[] = {mrOk, mrOk, mrCancel};
    for (int i = 0; i < 3; ++i) {
        int result = -1;
        QTimer::singleShot(0, window.get(), [&, i] {
            closers[i]();
            if (window->isVisible()) {
                ADD_FAILURE() << "closer " << i << " left the window open";
                window->SetModalResult(mrOk);
            }
        });
        window->ShowPrintForm(g);
        result = window->ModalResult();
        EXPECT_EQ(result, results[i]) << "closer " << i;
        EXPECT_EQ(window->page.selectedentry, 0);
    }
}

TEST_F(PrintWindowParts, SpaceTogglesTheFocusedOptionsBoxAndEscapeStillCloses)
{
    bool closed = false;
    Open([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The window's only control that holds the keyboard has it from the start.
        ASSERT_EQ(QApplication::focusWidget(), window->optionscheck);
        const QImage before = Preview().copy();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(window->optionscheck->isChecked());
        EXPECT_NE(Preview(), before) << "the click handler drew the options";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        closed = !window->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(window->ModalResult(), mrOk);
}

TEST_F(PrintWindowParts, ChoosingAPrinterReadsItsPageAgain)
{
    std::vector<FileDialogRequest::Kind> asked;
    SetDialogTestAnswer([&](const FileDialogRequest& request) -> std::optional<std::string> {
        asked.push_back(request.kind);
        return window->printer.Printers().front();
    });
    Open([&] {
        ClickPageButton(1);
        window->page.printerpagewidth = 0;
        window->StaticText2->clear();
        window->Image1Click();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], FileDialogRequest::Print);
        EXPECT_EQ(window->printer.Orientation(), poLandscape);
        EXPECT_EQ(window->page.printerpagewidth, window->printer.PageWidth());
        EXPECT_EQ(window->StaticText2->text().toInt(), window->page.printerpagewidth);
    });

    SetDialogTestAnswer([](const FileDialogRequest&) { return std::nullopt; });
    Open([&] {
        window->page.printerpagewidth = 0;
        window->Image1Click();
        EXPECT_EQ(window->page.printerpagewidth, 0) << "a cancelled dialog changes nothing";
    });
}

// The main window's "print" in mode play opens this window on the current grid.
TEST_F(PrintWindowParts, MainWindowPrintOpensIt)
{
    window.reset();
    TForm1 mainWindow;
    window = std::make_unique<PrintWindow>(); // created after the main window, as at start
    EnterPuzzle(mainWindow.model, Puzzle(SmallPuzzle));
    mainWindow.model.gamemode = gmPlay;
    bool opened = false;
    QTimer::singleShot(0, window.get(), [&] {
        opened = window->isVisible();
        window->SetModalResult(mrOk);
    });
    mainWindow.menuBtnBtnChange(mainWindow.menuBtn, 3, stDown, mbLeft);
    EXPECT_TRUE(opened);
    ASSERT_EQ(window->page.entrycount, 1);
    EXPECT_EQ(window->page.pagepuzzles[1].size, 4);
    EXPECT_EQ(MaskNumber(window->page.pagepuzzles[1].cells[3][3].nr), 3);
    window.reset();
    const std::string message = mainWindow.Message();
    mainWindow.menuBtnBtnChange(mainWindow.menuBtn, 3, stDown, mbLeft); // no print window: nothing
    EXPECT_EQ(mainWindow.Message(), message);
}

} // namespace
