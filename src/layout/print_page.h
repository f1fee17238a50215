#pragma once
// The print page: up to six puzzle copies placed on one sheet, their positions in page units
// (the sheet's short side is 900 of them), the orientation and the scale of all puzzles.
// Plain C++: the print window shows and drives it, the drawing code reads it.
//
// Arrays are indexed from 1, as the grid is; entry k (1..entryCount) names its puzzle's slot.

#include "base/geometry.h"
#include "model/puzzle.h"

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int MaxPagePuzzles = 6;
inline constexpr int PageShortSide = 900; // page units
inline constexpr int PageLongSide = 1350;
inline constexpr double PreviewFactor = 0.5; // preview pixels per page unit
// The credit line's strip under the sheet on paper, in page units; the line is 16 of them high.
inline constexpr int CreditStrip = 24;
// The scale knob's ends.
inline constexpr float MinPrintScale = 0.75f;
inline constexpr float MaxPrintScale = 1.5f;

// A stored copy of one puzzle; size 0 marks a free slot.
struct PagePuzzle
{
    std::uint8_t size = 0;
    Cell cells[MaxGameSize + 1][MaxGameSize + 1] = {}; // [col][row], 1..size written
};

// One puzzle placed on the page: its centre in page units and its slot (0 = none).
struct PageEntry
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t slot = 0;
};

struct PrintPage
{
    PagePuzzle puzzles[MaxPagePuzzles + 1] = {};
    PageEntry entries[MaxPagePuzzles + 1] = {};
    std::uint8_t entryCount = 0;
    std::uint8_t selectedEntry = 0; // 0 = none
    bool dragging = false;          // a press on a puzzle is being held
    std::int16_t lastMouseX = 0;    // preview position at the previous drag step
    std::int16_t lastMouseY = 0;
    bool landscape = false;
    float scale = 1.0f; // size factor of every puzzle on the page
    // The printer's page in printer pixels, as last read. Wider than the classic 16 bits so
    // that a fine printer's page cannot wrap.
    int printerPageWidth = 0;
    int printerPageHeight = 0;
};

// Nearest integer, ties to the even one: every computed position on the page and the paper.
int roundHalfEven(double value);

// A length in page units on the preview, in pixels.
int previewPixels(int pageUnits);
// The preview sheet in pixels.
int sheetWidth(const PrintPage& page);
int sheetHeight(const PrintPage& page);

// Copies the puzzle's grid into the lowest free slot as a new, selected entry at the page
// centre. False, with nothing changed, when the page is full.
bool addPuzzleToPage(PrintPage& page, const Puzzle& puzzle);

// The arrangement turns with the page: the portrait top edge becomes the landscape left edge.
void rotateToLandscape(PrintPage& page);
void rotateToPortrait(PrintPage& page);

// The drawn square of entry k (1..entryCount) on the preview, at scale.
Rect puzzleRect(const PrintPage& page, std::uint8_t k);
// The topmost entry whose scale-1.0 square holds the preview point strictly inside; 0 if none.
std::uint8_t puzzleAt(const PrintPage& page, int x, int y);

// Mouse on the preview. A press on a puzzle selects it and starts a drag (true: the page must
// be redrawn); a press elsewhere changes nothing. A drag step moves the selected entry by twice
// the mouse step in each direction its square may still go (true: redraw the selected puzzle).
bool pressOnPage(PrintPage& page, int x, int y);
bool dragOnPage(PrintPage& page, int x, int y);
void releaseOnPage(PrintPage& page);

// Removes the selected entry; the later ones move down a place. False if nothing is selected.
bool deleteSelectedEntry(PrintPage& page);
// Every entry and slot freed.
void clearPage(PrintPage& page);

// The scale knob: positions 0..15 give 0.75..1.5 in steps of 0.05.
float scaleOfPosition(std::uint8_t position);

// Device pixels per page unit on a printable area of width x height device pixels. One factor
// for both directions, so that the sheet and the credit line's strip under it fit the area
// whatever its shape and the paper shows what the preview shows. 0 for an area with no size.
float printFactor(int width, int height, bool landscape);

// A booklet page holds six puzzles in two columns and three rows, filled row by row; each
// puzzle is centred in its square of 450 page units and keeps a gap to its neighbours.
inline constexpr Point BookletSlots[MaxPagePuzzles] = {
        {225, 225}, {675, 225}, {225, 675}, {675, 675}, {225, 1125}, {675, 1125},
};
inline constexpr int BookletSlotSide = 430; // page units a puzzle may take

// The one scale of a whole booklet whose largest puzzle has `largestSize`: at `scale` 1 the
// puzzles have their natural size, or less where the largest would not fit its slot; `scale`
// (MinPrintScale..MaxPrintScale) scales from there, but never past the slot.
float bookletScale(int largestSize, float scale);

// The puzzles on portrait pages of six, in order, at bookletScale.
std::vector<PrintPage> bookletPages(std::span<const Puzzle> puzzles, float scale);
