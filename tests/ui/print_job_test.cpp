// The print job through the window's "print" button, into a PDF file, which pdftoppm turns back
// into pixels at 150 dpi; and the ways to that file: the print dialog, the save dialog.

#include "print_window_fixture.h"

#include "ui/pdf_export.h"
#include "print/print_job.h"
#include "base/web_addresses.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A4 at 600 dpi inside the default margins of 83 dots: 4792 x 6851 printer pixels. The sheet
// and the credit line's strip under it (1350 + 24 page units) fit the height: f = 6851 / 1374
// = 4.9862, pens of 5 pixels. SmallPuzzle (285 board pixels) at the page centre measures
// Round(285 f) = 1421 printer pixels; its left edge lies at Round(450 f - 285 f / 2) = 1533,
// its top at Round(675 f - 285 f / 2) = 2655. Cell A1's square starts 75 pixels further in and
// is 224 wide; B1's starts 349 pixels right of A1's. The credit line is Round(16 f) = 80 high.
constexpr int Near = 1533;
constexpr int Far = 2655;
constexpr int Side = 1421;
constexpr int CellIn = 75;
constexpr int CellSide = 224;
constexpr int CellStep = 349;
constexpr int CreditHeight = 80;
constexpr int Margin = 83;

// Landscape A4, 6851 x 4792: the width decides, f = 6851 / 1350 = 5.0748. The puzzle's left
// edge lies at Round(532.5 f) = 2702, its top at Round(307.5 f) = 1561, and it measures 1446;
// the credit line is 81 high.
constexpr int LandLeft = 2702;
constexpr int LandTop = 1561;
constexpr int LandSide = 1446;
constexpr int LandCreditHeight = 81;

bool isGreyInk(Colour c)
{
    const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
    return c != Colours::White && std::abs(r - g) < 8 && std::abs(g - b) < 8 && r >= 0x70;
}

// Black and blue ink: the puzzles, not the grey credit line.
bool isPuzzleInk(Colour c) { return darkness(c) > 450; }

class PrintJobTest : public PrintWindowTest
{
protected:
    QTemporaryDir folder;
    std::string pdf;
    std::vector<FileDialogRequest> asked;

    void SetUp() override
    {
        PrintWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("page.pdf").toStdString();
        window->printer.setPdfPath(pdf); // whatever printers the machine has
        window->printer.setPaper(PaperSize::A4);
    }

    // Every dialog answered with `answer`, each request kept.
    void answerDialogs(std::optional<std::string> answer)
    {
        setDialogTestAnswer([this, answer](const FileDialogRequest& request) {
            asked.push_back(request);
            return answer;
        });
    }

    // The printed page at 150 dpi: printer pixel p lands on page pixel (p + 83) / 4.
    QImage rendered(const char* name, const std::string& file = {})
    {
        const QString base = folder.filePath("page");
        const int status =
                QProcess::execute("pdftoppm",
                                  {"-r", "150", "-png", "-singlefile",
                                   QString::fromStdString(file.empty() ? pdf : file), base});
        EXPECT_EQ(status, 0);
        QImage page(base + ".png");
        keep(page, name);
        return page;
    }

    static int px(int printerPixel) { return (printerPixel + Margin) / 4; }

    // Whether a printed line (5 printer pixels, a pixel and a quarter here) crosses the page
    // pixel at printer pixel (x, y) or its neighbour.
    static bool darkAt(const QImage& page, int x, int y)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (darkness(fromQColor(page.pixelColor(px(x) + dx, px(y) + dy))) > 300)
                    return true;
        return false;
    }

    // Into the file chosen in SetUp, as if the print dialog had just chosen it.
    void print()
    {
        window->printer.setPdfPath(pdf);
        window->printButton->click();
    }
};

