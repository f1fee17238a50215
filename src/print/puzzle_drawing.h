#pragma once
// The print page's pictures on any canvas: one puzzle at a factor of device pixels per page
// unit (0.5 on the preview, the printer's own on paper), the preview's sheet grid, and the
// marks of the selected puzzle.

#include "layout/print_page.h"

#include <cstdint>

class Canvas;

// Draws entry k (1..entryCount) of the print page with its numbers and signs, and with the
// options of its empty cells when `withOptions` is set. Leaves the canvas's pen, brush and font
// as it set them.
void drawPuzzle(Canvas& canvas, const PrintPage& page, std::uint8_t k, float f, bool withOptions);

// White sheet with a pale blue line every 20 pixels.
void drawPageGrid(Canvas& canvas);

// Blue dots in the corners of entry k's preview square and a blue frame through them.
void drawSelectionMarks(Canvas& canvas, const PrintPage& page, std::uint8_t k);
