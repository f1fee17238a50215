#pragma once
// The print page: up to six puzzle copies placed on one sheet, their positions in page units
// (the sheet's short side is 900 of them), the orientation and the scale of all puzzles.
// Plain C++: the print window shows and drives it, the drawing code reads it.
//
// Arrays are indexed from 1, as the grid is; entry k (1..entrycount) names its puzzle's slot.

#include "layout/geometry.h"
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
struct TPagePuzzle
{
    std::uint8_t size = 0;
    TCell cells[MaxGameSize + 1][MaxGameSize + 1] = {}; // [col][row], 1..size written
};

// One puzzle placed on the page: its centre in page units and its slot (0 = none).
struct TPageEntry
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t slot = 0;
};

struct TPrintPage
{
    TPagePuzzle pagepuzzles[MaxPagePuzzles + 1] = {};
    TPageEntry pageentries[MaxPagePuzzles + 1] = {};
    std::uint8_t entrycount = 0;
    std::uint8_t selectedentry = 0; // 0 = none
    bool dragging = false;          // a press on a puzzle is being held
    std::int16_t lastmousex = 0;    // preview position at the previous drag step
    std::int16_t lastmousey = 0;
    bool landscape = false;
    float printscale = 1.0f; // size factor of every puzzle on the page
    // The printer's page in printer pixels, as last read. Wider than the classic 16 bits so
    // that a fine printer's page cannot wrap.
    int printerpagewidth = 0;
    int printerpageheight = 0;
};

// Nearest integer, ties to the even one: every computed position on the page and the paper.
int RoundHalfEven(double value);

// A length in page units on the preview, in pixels.
int PreviewPixels(int pageUnits);
// The preview sheet in pixels.
int SheetWidth(const TPrintPage& page);
int SheetHeight(const TPrintPage& page);

// Copies the puzzle's grid into the lowest free slot as a new, selected entry at the page
// centre. False, with nothing changed, when the page is full.
bool AddPuzzleToPage(TPrintPage& page, const TPuzzle& puzzle);

// The arrangement turns with the page: the portrait top edge becomes the landscape left edge.
void RotateToLandscape(TPrintPage& page);
void RotateToPortrait(TPrintPage& page);

// The drawn square of entry k (1..entrycount) on the preview, at printscale.
TRect PuzzleRect(const TPrintPage& page, std::uint8_t k);
// The topmost entry whose scale-1.0 square holds the preview point strictly inside; 0 if none.
std::uint8_t PuzzleAt(const TPrintPage& page, int x, int y);

// Mouse on the preview. A press on a puzzle selects it and starts a drag (true: the page must
// be redrawn); a press elsewhere changes nothing. A drag step moves the selected entry by twice
// the mouse step in each direction its square may still go (true: redraw the selected puzzle).
bool PressOnPage(TPrintPage& page, int x, int y);
bool DragOnPage(TPrintPage& page, int x, int y);
void ReleaseOnPage(TPrintPage& page);

// Removes the selected entry; the later ones move down a place. False if nothing is selected.
bool DeleteSelectedEntry(TPrintPage& page);
// Every entry and slot freed.
void ClearPage(TPrintPage& page);

// The scale knob: positions 0..15 give 0.75..1.5 in steps of 0.05.
float ScaleOfPosition(std::uint8_t position);

// Device pixels per page unit on a printable area of width x height device pixels. One factor
// for both directions, so that the sheet and the credit line's strip under it fit the area
// whatever its shape and the paper shows what the preview shows. 0 for an area with no size.
float PrintFactor(int width, int height, bool landscape);

// A booklet page holds six puzzles in two columns and three rows, filled row by row; each
// puzzle is centred in its square of 450 page units and keeps a gap to its neighbours.
inline constexpr TPoint BookletSlots[MaxPagePuzzles] = {
        {225, 225}, {675, 225}, {225, 675}, {675, 675}, {225, 1125}, {675, 1125},
};
inline constexpr int BookletSlotSide = 430; // page units a puzzle may take

// The one scale of a whole booklet whose largest puzzle has `largestSize`: at `scale` 1 the
// puzzles have their natural size, or less where the largest would not fit its slot; `scale`
// (MinPrintScale..MaxPrintScale) scales from there, but never past the slot.
float BookletScale(int largestSize, float scale);

// The puzzles on portrait pages of six, in order, at BookletScale.
std::vector<TPrintPage> BookletPages(std::span<const TPuzzle> puzzles, float scale);