TEST_F(PrintJobTest, PortraitPageShowsThePuzzleWhereThePageUnitsPutIt)
{
    openWindow([&] { print(); });
    EXPECT_EQ(window->message(), "puzzle(s) written to page.pdf");
    EXPECT_TRUE(errors.empty());
    const QImage page = rendered("printed-portrait");
    ASSERT_EQ(page.width(), 1240); // A4 at 150 dpi, give or take a rounded pixel
    EXPECT_NEAR(page.height(), 1754, 1);

    const int mid = Far + Side / 2;
    EXPECT_TRUE(darkAt(page, Near, mid)) << "left edge";
    EXPECT_TRUE(darkAt(page, Near + Side, mid)) << "right edge";
    EXPECT_TRUE(darkAt(page, Near + Side / 2, Far)) << "top edge";
    EXPECT_TRUE(darkAt(page, Near + Side / 2, Far + Side)) << "bottom edge";
    EXPECT_TRUE(darkAt(page, Near + CellIn, Far + CellIn + CellSide / 2)) << "A1's left side";
    EXPECT_TRUE(darkAt(page, Near + CellIn + CellSide, Far + CellIn + CellSide / 2));
    EXPECT_FALSE(darkAt(page, Near - 40, mid)) << "nothing outside";
    EXPECT_FALSE(darkAt(page, Near + CellIn / 2, mid)) << "between the outline and the cells";

    // A1's given 1 in blue, in its square.
    const Rect a1 = {px(Near + CellIn) + 3, px(Far + CellIn) + 3, px(Near + CellIn + CellSide) - 2,
                     px(Far + CellIn + CellSide) - 2};
    EXPECT_GT(countPixels(page, a1, [](Colour c) { return c == Colours::Blue; }), 20);
    EXPECT_EQ(countPixels(page, a1, [](Colour c) { return c == Colours::Black; }), 0);

    // The credit line: grey, at the bottom left of the printable area, and nothing between it
    // and the puzzle.
    const int creditTop = px(6851 - CreditHeight);
    const Rect credit = {px(0), creditTop, 700, px(6851) + 1};
    EXPECT_GT(countPixels(page, credit, isGreyInk), 200);
    EXPECT_EQ(countPixels(page, credit,
                          [](Colour c) {
                              return c != Colours::White && !isGreyInk(c) && darkness(c) > 100;
                          }),
              0);
    const Rect ink = boxOf(page, credit, [](Colour c) { return c != Colours::White; });
    EXPECT_NEAR(ink.left, px(0), 3) << "the text starts at the printable area's left edge";
    EXPECT_GE(ink.top, creditTop);
    EXPECT_EQ(countPixels(page, {0, px(Far + Side) + 5, page.width(), creditTop},
                          [](Colour c) { return c != Colours::White; }),
              0);
}

TEST_F(PrintJobTest, LandscapePageFitsTheLongSide)
{
    openWindow([&] {
        clickPageButton(1);
        print();
    });
    const QImage page = rendered("printed-landscape");
    ASSERT_EQ(page.height(), 1240);
    EXPECT_NEAR(page.width(), 1754, 1);
    const int mid = LandTop + LandSide / 2;
    EXPECT_TRUE(darkAt(page, LandLeft, mid)) << "left edge";
    EXPECT_TRUE(darkAt(page, LandLeft + LandSide, mid)) << "right edge";
    EXPECT_TRUE(darkAt(page, LandLeft + LandSide / 2, LandTop)) << "top edge";
    EXPECT_TRUE(darkAt(page, LandLeft + LandSide / 2, LandTop + LandSide)) << "bottom edge";
    const int creditTop = px(4792 - LandCreditHeight);
    EXPECT_GT(countPixels(page, {0, creditTop, 700, px(4792) + 1}, isGreyInk), 200);
}

// The preview stops a dragged puzzle at the sheet's bottom edge. On paper of either shape it is
// whole there, with the credit line below it and the page's edge below that.
TEST_F(PrintJobTest, APuzzleDraggedToTheSheetsBottomIsWholeAboveTheCreditLine)
{
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        SCOPED_TRACE(paper == PaperSize::A4 ? "A4" : "Letter");
        window = std::make_unique<PrintWindow>();
        window->printer.setPaper(paper);
        Rect shown;
        openWindow([&] {
            // Down in pixel steps while the preview still shows it whole.
            press(225, 337);
            for (int y = 338; puzzleRect(window->page, 1).bottom < sheetHeight(window->page) - 1;
                 ++y)
                moveTo(225, y);
            release(225, 337);
            shown = puzzleRect(window->page, 1);
            print();
        });
        ASSERT_LE(shown.bottom, sheetHeight(window->page)) << "whole on the preview";

        const QImage page = rendered(paper == PaperSize::A4 ? "dragged-a4" : "dragged-letter");
        const Rect puzzle = boxOf(page, {0, 0, page.width(), page.height()}, isPuzzleInk);
        EXPECT_NEAR(puzzle.height(), puzzle.width(), 1) << "a whole square, nothing cut";
        // Below the puzzle's last line a white row, and under that the credit line.
        int gap = puzzle.bottom;
        while (gap < page.height()
               && countPixels(page, {0, gap, page.width(), gap + 1}, [](Colour c) {
                      return c != Colours::White;
                  }) > 0)
            ++gap;
        const Rect below = {0, gap, page.width(), page.height()};
        const Rect credit = boxOf(page, below, [](Colour c) { return c != Colours::White; });
        EXPECT_GT(countPixels(page, credit, isGreyInk), 200) << "the credit line is under it";
        EXPECT_EQ(countPixels(page, below, isPuzzleInk), 0) << "and only the credit line";
        EXPECT_LT(credit.top, puzzle.bottom + 25) << "the puzzle sits at the bottom of the sheet";
        EXPECT_LT(credit.bottom, page.height() - 3) << "the credit line is not cut either";
    }
}

