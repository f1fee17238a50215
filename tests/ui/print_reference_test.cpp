// The print preview and the printed page drawn by the batched canvas and by the reference
// drawing, pixel for pixel: six 9 x 9 puzzles with options on the preview, one of them
// selected and dragged, and the page at printer factors, on an image and through the PDF.

#include "print_window_fixture.h"
#include "pixels.h"

#include "platform/canvas.h"
#include "ui/pdf_export.h"
#include "print/print_job.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct Pictures
{
    QImage page;    // pagePicture
    QImage overlay; // overlayPicture
    QImage preview; // what the paint box shows
    QImage printed[2];
};

// Printer pixels per page unit: about 300 dpi and 600 dpi A4, pens of 3 and 6 pixels.
constexpr float PrinterFactors[2] = {2400.0f / 900, 4800.0f / 900};

class PrintReferenceTest : public PrintWindowTest
{
protected:
    void TearDown() override
    {
        Canvas::setReferenceDrawing(false);
        PrintWindowTest::TearDown();
    }

    // A fresh page and window filled and dragged on, with one way of drawing.
    Pictures arranged(bool reference)
    {
        Canvas::setReferenceDrawing(reference);
        window = std::make_unique<PrintWindow>();
        openWindow([&] { window->clearAllButton->click(); }); // makes the bitmaps
        int k = 0;
        for (const TextPuzzle& puzzle : loadPuzzles("usp.txt")) {
            if (puzzle.size != 9)
                continue;
            enterPuzzle(g, puzzle);
            addPuzzleToPage(window->page, g.puzzle);
            ++k;
            window->page.entries[k].x = std::int16_t(250 + 400 * ((k - 1) % 2));
            window->page.entries[k].y = std::int16_t(250 + 420 * ((k - 1) / 2));
            if (k == MaxPagePuzzles)
                break;
        }
        window->optionsCheck->click();
        // Entry 3 sits at preview (125, 335): press it, drag it in small steps, keep holding.
        press(125, 335);
        for (int step = 1; step <= 6; ++step)
            moveTo(125 + 3 * step, 335 + 2 * step);
        Pictures pictures {window->pagePicture->image().copy(),
                           window->overlayPicture->image().copy(),
                           preview().copy(),
                           {}};
        for (int i = 0; i < 2; ++i) {
            Bitmap printed(PixelFormat::Rgb32, 2400, 2400); // the top left of the page
            drawPrintedPage(printed.canvas(), window->page, PrinterFactors[i], true);
            pictures.printed[i] = printed.image().copy();
        }
        Canvas::setReferenceDrawing(false);
        return pictures;
    }
};

TEST_F(PrintReferenceTest, PreviewAndPrintedPageAreTheSamePixelForPixel)
{
    const Pictures reference = arranged(true);
    ASSERT_EQ(window->page.entryCount, 6);
    ASSERT_EQ(window->page.selectedEntry, 3);
    const Pictures drawn = arranged(false);
    EXPECT_EQ(difference(drawn.page, reference.page), "");
    EXPECT_EQ(difference(drawn.overlay, reference.overlay), "");
    EXPECT_EQ(difference(drawn.preview, reference.preview), "");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(difference(drawn.printed[i], reference.printed[i]), "")
                << "factor " << PrinterFactors[i];
}

TEST_F(PrintReferenceTest, PrintedPdfIsTheSamePixelForPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The page through the print button and back to pixels at 150 dpi.
    const auto printed = [&](bool reference) {
        const QString pdf = folder.filePath(reference ? "reference.pdf" : "drawn.pdf");
        arranged(false);
        window->printer.setPdfPath(pdf.toStdString());
        window->updatePrinterInfo();
        Canvas::setReferenceDrawing(reference);
        window->printButton->click();
        Canvas::setReferenceDrawing(false);
        EXPECT_EQ(window->message(), "puzzle(s) written to " + pdfFileName(pdf.toStdString()));
        const QString png = folder.filePath(reference ? "reference" : "drawn");
        EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, png}), 0);
        return QImage(png + ".png");
    };
    const QImage reference = printed(true);
    ASSERT_FALSE(reference.isNull());
    EXPECT_EQ(difference(printed(false), reference), "");
}

} // namespace
