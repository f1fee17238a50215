#pragma once
// What goes on the paper: every puzzle of the print page and the credit line at the bottom.

#include "io/replace_file.h"
#include "layout/print_page.h"
#include "platform/pdf_document.h"

#include <optional>
#include <span>
#include <string>

class Canvas;

// "Korvane Software---" and the maker's page address.
std::string creditLine();

// The page at `f` device pixels per page unit (printFactor of the printable area) with the
// credit line at the canvas's bottom left, under the sheet.
void drawPrintedPage(Canvas& canvas, const PrintPage& page, float f, bool withOptions);

// Portrait pages, one PDF page each, on `paper`, as the bytes of a PDF file; nothing when the
// document could not be made.
std::optional<QByteArray> pdfOfPages(std::span<const PrintPage> pages, PaperSize paper,
                                     bool withOptions);

// pdfOfPages written to the output `path` (io/replace_file.h: writeOutput).
WriteResult writePdfPages(const std::string& path, std::span<const PrintPage> pages,
                          PaperSize paper, bool withOptions);
