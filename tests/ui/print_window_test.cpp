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

// SetUp has built the window but nothing has opened it, so these are the bounds it gets from its
// construction. The preview starts as a 675 x 675 square, which has room for the page either way
// up; once the window is open its bounds are 450 x 675 for portrait or 675 x 450 for landscape.
TEST_F(PrintWindowParts, LayoutAsDesigned)
{
    EXPECT_EQ(window->caption(), "printform");
    EXPECT_EQ(window->size(), QSize(803, 825));
    EXPECT_FALSE(window->isVisible()) << "created hidden";
    const std::pair<QWidget*, QRect> parts[] = {
            {window->printerPicture, {16, 24, 43, 37}},
            {window->printerName, {72, 40, 297, 25}},
            {window->pageHeight, {424, 24, 58, 25}},
            {window->pageWidth, {424, 56, 58, 25}},
            {window->pageButtons, {496, 28, 105, 50}},
            {window->printButton, {624, 32, 65, 33}},
            {window->closeButton, {712, 32, 73, 33}},
            {window->optionsCheck, {712, 96, 73, 17}},
            {window->scaleDrum, {712, 152, 30, 100}},
            {window->scaleLabel, {752, 184, 41, 25}},
            {window->deleteButton, {712, 280, 81, 33}},
            {window->clearAllButton, {712, 328, 81, 33}},
            {window->preview, {16, 96, 675, 675}},
            {window->messageLine, {16, 784, 673, 25}},
    };
    for (const auto& [part, bounds] : parts)
        EXPECT_EQ(part->geometry(), bounds) << part->metaObject()->className();
    EXPECT_EQ(window->escapeHint->text(), "<ESC> to close");
    EXPECT_EQ(window->scaleLabel->text(), "1");
    EXPECT_FALSE(window->optionsCheck->isChecked());
    EXPECT_EQ(window->scaleDrum->position(), 10);
    EXPECT_EQ(window->scaleDrum->maxTurnPixels(), 159);
}

// The puzzle is put on the page before the modal loop runs the callback, so the selection can be
// checked from inside. Entries count from 1, and selectedEntry 0 means that none is selected. A
// new puzzle lands at the centre of a portrait page of 900 x 1350 units, which is (450, 675).
TEST_F(PrintWindowParts, SevenOpeningsFillThePageAndTheSeventhFindsItFull)
{
    for (int k = 1; k <= 6; ++k) {
        openWindow([&] {
            EXPECT_EQ(window->message(), "move puzzle to empty place on page");
            EXPECT_EQ(window->page.selectedEntry, k);
        });
        EXPECT_EQ(window->page.entryCount, k);
        EXPECT_EQ(window->page.entries[k].x, 450);
        EXPECT_EQ(window->page.entries[k].y, 675);
        EXPECT_EQ(window->page.selectedEntry, 0) << "closing forgets the selection";
    }
    // The expectation inside the callback would pass unnoticed if the callback never ran, so the
    // flag proves separately that a full page still lets the window open.
    bool opened = false;
    openWindow([&] {
        opened = true;
        EXPECT_EQ(window->message(), "page is full");
    });
    EXPECT_TRUE(opened) << "the window opens all the same";
    EXPECT_EQ(window->page.entryCount, 6);
}

// The fields and bitmaps are compared after the window has closed, so they must outlive the
// opening. The bitmaps are half the page units: 900 x 1350 units become 450 x 675 pixels.
TEST_F(PrintWindowParts, OpeningShowsThePrinterAndItsPage)
{
    openWindow([&] {
        window->repaintNow();
        keep(window->grab().toImage(), "print-window");
    });
    EXPECT_EQ(window->printerName->text().toStdString(),
              window->printer.printers()[window->printer.printerIndex()]);
    EXPECT_EQ(window->pageWidth->text().toInt(), window->printer.pageWidth());
    EXPECT_EQ(window->pageHeight->text().toInt(), window->printer.pageHeight());
    EXPECT_EQ(window->page.printerPageWidth, window->printer.pageWidth());
    EXPECT_LT(window->page.printerPageWidth, window->page.printerPageHeight) << "portrait";
    ASSERT_TRUE(window->pagePicture);
    EXPECT_EQ(window->pagePicture->pixelFormat(), PixelFormat::Rgb15);
    EXPECT_EQ(window->overlayPicture->pixelFormat(), PixelFormat::Rgb15);
    EXPECT_EQ(window->pagePicture->width(), 450);
    EXPECT_EQ(window->overlayPicture->height(), 675);
    EXPECT_EQ(window->preview->bounds().size(), QSize(450, 675));
}

