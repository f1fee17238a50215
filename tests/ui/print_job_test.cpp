// The print job through the window's "print" button, into a PDF file, which pdftoppm turns back
// into pixels at 150 dpi; and the ways to that file: the print dialog, the save dialog.

#include "print_window_fixture.h"

#include "ui/pdf_export.h"
#include "ui/print_job.h"
#include "ui/settings.h"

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

bool IsGreyInk(TColor c)
{
    const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
    return c != clWhite && std::abs(r - g) < 8 && std::abs(g - b) < 8 && r >= 0x70;
}

// Black and blue ink: the puzzles, not the grey credit line.
bool IsPuzzleInk(TColor c) { return Darkness(c) > 450; }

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
        window->printer.SetPdfPath(pdf); // whatever printers the machine has
        window->printer.SetPaper(psA4);
    }

    // Every dialog answered with `answer`, each request kept.
    void AnswerDialogs(std::optional<std::string> answer)
    {
        SetDialogTestAnswer([this, answer](const FileDialogRequest& request) {
            asked.push_back(request);
            return answer;
        });
    }

    // The printed page at 150 dpi: printer pixel p lands on page pixel (p + 83) / 4.
    QImage Rendered(const char* name, const std::string& file = {})
    {
        const QString base = folder.filePath("page");
        const int status =
                QProcess::execute("pdftoppm",
                                  {"-r", "150", "-png", "-singlefile",
                                   QString::fromStdString(file.empty() ? pdf : file), base});
        EXPECT_EQ(status, 0);
        QImage page(base + ".png");
        Keep(page, name);
        return page;
    }

    static int Px(int printerPixel) { return (printerPixel + Margin) / 4; }

    // Whether a printed line (5 printer pixels, a pixel and a quarter here) crosses the page
    // pixel at printer pixel (x, y) or its neighbour.
    static bool DarkAt(const QImage& page, int x, int y)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Darkness(FromQColor(page.pixelColor(Px(x) + dx, Px(y) + dy))) > 300)
                    return true;
        return false;
    }

    // Into the file chosen in SetUp, as if the print dialog had just chosen it.
    void Print()
    {
        window->printer.SetPdfPath(pdf);
        window->printbtn->click();
    }
};

TEST_F(PrintJobTest, PortraitPageShowsThePuzzleWhereThePageUnitsPutIt)
{
    Open([&] { Print(); });
    EXPECT_EQ(window->Message(), "puzzle(s) written to page.pdf");
    EXPECT_TRUE(errors.empty());
    const QImage page = Rendered("printed-portrait");
    ASSERT_EQ(page.width(), 1240); // A4 at 150 dpi, give or take a rounded pixel
    EXPECT_NEAR(page.height(), 1754, 1);

    const int mid = Far + Side / 2;
    EXPECT_TRUE(DarkAt(page, Near, mid)) << "left edge";
    EXPECT_TRUE(DarkAt(page, Near + Side, mid)) << "right edge";
    EXPECT_TRUE(DarkAt(page, Near + Side / 2, Far)) << "top edge";
    EXPECT_TRUE(DarkAt(page, Near + Side / 2, Far + Side)) << "bottom edge";
    EXPECT_TRUE(DarkAt(page, Near + CellIn, Far + CellIn + CellSide / 2)) << "A1's left side";
    EXPECT_TRUE(DarkAt(page, Near + CellIn + CellSide, Far + CellIn + CellSide / 2));
    EXPECT_FALSE(DarkAt(page, Near - 40, mid)) << "nothing outside";
    EXPECT_FALSE(DarkAt(page, Near + CellIn / 2, mid)) << "between the outline and the cells";

    // A1's given 1 in blue, in its square.
    const TRect a1 = {Px(Near + CellIn) + 3, Px(Far + CellIn) + 3, Px(Near + CellIn + CellSide) - 2,
                      Px(Far + CellIn + CellSide) - 2};
    EXPECT_GT(CountPixels(page, a1, [](TColor c) { return c == clBlue; }), 20);
    EXPECT_EQ(CountPixels(page, a1, [](TColor c) { return c == clBlack; }), 0);

    // The credit line: grey, at the bottom left of the printable area, and nothing between it
    // and the puzzle.
    const int creditTop = Px(6851 - CreditHeight);
    const TRect credit = {Px(0), creditTop, 700, Px(6851) + 1};
    EXPECT_GT(CountPixels(page, credit, IsGreyInk), 200);
    EXPECT_EQ(CountPixels(
                      page, credit,
                      [](TColor c) { return c != clWhite && !IsGreyInk(c) && Darkness(c) > 100; }),
              0);
    const TRect ink = BoxOf(page, credit, [](TColor c) { return c != clWhite; });
    EXPECT_NEAR(ink.left, Px(0), 3) << "the text starts at the printable area's left edge";
    EXPECT_GE(ink.top, creditTop);
    EXPECT_EQ(CountPixels(page, {0, Px(Far + Side) + 5, page.width(), creditTop},
                          [](TColor c) { return c != clWhite; }),
              0);
}

