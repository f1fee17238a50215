#include "platform/printer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

namespace {

// Prints into a PDF file in a temporary folder, whatever printers the machine has.
class PdfPrinter : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    std::string pdf;
    Printer printer;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("page.pdf").toStdString();
        printer.SetPdfPath(pdf);
        printer.SetPaper(psA4);
    }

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

TEST_F(PdfPrinter, PdfComesLastAmongThePrinters)
{
    ASSERT_FALSE(printer.Printers().empty());
    EXPECT_EQ(printer.Printers().back(), PdfPrinterName);
    EXPECT_EQ(printer.PrinterIndex(), int(printer.Printers().size()) - 1);
    EXPECT_TRUE(printer.PrintsToPdf());
    EXPECT_EQ(printer.PdfPath(), pdf);
}

TEST_F(PdfPrinter, A4AndLetterAt600DotsInsideTheMargins)
{
    EXPECT_EQ(printer.Orientation(), poPortrait);
    EXPECT_EQ(printer.PageWidth(), 4792);
    EXPECT_EQ(printer.PageHeight(), 6851);
    printer.SetOrientation(poLandscape);
    EXPECT_EQ(printer.Orientation(), poLandscape);
    EXPECT_EQ(printer.PageWidth(), 6851);
    EXPECT_EQ(printer.PageHeight(), 4792);
    printer.SetPaper(psLetter);
    EXPECT_EQ(printer.Orientation(), poLandscape) << "the paper keeps its orientation";
    EXPECT_EQ(printer.PageWidth(), 6434);
    EXPECT_EQ(printer.PageHeight(), 4934);
}

TEST(PdfPaper, FollowsTheLocale)
{
    const struct
    {
        QLocale locale;
        TPaperSize paper;
    } cases[] = {
            {QLocale(QLocale::English, QLocale::UnitedStates), psLetter},
            {QLocale(QLocale::English, QLocale::UnitedKingdom), psA4},
            {QLocale(QLocale::German, QLocale::Germany), psA4},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(LocalePaper(), c.paper) << c.locale.name().toStdString();
        Printer printer;
        printer.SetPrinterIndex(int(printer.Printers().size()) - 1);
        EXPECT_EQ(printer.PageWidth(), c.paper == psA4 ? 4792 : 4934);
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(PdfPrinter, AChosenFileTakesOneDocumentOnly)
{
    ASSERT_TRUE(printer.PdfFileChosen());
    ASSERT_TRUE(printer.BeginDoc());
    printer.EndDoc();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_FALSE(printer.PdfFileChosen());
    EXPECT_EQ(printer.PdfPath(), pdf) << "kept to start the next choice at";
    EXPECT_FALSE(printer.BeginDoc()) << "no file chosen for this one";
    EXPECT_FALSE(printer.Printing());

    printer.SetPdfPath(folder.filePath("missing/page.pdf").toStdString());
    EXPECT_FALSE(printer.BeginDoc()) << "a folder that is not there";
    EXPECT_FALSE(printer.Printing());
}

TEST_F(PdfPrinter, PageDrawnThroughTheCanvasComesOutAsPixels)
{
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
