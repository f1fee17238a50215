/*
 * Draws print pages on a canvas, the puzzles first and the credit line after them, and writes a
 * series of such pages to a PDF document.
 */
#include "ui/print_job.h"

#include "platform/canvas.h"
#include "ui/puzzle_drawing.h"
#include "ui/settings.h"

namespace {

constexpr Colour CreditColour = Colours::Grey;
constexpr int CreditHeight = 16; // page units

} // namespace

std::string creditLine() { return std::string("Korvane Software---") + MakerPage; }

void drawPrintedPage(Canvas& canvas, const PrintPage& page, float f, bool withOptions)
{
    for (int k = 1; k <= page.entryCount; ++k)
        drawPuzzle(canvas, page, std::uint8_t(k), f, withOptions);

    // At f = 2.5 the 16 page units become 40 pixels, and the text starts 40 pixels above the
    // canvas's bottom edge.
    const int h = roundHalfEven(double(CreditHeight) * double(f));
    // Face and style as the puzzles leave them, also when there are none.
    canvas.font = {"arial", h, 0, CreditColour};
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(0, canvas.height() - h, creditLine());
}

bool writePdfPages(const std::string& path, std::span<const PrintPage> pages, PaperSize paper,
                   bool withOptions)
{
    PdfDocument document(path, paper);
    if (!document.beginDocument())
        return false;
    // Taken once from the page size, so all pages share one scale.
    const float f = printFactor(document.pageWidth(), document.pageHeight(), false);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page comes with the begun document; asking for another at i = 0 would leave it
        // blank.
        if (i > 0)
            document.newPage();
        drawPrintedPage(document.canvas(), pages[i], f, withOptions);
    }
    document.endDocument();
    return true;
}
