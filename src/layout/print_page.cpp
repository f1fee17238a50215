/*
 * Keeps the puzzles of a print page in page units and turns them into pixel squares for the
 * preview and a scale factor for paper. An entry gives a puzzle's centre and names the slot that
 * stores its copy; entries stay packed in 1..entryCount, while slots may have holes. Mouse work
 * runs press, drag, release, and each drag step is measured from the last accepted position. The
 * booklet builder adds puzzles the same way, then moves each to its fixed place.
 */
#include "layout/print_page.h"

#include "layout/board_geometry.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

// Pixels a dragged square keeps from the sheet's left and top edges.
constexpr int DragMargin = 5;

// The preview square, d pixels wide, centred on the entry.
Rect squareAround(const PageEntry& entry, int d)
{
    const int left = roundHalfEven(entry.x * PreviewFactor - d * 0.5);
    const int top = roundHalfEven(entry.y * PreviewFactor - d * 0.5);
    return {left, top, left + d, top + d};
}

// Gives 0 for an entry number outside 1..entryCount and for an entry without a valid slot, so
// callers need one test before they use the puzzle.
int sizeOf(const PrintPage& page, std::uint8_t k)
{
    if (k < 1 || k > page.entryCount)
        return 0;
    const std::uint8_t slot = page.entries[k].slot;
    return slot >= 1 && slot <= MaxPagePuzzles ? page.puzzles[slot].size : 0;
}

} // namespace

int roundHalfEven(double value)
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

int previewPixels(int pageUnits) { return roundHalfEven(pageUnits * PreviewFactor); }

int sheetWidth(const PrintPage& page)
{
    return previewPixels(page.landscape ? PageLongSide : PageShortSide);
}

int sheetHeight(const PrintPage& page)
{
    return previewPixels(page.landscape ? PageShortSide : PageLongSide);
}

bool addPuzzleToPage(PrintPage& page, const Puzzle& puzzle)
{
    if (page.entryCount >= MaxPagePuzzles)
        return false;
    // The entry count can't stand in for the slot: with slots 1, 2 and 3 in use, deleting entry 1
    // leaves entries naming slots 2 and 3, and the next puzzle goes to slot 1 as entry 3.
    int slot = 1;
    while (slot <= MaxPagePuzzles && page.puzzles[slot].size != 0)
        ++slot;
    if (slot > MaxPagePuzzles)
        return false;

    ++page.entryCount;
    page.selectedEntry = page.entryCount;
    PageEntry& entry = page.entries[page.entryCount];
    entry.slot = std::uint8_t(slot);

    // A snapshot: later play does not reach the page.
    PagePuzzle& copy = page.puzzles[slot];
    copy.size = puzzle.size;
    for (int c = 1; c <= puzzle.size; ++c)
        for (int r = 1; r <= puzzle.size; ++r)
            copy.cells[c][r] = puzzle.cells[c][r];

    entry.x = std::int16_t((page.landscape ? PageLongSide : PageShortSide) / 2);
    entry.y = std::int16_t((page.landscape ? PageShortSide : PageLongSide) / 2);
    return true;
}

// Only the centres turn; page.landscape is neither read nor set here, so the caller has to keep
// the two in step. A centre at (225, 300) goes to (300, 675), and rotateToPortrait takes it back.
void rotateToLandscape(PrintPage& page)
{
    for (int k = 1; k <= page.entryCount; ++k) {
        PageEntry& e = page.entries[k];
        const std::int16_t x = e.x;
        e.x = e.y;
        e.y = std::int16_t(PageShortSide - x);
    }
}

void rotateToPortrait(PrintPage& page)
{
    for (int k = 1; k <= page.entryCount; ++k) {
        PageEntry& e = page.entries[k];
        const std::int16_t x = e.x;
        e.x = std::int16_t(PageShortSide - e.y);
        e.y = x;
    }
}

Rect puzzleRect(const PrintPage& page, std::uint8_t k)
{
    const int size = sizeOf(page, k);
    if (size == 0)
        return {};
    const int d = roundHalfEven(boardPixelSize(size) * double(page.scale) * PreviewFactor);
    return squareAround(page.entries[k], d);
}

std::uint8_t puzzleAt(const PrintPage& page, int x, int y)
{
    // Hit at scale 1.0 whatever the scale: a grown puzzle's rim does not take presses.
    for (int k = page.entryCount; k >= 1; --k) {
        const int size = sizeOf(page, std::uint8_t(k));
        if (size == 0)
            continue;
        const Rect r =
                squareAround(page.entries[k], roundHalfEven(boardPixelSize(size) * PreviewFactor));
        if (r.left < x && x < r.right && r.top < y && y < r.bottom)
            return std::uint8_t(k);
    }
    return 0;
}