// Turning to landscape maps (x, y) to (y, 900 - x), so (100, 100) becomes (100, 800). Turning back
// maps (x, y) to (900 - y, x), which gives (100, 100) again and takes the landscape centre (675,
// 450) to the portrait centre (450, 675).
TEST_F(PrintWindowParts, PageButtonsTurnThePageThePuzzlesAndThePrinter)
{
    openWindow([&] {
        // The puzzle is moved off the centre first, because a turn takes the centre of one page to
        // the centre of the other and would look the same as placing the puzzle anew.
        window->page.entries[1].x = 100;
        window->page.entries[1].y = 100;
        clickPageButton(1);
        EXPECT_TRUE(window->page.landscape);
        EXPECT_EQ(window->page.entries[1].x, 100);
        EXPECT_EQ(window->page.entries[1].y, 800);
        EXPECT_EQ(window->preview->bounds().size(), QSize(675, 450));
        EXPECT_EQ(window->pagePicture->width(), 675);
        EXPECT_EQ(window->overlayPicture->height(), 450);
        EXPECT_EQ(window->printer.orientation(), PageOrientation::Landscape);
        EXPECT_GT(window->page.printerPageWidth, window->page.printerPageHeight);
        EXPECT_EQ(window->pageWidth->text().toInt(), window->page.printerPageWidth);
        EXPECT_EQ(window->pageButtons->buttonState(0), ButtonState::Up);
        EXPECT_EQ(window->pageButtons->buttonState(1), ButtonState::Down);

        clickPageButton(1); // already down: nothing turns
        EXPECT_EQ(window->page.entries[1].y, 800);
    });
    // Landscape is kept: the next opening puts its puzzle at the landscape centre.
    openWindow([&] {
        EXPECT_EQ(window->preview->bounds().size(), QSize(675, 450));
        EXPECT_EQ(window->page.entries[2].x, 675);
        EXPECT_EQ(window->page.entries[2].y, 450);
        clickPageButton(0);
        EXPECT_FALSE(window->page.landscape);
        EXPECT_EQ(window->page.entries[1].x, 100);
        EXPECT_EQ(window->page.entries[1].y, 100);
        EXPECT_EQ(window->page.entries[2].x, 450);
        EXPECT_EQ(window->page.entries[2].y, 675);
        EXPECT_EQ(window->preview->bounds().size(), QSize(450, 675));
        EXPECT_EQ(window->printer.orientation(), PageOrientation::Portrait);
    });
}

// The two sheets are told apart by two points near the edges of a button: (25, 12) lies on the
// upright sheet but not on the lying one, and (12, 25) the other way round. The middle would be
// sheet in both cases.
TEST_F(PrintWindowParts, PageButtonsShowTheirSheets)
{
    ButtonArray* buttons = window->pageButtons;
    // The surface is read directly, without the window being shown, so the buttons have to be
    // painted first.
    buttons->repaintNow();
    const QImage& look = buttons->surface();
    // Takes an offset from the top left corner of the given button, so the same offsets serve both
    // buttons.
    auto at = [&](int index, int dx, int dy) {
        const Rect r = buttons->buttonRect(std::uint8_t(index));
        return fromQColor(look.pixelColor(r.left + dx, r.top + dy));
    };
    EXPECT_EQ(at(0, 25, 25), 0xE0FFFFu) << "upright sheet";
    EXPECT_EQ(at(0, 25, 12), 0xE0FFFFu);
    EXPECT_NE(at(0, 12, 25), 0xE0FFFFu);
    EXPECT_EQ(at(0, 15, 25), Colours::Black) << "its outline";
    EXPECT_EQ(at(1, 12, 25), 0xE0FFFFu) << "lying sheet";
    EXPECT_NE(at(1, 25, 12), 0xE0FFFFu);
    EXPECT_EQ(at(1, 25, 35), Colours::Black);
}

// Turns are relative and add up within one opening, at 0.05 of scale a step. From 0.75, five steps
// up give 1.0, five more 1.25 and five more 1.5; four steps down take off 0.2 and give 1.3. The
// order of the table therefore matters.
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
    openWindow([&] {
        for (const Step& s : steps) {
            turnKnob(s.turn);
            // An exact comparison of floats: the scale must come out as the very float of the
            // literal, not just close to it.
            EXPECT_EQ(window->page.scale, s.scale) << s.label;
            EXPECT_EQ(window->scaleLabel->text().toStdString(), s.label);
        }
    });
    EXPECT_EQ(window->page.scale, 1.3f) << "kept after closing";
    openWindow([&] { EXPECT_EQ(window->scaleLabel->text(), "1.3"); });
}

