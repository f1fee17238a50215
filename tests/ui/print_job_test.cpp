// The print job through the window's "print" button, on a machine without a printer: the page
// goes to a PDF file, which pdftoppm turns back into pixels at 150 dpi.

#include "print_window_fixture.h"

#include "ui/print_job.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// A4 at 600 dpi inside the default margins of 83 dots: a short side of 4792 printer pixels,
// so f = 4792 / 900 = 5.3244 and pens of 6 pixels. SmallPuzzle (285 board pixels) at the page
// centre measures Round(285 f) = 1517 printer pixels; its left (portrait) or top (landscape)
// edge lies at Round(450 f - 285 f / 2) = 1637, the other one at Round(675 f - 285 f / 2) =
// 2835. Cell A1's square starts 80 pixels further in and is 240 wide. The credit line is
// Round(16 f) = 85 pixels high.
constexpr int Near = 1637;
constexpr int Far = 2835;
constexpr int Side = 1517;
constexpr int CellIn = 80;
constexpr int CellSide = 240;
constexpr int CreditHeight = 85;
constexpr int Margin = 83;

class PrintJobTest : public PrintWindowTest
{
protected:
    QTemporaryDir folder;
    std::string pdf;

    void SetUp() override
    {
        PrintWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("page.pdf").toStdString();
        setenv("KELVARO_PRINT_PDF", pdf.c_str(), 1);
        if (!window->printer.PrintsToPdf())
            GTEST_SKIP() << "a real printer is installed";
    }
    void TearDown() override
    {
        unsetenv("KELVARO_PRINT_PDF");
        PrintWindowTest::TearDown();
    }

    // The printed page at 150 dpi: printer pixel p lands on page pixel (p + 83) / 4.
    QImage Rendered(const char* name)
    {
        const QString base = folder.filePath("page");
        const int status = QProcess::execute(
                "pdftoppm",
                {"-r", "150", "-png", "-singlefile", QString::fromStdString(pdf), base});
        EXPECT_EQ(status, 0);
        QImage page(base + ".png");
        Keep(page, name);
        return page;
    }

    static int Px(int printerPixel) { return (printerPixel + Margin) / 4; }

    // Whether a printed line (6 printer pixels, a pixel and a half here) crosses the page pixel
    // at printer pixel (x, y) or its neighbour.
    static bool DarkAt(const QImage& page, int x, int y)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Darkness(FromQColor(page.pixelColor(Px(x) + dx, Px(y) + dy))) > 300)
                    return true;
        return false;
    }

    void Print() { window->printbtn->click(); }
};

bool IsGreyInk(TColor c)
{
    const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
    return c != clWhite && std::abs(r - g) < 8 && std::abs(g - b) < 8 && r >= 0x70;
}

TEST_F(PrintJobTest, PortraitPageShowsThePuzzleWhereThePageUnitsPutIt)
{
    Open([&] { Print(); });
    EXPECT_EQ(window->Message(), "puzzle(s) send to printer");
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

TEST_F(PrintJobTest, LandscapePageMapsTheShortSideToo)
{
    Open([&] {
        ClickPageButton(1);
        Print();
    });
    const QImage page = Rendered("printed-landscape");
    ASSERT_EQ(page.height(), 1240);
    EXPECT_NEAR(page.width(), 1754, 1);
    const int mid = Near + Side / 2;
    EXPECT_TRUE(DarkAt(page, Far, mid)) << "left edge";
    EXPECT_TRUE(DarkAt(page, Far + Side, mid)) << "right edge";
    EXPECT_TRUE(DarkAt(page, Far + Side / 2, Near)) << "top edge";
    EXPECT_TRUE(DarkAt(page, Far + Side / 2, Near + Side)) << "bottom edge";
    const int creditTop = Px(4792 - CreditHeight);
    EXPECT_GT(CountPixels(page, {0, creditTop, 700, Px(4792) + 1}, IsGreyInk), 200);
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
    const TRect b1 = {Px(Near + CellIn + 375) + 3, Px(Far + CellIn) + 3,
                      Px(Near + CellIn + 375 + CellSide) - 2, Px(Far + CellIn + CellSide) - 2};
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

TEST_F(PrintJobTest, ADocumentThatCannotStartIsReportedAndNotCalledSent)
{
    const std::string unwritable = folder.filePath("missing/page.pdf").toStdString();
    setenv("KELVARO_PRINT_PDF", unwritable.c_str(), 1);
    Open([&] { Print(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not start"), std::string::npos) << errors[0];
    EXPECT_EQ(window->Message(), "nothing printed");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(unwritable)));
    EXPECT_FALSE(window->printer.Printing());

    setenv("KELVARO_PRINT_PDF", pdf.c_str(), 1);
    Open([&] { Print(); });
    EXPECT_EQ(window->Message(), "puzzle(s) send to printer") << "the next job works";
}

TEST_F(PrintJobTest, CreditLineNamesTheMaker)
{
    const std::string maker = makerpage;
    EXPECT_EQ(CreditLine(), "Korvane Software---" + maker);
}

} // namespace