TEST_F(PrintJobTest, APageWithoutPuzzlesCarriesOnlyTheCreditLine)
{
    openWindow([&] {
        window->clearAllButton->click();
        print();
    });
    const QImage page = rendered("printed-empty");
    const int creditTop = px(6851 - CreditHeight);
    EXPECT_EQ(countPixels(page, {0, 0, page.width(), creditTop},
                          [](Colour c) { return c != Colours::White; }),
              0);
    EXPECT_GT(countPixels(page, {0, creditTop, page.width(), page.height()}, isGreyInk), 200);
}

TEST_F(PrintJobTest, OptionsArePrintedOnlyWhenTicked)
{
    const Rect b1 = {px(Near + CellIn + CellStep) + 3, px(Far + CellIn) + 3,
                     px(Near + CellIn + CellStep + CellSide) - 2, px(Far + CellIn + CellSide) - 2};
    openWindow([&] { print(); });
    EXPECT_EQ(countPixels(rendered("printed-no-options"), b1,
                          [](Colour c) { return c != Colours::White; }),
              0);
    openWindow([&] {
        window->optionsCheck->click();
        print();
    });
    EXPECT_GT(countPixels(rendered("printed-options"), b1, isGreyInk), 50);
}

TEST_F(PrintJobTest, AfterPrintingNothingIsSelected)
{
    openWindow([&] {
        print();
        EXPECT_EQ(window->page.selectedEntry, 0);
        window->deleteButton->click();
        EXPECT_EQ(window->page.entryCount, 1) << "delete waits for a puzzle to be pressed";
    });
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenIsReportedAndNotCalledWritten)
{
    const std::string unwritable = folder.filePath("missing/page.pdf").toStdString();
    openWindow([&] {
        window->printer.setPdfPath(unwritable);
        window->printButton->click();
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(unwritable + "\" cannot be written"), std::string::npos) << errors[0];
    EXPECT_EQ(window->message(), "nothing printed");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(unwritable)));
    EXPECT_FALSE(window->printer.printing());

    openWindow([&] { print(); });
    EXPECT_EQ(window->message(), "puzzle(s) written to page.pdf") << "the next job works";
}

// With the PDF file as the printer and no file chosen for this page, "print" asks where to save
// it: at first puzzles.pdf in the home folder, then the file last written.
TEST_F(PrintJobTest, WithoutAChosenFilePrintAsksWhereToSave)
{
    window = std::make_unique<PrintWindow>();
    window->printer.setPrinterIndex(int(window->printer.printers().size()) - 1);
    window->printer.setPaper(PaperSize::A4);
    const std::string mine = folder.filePath("mine").toStdString();
    answerDialogs(mine);
    openWindow([&] {
        EXPECT_EQ(window->printerName->text(), "PDF") << "not a path";
        window->printButton->click();
        EXPECT_EQ(window->message(), "puzzle(s) written to mine.pdf");
        window->printButton->click();
    });
    ASSERT_EQ(asked.size(), 2u) << "every page asks";
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].fileName, QDir::home().filePath("puzzles.pdf").toStdString());
    EXPECT_EQ(asked[0].defaultExtension, "pdf");
    EXPECT_EQ(asked[1].fileName, mine + ".pdf");
    EXPECT_FALSE(rendered("asked", mine + ".pdf").isNull());

    const QByteArray before = [&] {
        QFile file(QString::fromStdString(mine + ".pdf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    answerDialogs(std::nullopt);
    openWindow([&] {
        window->clearAllButton->click();
        window->printButton->click();
    });
    EXPECT_EQ(window->message(), "nothing printed");
    EXPECT_TRUE(errors.empty()) << "a cancel is no error";
    QFile file(QString::fromStdString(mine + ".pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the last file is left alone";
}

// A PDF file chosen in the print dialog takes the next page at once; it shows as "PDF".
TEST_F(PrintJobTest, AFileChosenInThePrintDialogTakesTheNextPage)
{
    window = std::make_unique<PrintWindow>();
    const std::string chosen = folder.filePath("chosen.pdf").toStdString();
    answerDialogs(chosen);
    openWindow([&] {
        window->printerPictureClicked();
        EXPECT_EQ(window->printerName->text(), "PDF");
        EXPECT_EQ(window->pageWidth->text().toInt(), window->printer.pageWidth());
        window->printButton->click();
    });
    ASSERT_EQ(asked.size(), 1u) << "the print dialog only";
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Print);
    EXPECT_EQ(window->message(), "puzzle(s) written to chosen.pdf");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(chosen)));
}

TEST_F(PrintJobTest, CreditLineNamesTheMaker)
{
    const std::string maker = MakerPage;
    EXPECT_EQ(creditLine(), "Korvane Software---" + maker);
}

} // namespace