// The default locale belongs to the whole process. It is changed after SetUp has chosen the C
// locale, and TearDown puts the system's back, so the German comma does not reach other tests.
TEST_F(PrintWindowParts, TheScaleLabelUsesTheLocalesDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    turnKnob(-10);
    EXPECT_EQ(window->scaleLabel->text(), "0,75");
}

// Three openings leave three puzzles with the third selected. The first delete takes that one and
// clears the selection, so the second has nothing to work on.
TEST_F(PrintWindowParts, DeleteRemovesTheSelectedPuzzleOnly)
{
    openWindow();
    openWindow();
    openWindow([&] {
        window->deleteButton->click();
        EXPECT_EQ(window->page.entryCount, 2);
        EXPECT_EQ(window->page.selectedEntry, 0);
        window->deleteButton->click();
        EXPECT_EQ(window->page.entryCount, 2) << "nothing selected";
        // Preview pixels are half page units, so (225, 337) is the page centre, where both
        // remaining puzzles still lie on top of each other. The press selects one of them and
        // delete then removes just that one.
        press(225, 337);
        release(225, 337);
        window->deleteButton->click();
        EXPECT_EQ(window->page.entryCount, 1);
    });
}

TEST_F(PrintWindowParts, ClearAllEmptiesThePage)
{
    openWindow();
    openWindow([&] {
        window->clearAllButton->click();
        EXPECT_EQ(window->page.entryCount, 0);
        EXPECT_EQ(window->page.selectedEntry, 0);
    });
    // The puzzle of the next opening gets slot 1, so clear all must give back the slots as well as
    // the entries.
    openWindow([&] { EXPECT_EQ(window->page.entries[1].slot, 1); });
}

TEST_F(PrintWindowParts, EscapeAndCloseButtonCloseWithOkAndTheTitleBarToo)
{
    const std::function<void()> closers[] = {
            [this] {
                // The key goes to a button, not to the window itself, so Escape has to work while
                // a child control receives it.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(window->printButton, &press);
            },
            [this] { window->closeButton->click(); },
            [this] { window->close(); },
    };
    // Escape and the close button end with Ok, while closing the window itself ends with Cancel.
    const ModalResult results[] = {ModalResult::Ok, ModalResult::Ok, ModalResult::Cancel};
    for (int i = 0; i < 3; ++i) {
        ModalResult result = ModalResult::None;
        // This does not use openWindow, which sets Ok after its callback and would cover the
        // result of the closer. The timer is started first because showPrintWindow returns only
        // when the window has closed.
        QTimer::singleShot(0, window.get(), [&, i] {
            closers[i]();
            // If a closer fails, the window is closed here all the same; otherwise the modal loop
            // would never end and the test would hang.
            if (window->isVisible()) {
                ADD_FAILURE() << "closer " << i << " left the window open";
                window->setModalResult(ModalResult::Ok);
            }
        });
        window->showPrintWindow(g.puzzle);
        result = window->modalResult();
        EXPECT_EQ(result, results[i]) << "closer " << i;
        EXPECT_EQ(window->page.selectedEntry, 0);
    }
}