bool pressOnPage(PrintPage& page, int x, int y)
{
    const std::uint8_t k = puzzleAt(page, x, y);
    if (k == 0)
        return false;
    page.lastMouseX = std::int16_t(x);
    page.lastMouseY = std::int16_t(y);
    page.selectedEntry = k;
    page.dragging = true;
    return true;
}

bool dragOnPage(PrintPage& page, int x, int y)
{
    // A refused position leaves the last mouse position alone, so the step after the pointer
    // returns covers the whole distance since the last accepted one.
    if (x < 0 || y < 0 || x >= sheetWidth(page) || y > sheetHeight(page) || !page.dragging
        || page.selectedEntry == 0)
        return false;
    // The edge tests use the square before the step, so one step may overshoot a little.
    const Rect r = puzzleRect(page, page.selectedEntry);
    const int dx = x - page.lastMouseX;
    const int dy = y - page.lastMouseY;
    PageEntry& e = page.entries[page.selectedEntry];
    if ((dx < 0 && r.left > DragMargin) || (dx > 0 && r.right < sheetWidth(page)))
        e.x = std::int16_t(e.x + roundHalfEven(dx / PreviewFactor));
    if ((dy < 0 && r.top > DragMargin) || (dy > 0 && r.bottom < sheetHeight(page)))
        e.y = std::int16_t(e.y + roundHalfEven(dy / PreviewFactor));
    // Updated even when an edge blocked the move, so pushing against an edge doesn't build up a
    // distance to be undone.
    page.lastMouseX = std::int16_t(x);
    page.lastMouseY = std::int16_t(y);
    return true;
}

void releaseOnPage(PrintPage& page) { page.dragging = false; }

bool deleteSelectedEntry(PrintPage& page)
{
    if (page.selectedEntry == 0 || page.selectedEntry > page.entryCount)
        return false;
    // The slot must be freed before the shift overwrites the entry that names it. The stored
    // puzzles stay where they are, as the shifted entries carry their slot numbers along.
    page.puzzles[page.entries[page.selectedEntry].slot].size = 0;
    for (int k = page.selectedEntry; k < page.entryCount; ++k)
        page.entries[k] = page.entries[k + 1];
    page.entries[page.entryCount].slot = 0;
    --page.entryCount;
    page.selectedEntry = 0;
    return true;
}

void clearPage(PrintPage& page)
{
    for (int i = 1; i <= MaxPagePuzzles; ++i) {
        page.entries[i].slot = 0;
        page.puzzles[i].size = 0;
    }
    page.entryCount = 0;
    page.selectedEntry = 0;
}

float scaleOfPosition(std::uint8_t position) { return float((position + 15) * 0.05); }

// A deliberate mend: the page once mapped only its short side onto the paper, so the long side
// (1.5 times as long) ran past a printable area of A4's shape (1 : 1.43), cutting off puzzles the
// preview showed whole at the bottom, and the credit line ran over them.
float printFactor(int width, int height, bool landscape)
{
    if (width <= 0 || height <= 0)
        return 0;
    const double across = landscape ? PageLongSide : PageShortSide;
    const double down = (landscape ? PageShortSide : PageLongSide) + CreditStrip;
    // The tighter direction decides: 1800 x 2061 pixels in portrait give min(2.0, 1.5) = 1.5.
    return float(std::min(width / across, height / down));
}

float bookletScale(int largestSize, float scale)
{
    const double fit = double(BookletSlotSide) / boardPixelSize(largestSize);
    // For size 9 the fit is 430 / 635, about 0.68: scale 0.75 gives about 0.51 and scale 1.5 is
    // held at 0.68. For size 4 the fit is about 1.51, so 1.5 passes unchanged.
    return float(std::min(double(scale) * std::min(1.0, fit), fit));
}

std::vector<PrintPage> bookletPages(std::span<const Puzzle> puzzles, float scale)
{
    // The largest size is taken over all puzzles, not page by page, so that every page gets the
    // same scale.
    int largest = MinGameSize;
    for (const Puzzle& puzzle : puzzles)
        largest = std::max(largest, int(puzzle.size));
    std::vector<PrintPage> pages;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::size_t place = i % MaxPagePuzzles;
        if (place == 0) {
            pages.emplace_back();
            pages.back().scale = bookletScale(largest, scale);
        }
        PrintPage& page = pages.back();
        // The add finds room, as a new page starts after every six puzzles. It puts the entry at
        // the page centre and selects it; the lines below undo both.
        addPuzzleToPage(page, puzzles[i]);
        page.entries[page.entryCount].x = std::int16_t(BookletSlots[place].x);
        page.entries[page.entryCount].y = std::int16_t(BookletSlots[place].y);
        page.selectedEntry = 0;
    }
    return pages;
}
