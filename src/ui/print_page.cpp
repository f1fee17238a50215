/*
 * Holds the state of the print page in globals and edits it: adding, dragging, rotating and
 * deleting puzzles. An entry is a position on the sheet and points to a slot, which holds the
 * copied puzzle. Both arrays count from 1, so 0 can mean no entry, no slot or no selection, and a
 * slot of size 0 is free. Positions are in page units, while the mouse and the rectangles use
 * preview pixels, half as many.
 */
#include "ui/print_page.h"

#include "model/board_geometry.h"
#include "model/state.h"

#include <cfenv>
#include <cmath>

TPagePuzzle pagepuzzles[MaxPagePuzzles + 1];
TPageEntry pageentries[MaxPagePuzzles + 1];
std::uint8_t entrycount = 0;
std::uint8_t selectedentry = 0;
bool dragging = false;
std::int16_t lastmousex = 0;
std::int16_t lastmousey = 0;
bool landscape = false;
float printscale = 1.0f;
int printerpagewidth = 0;
int printerpageheight = 0;

namespace {

// Pixels a dragged square keeps from the sheet's left and top edges.
constexpr int DragMargin = 5;
constexpr double PreviewFactor = 0.5; // preview pixels per page unit

// The preview square, d pixels wide, centred on the entry.
TPageRect SquareAround(const TPageEntry& entry, int d)
{
    // Only the top left corner is rounded and d is added to it, so the square is exactly d wide
    // wherever it stands. For x = 102 and d = 21, 40.5 rounds to 40 and the right edge is 61.
    const int left = RoundHalfEven(entry.x * PreviewFactor - d * 0.5);
    const int top = RoundHalfEven(entry.y * PreviewFactor - d * 0.5);
    return {left, top, left + d, top + d};
}

// Gives 0 for an entry number or slot out of range, which callers treat as nothing there.
int SizeOf(std::uint8_t k)
{
    if (k < 1 || k > entrycount)
        return 0;
    const std::uint8_t slot = pageentries[k].slot;
    return slot >= 1 && slot <= MaxPagePuzzles ? pagepuzzles[slot].size : 0;
}

} // namespace

void ResetPrintPage()
{
    for (int i = 0; i <= MaxPagePuzzles; ++i) {
        pagepuzzles[i] = {};
        pageentries[i] = {};
    }
    entrycount = 0;
    selectedentry = 0;
    dragging = false;
    lastmousex = 0;
    lastmousey = 0;
    landscape = false;
    printscale = 1.0f;
    printerpagewidth = 0;
    printerpageheight = 0;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The caller's rounding mode is
// restored afterwards.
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

int SheetWidth()
{
    return RoundHalfEven((landscape ? PageLongSide : PageShortSide) * PreviewFactor);
}

int SheetHeight()
{
    return RoundHalfEven((landscape ? PageShortSide : PageLongSide) * PreviewFactor);
}

bool AddPuzzleToPage()
{
    if (entrycount >= MaxPagePuzzles)
        return false;
    // Slots do not follow entry order. After the puzzle in slot 1 of three is deleted, the next
    // one takes slot 1 but becomes entry 3.
    int slot = 1;
    while (slot <= MaxPagePuzzles && pagepuzzles[slot].size != 0)
        ++slot;
    if (slot > MaxPagePuzzles)
        return false;

    ++entrycount;
    selectedentry = entrycount;
    TPageEntry& entry = pageentries[entrycount];
    entry.slot = std::uint8_t(slot);

    // A snapshot: later play does not reach the page.
    TPagePuzzle& copy = pagepuzzles[slot];
    copy.size = gamesize;
    // Only the cells in use are copied; those beyond the size may still hold an earlier puzzle's
    // values.
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r)
            copy.cells[c][r] = game[c][r];

    entry.x = std::int16_t((landscape ? PageLongSide : PageShortSide) / 2);
    entry.y = std::int16_t((landscape ? PageShortSide : PageLongSide) / 2);
    return true;
}