TEST_F(PrintWindowParts, SpaceTogglesTheFocusedOptionsBoxAndEscapeStillCloses)
{
    bool closed = false;
    openWindow([&] {
        // Keyboard focus can be relied on only once the window is active. A failed ASSERT leaves
        // just this callback; openWindow still closes the window, and `closed` stays false, so the
        // test fails further down.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The window's only control that holds the keyboard has it from the start.
        ASSERT_EQ(QApplication::focusWidget(), window->optionsCheck);
        // A deep copy, since preview() returns a reference to the surface that is painted again
        // for the later comparison.
        const QImage before = preview().copy();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(window->optionsCheck->isChecked());
        EXPECT_NE(preview(), before) << "the click handler drew the options";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Read before openWindow sets its own Ok, so it shows that Escape did the closing.
        closed = !window->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(window->modalResult(), ModalResult::Ok);
}

// Tab starts from the options box, which has the focus on opening, so the list begins with the
// control after it and ends with the box itself. After that the arrow keys are tried on controls
// that use them and on one that passes them on.
TEST_F(PrintWindowParts, TabAndArrowsMoveThroughTheControlsAndWorkThem)
{
    openWindow([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const std::vector<QWidget*> controls = {
                window->scaleDrum,      window->deleteButton, window->clearAllButton,
                window->printerPicture, window->pageButtons,  window->printButton,
                window->closeButton,    window->optionsCheck,
        };
        std::vector<QWidget*> visited;
        while (visited.size() < controls.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The focus may rest on the window itself on its way round; that stop is not a control
            // and is left out.
            if (QApplication::focusWidget() != window.get())
                visited.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(visited, controls) << "from the options box on, round the window";

        window->pageButtons->setFocus();
        QTest::keyClick(window->pageButtons, Qt::Key_Right);
        EXPECT_TRUE(window->page.landscape);
        QTest::keyClick(window->pageButtons, Qt::Key_Left);
        EXPECT_FALSE(window->page.landscape);

        window->scaleDrum->setFocus();
        const std::uint8_t position = window->scaleDrum->position();
        const QString label = window->scaleLabel->text();
        // One step up is 0.05 more scale, so the label has to change along with the position.
        QTest::keyClick(window->scaleDrum, Qt::Key_Up);
        EXPECT_EQ(window->scaleDrum->position(), position + 1);
        EXPECT_NE(window->scaleLabel->text(), label);

        window->printButton->setFocus();
        QTest::keyClick(window->printButton, Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), window->closeButton) << "arrows move on";
    });
}

TEST_F(PrintWindowParts, ChoosingAPrinterReadsItsPageAgain)
{
    std::vector<FileDialogRequest::Kind> asked;
    // The hook stands in for the printer dialog: it notes which kind was asked for and answers
    // with the first printer's name. Returning nullopt, as further down, means that the dialog was
    // cancelled.
    setDialogTestAnswer([&](const FileDialogRequest& request) -> std::optional<std::string> {
        asked.push_back(request.kind);
        return window->printer.printers().front();
    });
    openWindow([&] {
        clickPageButton(1);
        // The known width is wiped in the page and in the field, so the right values afterwards
        // can only come from reading the printer again. Landscape was set before that and must
        // survive the choice of a printer.
        window->page.printerPageWidth = 0;
        window->pageWidth->clear();
        window->printerPictureClicked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], FileDialogRequest::Print);
        EXPECT_EQ(window->printer.orientation(), PageOrientation::Landscape);
        EXPECT_EQ(window->page.printerPageWidth, window->printer.pageWidth());
        EXPECT_EQ(window->pageWidth->text().toInt(), window->page.printerPageWidth);
    });

    setDialogTestAnswer([](const FileDialogRequest&) { return std::nullopt; });
    openWindow([&] {
        // Zero serves as a mark here: reading the printer again would overwrite it.
        window->page.printerPageWidth = 0;
        window->printerPictureClicked();
        EXPECT_EQ(window->page.printerPageWidth, 0) << "a cancelled dialog changes nothing";
    });
}

// The main window's "print" in mode play opens this window on the current grid.
TEST_F(PrintWindowParts, MainWindowPrintOpensIt)
{
    window.reset();
    MainWindow mainWindow;
    window = std::make_unique<PrintWindow>(); // created after the main window, as at start
    // A copy of the session's game is filled in and handed back through a command, so the main
    // window takes it over by its own route.
    Game game = mainWindow.session().game();
    enterPuzzle(game, puzzleFromText(SmallPuzzle));
    game.play.mode = GameMode::Play;
    mainWindow.run(command::RestoreGame {game, ""});
    bool opened = false;
    // Queued before the click, because the click runs the modal window and comes back only after
    // it has closed.
    QTimer::singleShot(0, window.get(), [&] {
        opened = window->isVisible();
        window->setModalResult(ModalResult::Ok);
    });
    mainWindow.panel(Panel::Menu)->click(3);
    EXPECT_TRUE(opened);
    ASSERT_EQ(window->page.entryCount, 1);
    EXPECT_EQ(window->page.puzzles[1].size, 4);
    // C3 holds the given 3 of SmallPuzzle, which shows that the current grid arrived and not just
    // a puzzle of the right size.
    EXPECT_EQ(highestNumber(window->page.puzzles[1].cells[3][3].number), 3);
    window.reset();
    const std::string message = mainWindow.message();
    mainWindow.panel(Panel::Menu)->click(3); // no print window: nothing
    EXPECT_EQ(mainWindow.message(), message);
}

} // namespace
