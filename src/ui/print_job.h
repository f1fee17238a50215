#pragma once
// What goes on the paper: every puzzle of the print page and the credit line at the bottom.

#include "layout/print_page.h"

#include <string>

class Canvas;

// "Korvane Software---" and the maker's page address.
std::string CreditLine();

// The page model's short side (900 page units) becomes `shortSide` device pixels of the canvas;
// the credit line sits at the canvas's bottom left.
void DrawPrintedPage(Canvas& canvas, const TPrintPage& page, int shortSide, bool withOptions);

// The factor from page units to device pixels for a page whose short side is `shortSide`.
float PrintFactor(int shortSide);