// Turns the positions only and leaves the landscape flag to the caller. A point (x, y) goes to (y,
// PageShortSide - x), and RotateToPortrait takes it back to (x, y), so the two must alternate.
void RotateToLandscape()
{
    for (int k = 1; k <= entrycount; ++k) {
        TPageEntry& e = pageentries[k];
        const std::int16_t x = e.x;
        e.x = e.y;
        e.y = std::int16_t(PageShortSide - x);
    }
}

void RotateToPortrait()
{
    for (int k = 1; k <= entrycount; ++k) {
        TPageEntry& e = pageentries[k];
        const std::int16_t x = e.x;
        e.x = std::int16_t(PageShortSide - e.y);
        e.y = x;
    }
}

TPageRect PuzzleRect(std::uint8_t k)
{
    const int size = SizeOf(k);
    if (size == 0)
        return {};
    const int d = RoundHalfEven(BoardPixelSize(size) * double(printscale) * PreviewFactor);
    return SquareAround(pageentries[k], d);
}

std::uint8_t PuzzleAt(int x, int y)
{
    // Hit at scale 1.0 whatever the scale: a grown puzzle's rim does not take presses.
    for (int k = entrycount; k >= 1; --k) {
        const int size = SizeOf(std::uint8_t(k));
        if (size == 0)
            continue;
        const TPageRect r =
                SquareAround(pageentries[k], RoundHalfEven(BoardPixelSize(size) * PreviewFactor));
        if (r.left < x && x < r.right && r.top < y && y < r.bottom)
            return std::uint8_t(k);
    }
    return 0;
}

bool PressOnPage(int x, int y)
{
    // A miss changes nothing, so the earlier selection stays.
    const std::uint8_t k = PuzzleAt(x, y);
    if (k == 0)
        return false;
    lastmousex = std::int16_t(x);
    lastmousey = std::int16_t(y);
    selectedentry = k;
    dragging = true;
    return true;
}

bool DragOnPage(int x, int y)
{
    if (x < 0 || y < 0 || x >= SheetWidth() || y > SheetHeight() || !dragging || selectedentry == 0)
        return false;
    // The edge tests use the square before the step, so one step may overshoot a little.
    const TPageRect r = PuzzleRect(selectedentry);
    const int dx = x - lastmousex;
    const int dy = y - lastmousey;
    TPageEntry& e = pageentries[selectedentry];
    // Each axis is tested alone, so a square stopped at one edge can still slide along it. A step
    // of 3 preview pixels moves the entry by 6 page units.
    if ((dx < 0 && r.left > DragMargin) || (dx > 0 && r.right < SheetWidth()))
        e.x = std::int16_t(e.x + RoundHalfEven(dx / PreviewFactor));
    if ((dy < 0 && r.top > DragMargin) || (dy > 0 && r.bottom < SheetHeight()))
        e.y = std::int16_t(e.y + RoundHalfEven(dy / PreviewFactor));
    // Updated even when an edge blocked the step, so blocked movement is not made up later.
    lastmousex = std::int16_t(x);
    lastmousey = std::int16_t(y);
    return true;
}

void ReleaseOnPage() { dragging = false; }

bool DeleteSelectedEntry()
{
    if (selectedentry == 0 || selectedentry > entrycount)
        return false;
    // The slot must be freed before the shift below overwrites the entry that names it. Deleting
    // entry 2 of 4 moves 3 to 2 and 4 to 3, then clears entry 4.
    pagepuzzles[pageentries[selectedentry].slot].size = 0;
    for (int k = selectedentry; k < entrycount; ++k)
        pageentries[k] = pageentries[k + 1];
    pageentries[entrycount].slot = 0;
    --entrycount;
    selectedentry = 0;
    return true;
}

// Empties the page but, unlike ResetPrintPage, keeps the orientation and the scale.
void ClearPage()
{
    for (int i = 1; i <= MaxPagePuzzles; ++i) {
        pageentries[i].slot = 0;
        pagepuzzles[i].size = 0;
    }
    entrycount = 0;
    selectedentry = 0;
}

// Steps of 5 percent from 0.75 at position 0; position 5 gives 1.0 and position 25 gives 2.0.
float ScaleOfPosition(std::uint8_t position) { return float((position + 15) * 0.05); }