TEST_F(PrintJobTest, LandscapePageFitsTheLongSide)
{
    Open([&] {
        ClickPageButton(1);
        Print();
    });
    const QImage page = Rendered("printed-landscape");
    ASSERT_EQ(page.height(), 1240);
    EXPECT_NEAR(page.width(), 1754, 1);
    const int mid = LandTop + LandSide / 2;
    EXPECT_TRUE(DarkAt(page, LandLeft, mid)) << "left edge";
    EXPECT_TRUE(DarkAt(page, LandLeft + LandSide, mid)) << "right edge";
    EXPECT_TRUE(DarkAt(page, LandLeft + LandSide / 2, LandTop)) << "top edge";
    EXPECT_TRUE(DarkAt(page, LandLeft + LandSide / 2, LandTop + LandSide)) << "bottom edge";
    const int creditTop = Px(4792 - LandCreditHeight);
    EXPECT_GT(CountPixels(page, {0, creditTop, 700, Px(4792) + 1}, IsGreyInk), 200);
}

// The preview stops a dragged puzzle at the sheet's bottom edge. On paper of either shape it is
// whole there, with the credit line below it and the page's edge below that.
TEST_F(PrintJobTest, APuzzleDraggedToTheSheetsBottomIsWholeAboveTheCreditLine)
{
    for (const TPaperSize paper : {psA4, psLetter}) {
        SCOPED_TRACE(paper == psA4 ? "A4" : "Letter");
        window = std::make_unique<PrintWindow>();
        window->printer.SetPaper(paper);
        TRect shown;
        Open([&] {
            // Down in pixel steps while the preview still shows it whole.
            Press(225, 337);
            for (int y = 338; PuzzleRect(window->page, 1).bottom < SheetHeight(window->page) - 1;
                 ++y)
                MoveTo(225, y);
            Release(225, 337);
            shown = PuzzleRect(window->page, 1);
            Print();
        });
        ASSERT_LE(shown.bottom, SheetHeight(window->page)) << "whole on the preview";

        const QImage page = Rendered(paper == psA4 ? "dragged-a4" : "dragged-letter");
        const TRect puzzle = BoxOf(page, {0, 0, page.width(), page.height()}, IsPuzzleInk);
        EXPECT_NEAR(puzzle.Height(), puzzle.Width(), 1) << "a whole square, nothing cut";
        // Below the puzzle's last line a white row, and under that the credit line.
        int gap = puzzle.bottom;
        while (gap < page.height()
               && CountPixels(page, {0, gap, page.width(), gap + 1}, [](TColor c) {
                      return c != clWhite;
                  }) > 0)
            ++gap;
        const TRect below = {0, gap, page.width(), page.height()};
        const TRect credit = BoxOf(page, below, [](TColor c) { return c != clWhite; });
        EXPECT_GT(CountPixels(page, credit, IsGreyInk), 200) << "the credit line is under it";
        EXPECT_EQ(CountPixels(page, below, IsPuzzleInk), 0) << "and only the credit line";
        EXPECT_LT(credit.top, puzzle.bottom + 25) << "the puzzle sits at the bottom of the sheet";
        EXPECT_LT(credit.bottom, page.height() - 3) << "the credit line is not cut either";
    }
}

