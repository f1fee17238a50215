#include "platform/printer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>

namespace {

// The file as the document gives it, written plainly: the safe writing is io's.
WriteResult writeWhole(const std::string& path, std::string_view bytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return {false, std::strerror(errno)};
    file.write(bytes.data(), qint64(bytes.size()));
    return {true, ""};
}

// Prints into a PDF file in a temporary folder, whatever printers the machine has.
class PdfPrinter : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    std::string pdf;
    Printer printer {writeWhole};

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("page.pdf").toStdString();
        printer.setPdfPath(pdf);
        printer.setPaper(PaperSize::A4);
    }

    // The page as pixels at 150 dpi (one pixel for four printer pixels).
    QImage rendered()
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
    ASSERT_FALSE(printer.printers().empty());
    EXPECT_EQ(printer.printers().back(), PdfPrinterName);
    EXPECT_EQ(printer.printerIndex(), int(printer.printers().size()) - 1);
    EXPECT_TRUE(printer.printsToPdf());
    EXPECT_EQ(printer.pdfPath(), pdf);
}

TEST_F(PdfPrinter, A4AndLetterAt600DotsInsideTheMargins)
{
    EXPECT_EQ(printer.orientation(), PageOrientation::Portrait);
    EXPECT_EQ(printer.pageWidth(), 4792);
    EXPECT_EQ(printer.pageHeight(), 6851);
    printer.setOrientation(PageOrientation::Landscape);
    EXPECT_EQ(printer.orientation(), PageOrientation::Landscape);
    EXPECT_EQ(printer.pageWidth(), 6851);
    EXPECT_EQ(printer.pageHeight(), 4792);
    printer.setPaper(PaperSize::Letter);
    EXPECT_EQ(printer.orientation(), PageOrientation::Landscape)
            << "the paper keeps its orientation";
    EXPECT_EQ(printer.pageWidth(), 6434);
    EXPECT_EQ(printer.pageHeight(), 4934);
}

TEST(PdfPaper, FollowsTheLocale)
{
    const struct
    {
        QLocale locale;
        PaperSize paper;
    } cases[] = {
            {QLocale(QLocale::English, QLocale::UnitedStates), PaperSize::Letter},
            {QLocale(QLocale::English, QLocale::UnitedKingdom), PaperSize::A4},
            {QLocale(QLocale::German, QLocale::Germany), PaperSize::A4},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(localePaper(), c.paper) << c.locale.name().toStdString();
        Printer printer {writeWhole};
        printer.setPrinterIndex(int(printer.printers().size()) - 1);
        EXPECT_EQ(printer.pageWidth(), c.paper == PaperSize::A4 ? 4792 : 4934);
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(PdfPrinter, AChosenFileTakesOneDocumentOnly)
{
    ASSERT_TRUE(printer.pdfFileChosen());
    ASSERT_TRUE(printer.beginDocument());
    EXPECT_TRUE(printer.endDocument());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_FALSE(printer.pdfFileChosen());
    EXPECT_EQ(printer.pdfPath(), pdf) << "kept to start the next choice at";
    EXPECT_FALSE(printer.beginDocument()) << "no file chosen for this one";
    EXPECT_FALSE(printer.printing());

    // The document is made aside: a folder that is not there fails it at the end, with the
    // system's reason and no file.
    printer.setPdfPath(folder.filePath("missing/page.pdf").toStdString());
    ASSERT_TRUE(printer.pdfFileChosen());
    ASSERT_TRUE(printer.beginDocument());
    const WriteResult result = printer.endDocument();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "No such file or directory");
    EXPECT_FALSE(printer.printing());
    EXPECT_FALSE(QFile::exists(folder.filePath("missing/page.pdf")));
}

TEST_F(PdfPrinter, PageDrawnThroughTheCanvasComesOutAsPixels)
{
    ASSERT_TRUE(printer.beginDocument());
    EXPECT_TRUE(printer.printing());
    Canvas& canvas = printer.canvas();
    EXPECT_EQ(canvas.width(), printer.pageWidth());
    canvas.brush = {Colours::Blue, BrushStyle::Solid};
    canvas.fillRect({800, 800, 1600, 1600});
    canvas.pen = {Colours::Black, 6};
    canvas.brush.style = BrushStyle::Clear;
    canvas.ellipse(2400, 800, 3200, 1600);
    canvas.moveTo(800, 2400);
    canvas.lineTo(3200, 2400);
    canvas.font = {"arial", 400, 0, Colours::Red};
    canvas.textOut(800, 3200, "8");
    printer.endDocument();
    EXPECT_FALSE(printer.printing());

    const QImage page = rendered();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.width(), 1240); // A4 at 150 dpi
    EXPECT_NEAR(page.height(), 1754, 1);
    // Printer pixel p lands on page pixel (p + margin) / 4; the default margins are 83 dots.
    auto at = [&](int x, int y) { return fromQColor(page.pixelColor((x + 83) / 4, (y + 83) / 4)); };
    EXPECT_EQ(at(1200, 1200), Colours::Blue);
    EXPECT_EQ(at(700, 1200), Colours::White);
    EXPECT_EQ(at(2800, 1200), Colours::White) << "a clear brush leaves the ellipse open";
    // The 6-pixel pen is a pixel and a half here: dark, if not black everywhere.
    auto dark = [&](int x, int y) { return (at(x, y) & 0xFF) < 0x40; };
    EXPECT_TRUE(dark(2403, 1200) || dark(2407, 1200));
    EXPECT_TRUE(dark(2000, 2401) || dark(2000, 2405));
    // A 400-pixel cell: the "8" is red ink between the top and the bottom of the cell.
    int redRows = 0;
    for (int y = 3200; y < 3600; y += 4)
        for (int x = 800; x < 1100; x += 4)
            if (at(x, y) == Colours::Red) {
                ++redRows;
                break;
            }
    EXPECT_GT(redRows, 50);
}

} // namespace
