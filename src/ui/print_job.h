#pragma once
// What goes on the paper: every puzzle of the print page and the credit line at the bottom.

#include "layout/print_page.h"
#include "platform/pdf_document.h"

#include <span>
#include <string>

class Canvas;

// "Korvane Software---" and the maker's page address.
std::string CreditLine();

// The page at `f` device pixels per page unit (PrintFactor of the printable area) with the
// credit line at the canvas's bottom left, under the sheet.
void DrawPrintedPage(Canvas& canvas, const TPrintPage& page, float f, bool withOptions);

// Portrait pages, one PDF page each, on `paper`. False when the file cannot be written.
bool WritePdfPages(const std::string& path, std::span<const TPrintPage> pages, TPaperSize paper,
                   bool withOptions);