TEST_F(PrintJobTest, APageWithoutPuzzlesCarriesOnlyTheCreditLine)
{
    Open([&] {
        window->clearBtn->click();
        Print();
    });
    const QImage page = Rendered("printed-empty");
    const int creditTop = Px(6851 - CreditHeight);
    EXPECT_EQ(CountPixels(page, {0, 0, page.width(), creditTop},
                          [](TColor c) { return c != clWhite; }),
              0);
    EXPECT_GT(CountPixels(page, {0, creditTop, page.width(), page.height()}, IsGreyInk), 200);
}

TEST_F(PrintJobTest, OptionsArePrintedOnlyWhenTicked)
{
    const TRect b1 = {Px(Near + CellIn + CellStep) + 3, Px(Far + CellIn) + 3,
                      Px(Near + CellIn + CellStep + CellSide) - 2, Px(Far + CellIn + CellSide) - 2};
    Open([&] { Print(); });
    EXPECT_EQ(
            CountPixels(Rendered("printed-no-options"), b1, [](TColor c) { return c != clWhite; }),
            0);
    Open([&] {
        window->optionscheck->click();
        Print();
    });
    EXPECT_GT(CountPixels(Rendered("printed-options"), b1, IsGreyInk), 50);
}

TEST_F(PrintJobTest, AfterPrintingNothingIsSelected)
{
    Open([&] {
        Print();
        EXPECT_EQ(window->page.selectedentry, 0);
        window->deleteBtn->click();
        EXPECT_EQ(window->page.entrycount, 1) << "delete waits for a puzzle to be pressed";
    });
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenIsReportedAndNotCalledWritten)
{
    const std::string unwritable = folder.filePath("missing/page.pdf").toStdString();
    Open([&] {
        window->printer.SetPdfPath(unwritable);
        window->printbtn->click();
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(unwritable + "\" cannot be written"), std::string::npos) << errors[0];
    EXPECT_EQ(window->Message(), "nothing printed");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(unwritable)));
    EXPECT_FALSE(window->printer.Printing());

    Open([&] { Print(); });
    EXPECT_EQ(window->Message(), "puzzle(s) written to page.pdf") << "the next job works";
}

// With the PDF file as the printer and no file chosen for this page, "print" asks where to save
// it: at first puzzles.pdf in the home folder, then the file last written.
TEST_F(PrintJobTest, WithoutAChosenFilePrintAsksWhereToSave)
{
    window = std::make_unique<PrintWindow>();
    window->printer.SetPrinterIndex(int(window->printer.Printers().size()) - 1);
    window->printer.SetPaper(psA4);
    const std::string mine = folder.filePath("mine").toStdString();
    AnswerDialogs(mine);
    Open([&] {
        EXPECT_EQ(window->StaticText1->text(), "PDF") << "not a path";
        window->printbtn->click();
        EXPECT_EQ(window->Message(), "puzzle(s) written to mine.pdf");
        window->printbtn->click();
    });
    ASSERT_EQ(asked.size(), 2u) << "every page asks";
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].fileName, QDir::home().filePath("puzzles.pdf").toStdString());
    EXPECT_EQ(asked[0].defaultExt, "pdf");
    EXPECT_EQ(asked[1].fileName, mine + ".pdf");
    EXPECT_FALSE(Rendered("asked", mine + ".pdf").isNull());

    const QByteArray before = [&] {
        QFile file(QString::fromStdString(mine + ".pdf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    AnswerDialogs(std::nullopt);
    Open([&] {
        window->clearBtn->click();
        window->printbtn->click();
    });
    EXPECT_EQ(window->Message(), "nothing printed");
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
    AnswerDialogs(chosen);
    Open([&] {
        window->Image1Click();
        EXPECT_EQ(window->StaticText1->text(), "PDF");
        EXPECT_EQ(window->StaticText2->text().toInt(), window->printer.PageWidth());
        window->printbtn->click();
    });
    ASSERT_EQ(asked.size(), 1u) << "the print dialog only";
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Print);
    EXPECT_EQ(window->Message(), "puzzle(s) written to chosen.pdf");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(chosen)));
}

TEST_F(PrintJobTest, CreditLineNamesTheMaker)
{
    const std::string maker = makerpage;
    EXPECT_EQ(CreditLine(), "Korvane Software---" + maker);
}

} // namespace
