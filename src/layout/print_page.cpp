#include "layout/print_page.h"

#include "layout/board_geometry.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

// Pixels a dragged square keeps from the sheet's left and top edges.
constexpr int DragMargin = 5;

// The preview square, d pixels wide, centred on the entry.
TRect SquareAround(const TPageEntry& entry, int d)
{
    const int left = RoundHalfEven(entry.x * PreviewFactor - d * 0.5);
    const int top = RoundHalfEven(entry.y * PreviewFactor - d * 0.5);
    return {left, top, left + d, top + d};
}

int SizeOf(const TPrintPage& page, std::uint8_t k)
{
    if (k < 1 || k > page.entrycount)
        return 0;
    const std::uint8_t slot = page.pageentries[k].slot;
    return slot >= 1 && slot <= MaxPagePuzzles ? page.pagepuzzles[slot].size : 0;
}

} // namespace

int RoundHalfEven(double value)
{
    // nearbyint follows the rounding mode; only the default one rounds ties to even.
    const int mode = std::fegetround();
    if (mode == FE_TONEAREST)
        return int(std::nearbyint(value));
    std::fesetround(FE_TONEAREST);
    const int result = int(std::nearbyint(value));
    std::fesetround(mode);
    return result;
}

int PreviewPixels(int pageUnits) { return RoundHalfEven(pageUnits * PreviewFactor); }

int SheetWidth(const TPrintPage& page)
{
    return PreviewPixels(page.landscape ? PageLongSide : PageShortSide);
}

int SheetHeight(const TPrintPage& page)
{
    return PreviewPixels(page.landscape ? PageShortSide : PageLongSide);
}

bool AddPuzzleToPage(TPrintPage& page, const TPuzzle& puzzle)
{
    if (page.entrycount >= MaxPagePuzzles)
        return false;
    int slot = 1;
    while (slot <= MaxPagePuzzles && page.pagepuzzles[slot].size != 0)
        ++slot;
    if (slot > MaxPagePuzzles)
        return false;

    ++page.entrycount;
    page.selectedentry = page.entrycount;
    TPageEntry& entry = page.pageentries[page.entrycount];
    entry.slot = std::uint8_t(slot);

    // A snapshot: later play does not reach the page.
    TPagePuzzle& copy = page.pagepuzzles[slot];
    copy.size = puzzle.gamesize;
    for (int c = 1; c <= puzzle.gamesize; ++c)
        for (int r = 1; r <= puzzle.gamesize; ++r)
            copy.cells[c][r] = puzzle.game[c][r];

    entry.x = std::int16_t((page.landscape ? PageLongSide : PageShortSide) / 2);
    entry.y = std::int16_t((page.landscape ? PageShortSide : PageLongSide) / 2);
    return true;
}

void RotateToLandscape(TPrintPage& page)
{
    for (int k = 1; k <= page.entrycount; ++k) {
        TPageEntry& e = page.pageentries[k];
        const std::int16_t x = e.x;
        e.x = e.y;
        e.y = std::int16_t(PageShortSide - x);
    }
}

void RotateToPortrait(TPrintPage& page)
{
    for (int k = 1; k <= page.entrycount; ++k) {
        TPageEntry& e = page.pageentries[k];
        const std::int16_t x = e.x;
        e.x = std::int16_t(PageShortSide - e.y);
        e.y = x;
    }
}

TRect PuzzleRect(const TPrintPage& page, std::uint8_t k)
{
    const int size = SizeOf(page, k);
    if (size == 0)
        return {};
    const int d = RoundHalfEven(BoardPixelSize(size) * double(page.printscale) * PreviewFactor);
    return SquareAround(page.pageentries[k], d);
}

std::uint8_t PuzzleAt(const TPrintPage& page, int x, int y)
{
    // Hit at scale 1.0 whatever the scale: a grown puzzle's rim does not take presses.
    for (int k = page.entrycount; k >= 1; --k) {
        const int size = SizeOf(page, std::uint8_t(k));
        if (size == 0)
            continue;
        const TRect r = SquareAround(page.pageentries[k],
                                     RoundHalfEven(BoardPixelSize(size) * PreviewFactor));
        if (r.left < x && x < r.right && r.top < y && y < r.bottom)
            return std::uint8_t(k);
    }
    return 0;
}

