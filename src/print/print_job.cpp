/*
 * Draws print pages on a canvas and turns a run of them into PDF bytes or an output file. The path
 * goes from writePdfPages through pdfOfPages to drawPrintedPage, and one factor, taken from the
 * document's page size, serves all its pages.
 */
#include "print/print_job.h"

#include "platform/canvas.h"
#include "print/puzzle_drawing.h"
#include "base/web_addresses.h"

namespace {

constexpr Colour CreditColour = Colours::Grey;
constexpr int CreditHeight = 16; // page units

} // namespace

std::string creditLine() { return std::string("Korvane Software---") + MakerPage; }

void drawPrintedPage(Canvas& canvas, const PrintPage& page, float f, bool withOptions)
{
    for (int k = 1; k <= page.entryCount; ++k)
        drawPuzzle(canvas, page, std::uint8_t(k), f, withOptions);

    // At f = 0.5 the 16 units become 8 pixels, and the text starts that far above the canvas's
    // bottom edge.
    const int h = roundHalfEven(double(CreditHeight) * double(f));
    // Face and style as the puzzles leave them, also when there are none.
    canvas.font = {"arial", h, 0, CreditColour};
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(0, canvas.height() - h, creditLine());
}

std::optional<QByteArray> pdfOfPages(std::span<const PrintPage> pages, PaperSize paper,
                                     bool withOptions)
{
    PdfDocument document(paper);
    if (!document.beginDocument())
        return std::nullopt;
    const float f = printFactor(document.pageWidth(), document.pageHeight(), false);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page is drawn without asking for a new one, so three pages call newPage twice.
        if (i > 0)
            document.newPage();
        drawPrintedPage(document.canvas(), pages[i], f, withOptions);
    }
    if (!document.endDocument())
        return std::nullopt;
    return document.bytes();
}

WriteResult writePdfPages(const std::string& path, std::span<const PrintPage> pages,
                          PaperSize paper, bool withOptions)
{
    const std::optional<QByteArray> pdf = pdfOfPages(pages, paper, withOptions);
    // A failed document returns before writeOutput is called, so nothing is written to the path.
    if (!pdf)
        return {false, "the PDF document could not be made"};
    return writeOutput(path, {pdf->constData(), std::size_t(pdf->size())});
}
