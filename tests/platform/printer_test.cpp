#include "platform/printer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Prints into a PDF file in a temporary folder; the machine has no printer.
class PdfPrinter : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    std::string pdf;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("page.pdf").toStdString();
        setenv("KELVARO_PRINT_PDF", pdf.c_str(), 1);
    }
    void TearDown() override { unsetenv("KELVARO_PRINT_PDF"); }

    // The page as pixels at 150 dpi (one pixel for four printer pixels).
    QImage Rendered()
    {
        const QString base = folder.filePath("page");
        const int status = QProcess::execute(
                "pdftoppm",
                {"-r", "150", "-png", "-singlefile", QString::fromStdString(pdf), base});
        EXPECT_EQ(status, 0);
        return QImage(base + ".png");
    }
};

TEST_F(PdfPrinter, A4At600DotsInsideTheMargins)
{
    Printer printer;
    if (!printer.PrintsToPdf())
        GTEST_SKIP() << "a real printer is installed";
    ASSERT_EQ(printer.Printers().size(), 1u);
    EXPECT_EQ(printer.PdfPath(), pdf);
    EXPECT_EQ(printer.Orientation(), poPortrait);
    EXPECT_EQ(printer.PageWidth(), 4792);
    EXPECT_EQ(printer.PageHeight(), 6851);
    printer.SetOrientation(poLandscape);
    EXPECT_EQ(printer.Orientation(), poLandscape);
    EXPECT_EQ(printer.PageWidth(), 6851);
    EXPECT_EQ(printer.PageHeight(), 4792);
}

TEST_F(PdfPrinter, PageDrawnThroughTheCanvasComesOutAsPixels)
{
    Printer printer;
    if (!printer.PrintsToPdf())
        GTEST_SKIP() << "a real printer is installed";
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_TRUE(printer.Printing());
    Canvas& canvas = printer.canvas();
    EXPECT_EQ(canvas.Width(), printer.PageWidth());
    canvas.Brush = {clBlue, bsSolid};
    canvas.FillRect({800, 800, 1600, 1600});
    canvas.Pen = {clBlack, 6};
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(2400, 800, 3200, 1600);
    canvas.MoveTo(800, 2400);
    canvas.LineTo(3200, 2400);
    canvas.Font = {"arial", 400, 0, clRed};
    canvas.TextOut(800, 3200, "8");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    const QImage page = Rendered();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.width(), 1240); // A4 at 150 dpi
    EXPECT_NEAR(page.height(), 1754, 1);
    // Printer pixel p lands on page pixel (p + margin) / 4; the default margins are 83 dots.
    auto at = [&](int x, int y) { return FromQColor(page.pixelColor((x + 83) / 4, (y + 83) / 4)); };
    EXPECT_EQ(at(1200, 1200), clBlue);
    EXPECT_EQ(at(700, 1200), clWhite);
    EXPECT_EQ(at(2800, 1200), clWhite) << "a clear brush leaves the ellipse open";
    // The 6-pixel pen is a pixel and a half here: dark, if not black everywhere.
    auto dark = [&](int x, int y) { return (at(x, y) & 0xFF) < 0x40; };
    EXPECT_TRUE(dark(2403, 1200) || dark(2407, 1200));
    EXPECT_TRUE(dark(2000, 2401) || dark(2000, 2405));
    // A 400-pixel cell: the "8" is red ink between the top and the bottom of the cell.
    int redRows = 0;
    for (int y = 3200; y < 3600; y += 4)
        for (int x = 800; x < 1100; x += 4)
            if (at(x, y) == clRed) {
                ++redRows;
                break;
            }
    EXPECT_GT(redRows, 50);
}

} // namespace