bool PressOnPage(TPrintPage& page, int x, int y)
{
    const std::uint8_t k = PuzzleAt(page, x, y);
    if (k == 0)
        return false;
    page.lastmousex = std::int16_t(x);
    page.lastmousey = std::int16_t(y);
    page.selectedentry = k;
    page.dragging = true;
    return true;
}

bool DragOnPage(TPrintPage& page, int x, int y)
{
    if (x < 0 || y < 0 || x >= SheetWidth(page) || y > SheetHeight(page) || !page.dragging
        || page.selectedentry == 0)
        return false;
    // The edge tests use the square before the step, so one step may overshoot a little.
    const TRect r = PuzzleRect(page, page.selectedentry);
    const int dx = x - page.lastmousex;
    const int dy = y - page.lastmousey;
    TPageEntry& e = page.pageentries[page.selectedentry];
    if ((dx < 0 && r.left > DragMargin) || (dx > 0 && r.right < SheetWidth(page)))
        e.x = std::int16_t(e.x + RoundHalfEven(dx / PreviewFactor));
    if ((dy < 0 && r.top > DragMargin) || (dy > 0 && r.bottom < SheetHeight(page)))
        e.y = std::int16_t(e.y + RoundHalfEven(dy / PreviewFactor));
    page.lastmousex = std::int16_t(x);
    page.lastmousey = std::int16_t(y);
    return true;
}

void ReleaseOnPage(TPrintPage& page) { page.dragging = false; }

bool DeleteSelectedEntry(TPrintPage& page)
{
    if (page.selectedentry == 0 || page.selectedentry > page.entrycount)
        return false;
    page.pagepuzzles[page.pageentries[page.selectedentry].slot].size = 0;
    for (int k = page.selectedentry; k < page.entrycount; ++k)
        page.pageentries[k] = page.pageentries[k + 1];
    page.pageentries[page.entrycount].slot = 0;
    --page.entrycount;
    page.selectedentry = 0;
    return true;
}

void ClearPage(TPrintPage& page)
{
    for (int i = 1; i <= MaxPagePuzzles; ++i) {
        page.pageentries[i].slot = 0;
        page.pagepuzzles[i].size = 0;
    }
    page.entrycount = 0;
    page.selectedentry = 0;
}

float ScaleOfPosition(std::uint8_t position) { return float((position + 15) * 0.05); }

// A deliberate mend: the page once mapped only its short side onto the paper, so the long side
// (1.5 times as long) ran past a printable area of A4's shape (1 : 1.43), cutting off puzzles the
// preview showed whole at the bottom, and the credit line ran over them.
float PrintFactor(int width, int height, bool landscape)
{
    if (width <= 0 || height <= 0)
        return 0;
    const double across = landscape ? PageLongSide : PageShortSide;
    const double down = (landscape ? PageShortSide : PageLongSide) + CreditStrip;
    return float(std::min(width / across, height / down));
}

float BookletScale(int largestSize, float scale)
{
    const double fit = double(BookletSlotSide) / BoardPixelSize(largestSize);
    return float(std::min(double(scale) * std::min(1.0, fit), fit));
}

std::vector<TPrintPage> BookletPages(std::span<const TPuzzle> puzzles, float scale)
{
    int largest = MinGameSize;
    for (const TPuzzle& puzzle : puzzles)
        largest = std::max(largest, int(puzzle.gamesize));
    std::vector<TPrintPage> pages;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::size_t place = i % MaxPagePuzzles;
        if (place == 0) {
            pages.emplace_back();
            pages.back().printscale = BookletScale(largest, scale);
        }
        TPrintPage& page = pages.back();
        AddPuzzleToPage(page, puzzles[i]);
        page.pageentries[page.entrycount].x = std::int16_t(BookletSlots[place].x);
        page.pageentries[page.entrycount].y = std::int16_t(BookletSlots[place].y);
        page.selectedentry = 0;
    }
    return pages;
}
