#include "ui/print_job.h"

#include "platform/canvas.h"
#include "ui/puzzle_drawing.h"
#include "ui/settings.h"

namespace {

constexpr TColor CreditColour = clGray;
constexpr int CreditHeight = 16; // page units

} // namespace

std::string CreditLine() { return std::string("Korvane Software---") + makerpage; }

float PrintFactor(int shortSide) { return float(double(shortSide) / PageShortSide); }

void DrawPrintedPage(Canvas& canvas, const TPrintPage& page, int shortSide, bool withOptions)
{
    const float f = PrintFactor(shortSide);
    for (int k = 1; k <= page.entrycount; ++k)
        DrawPuzzle(canvas, page, std::uint8_t(k), f, withOptions);

    const int h = RoundHalfEven(double(CreditHeight) * shortSide / PageShortSide);
    // Face and style as the puzzles leave them, also when there are none.
    canvas.Font = {"arial", h, 0, CreditColour};
    canvas.Brush.Style = bsClear;
    canvas.TextOut(0, canvas.Height() - h, CreditLine());
}
