#include "ui/print_job.h"

#include "platform/canvas.h"
#include "ui/puzzle_drawing.h"
#include "ui/settings.h"

namespace {

constexpr TColor CreditColour = clGray;
constexpr int CreditHeight = 16; // page units

} // namespace

std::string CreditLine() { return std::string("Korvane Software---") + makerpage; }

void DrawPrintedPage(Canvas& canvas, const TPrintPage& page, float f, bool withOptions)
{
    for (int k = 1; k <= page.entrycount; ++k)
        DrawPuzzle(canvas, page, std::uint8_t(k), f, withOptions);

    const int h = RoundHalfEven(double(CreditHeight) * double(f));
    // Face and style as the puzzles leave them, also when there are none.
    canvas.Font = {"arial", h, 0, CreditColour};
    canvas.Brush.Style = bsClear;
    canvas.TextOut(0, canvas.Height() - h, CreditLine());
}

bool WritePdfPages(const std::string& path, std::span<const TPrintPage> pages, TPaperSize paper,
                   bool withOptions)
{
    PdfDocument document(path, paper);
    if (!document.BeginDoc())
        return false;
    const float f = PrintFactor(document.PageWidth(), document.PageHeight(), false);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            document.NewPage();
        DrawPrintedPage(document.canvas(), pages[i], f, withOptions);
    }
    document.EndDoc();
    return true;
}
