#pragma once
// How large the window is drawn. Below twice the standard density it keeps its written pixels;
// at twice or more it is enlarged by the whole factor, every pixel a square, and only as much
// as lets it lie fully on the screen.

#include <QSize>

// Before the application exists: the scale factors the desktop asks for are cut to whole
// numbers (1.25 becomes 1, 2.5 becomes 2).
void useWholeScaleFactors();

// With the application: when a window of `size` (device-independent pixels, frame left out)
// does not fit the screen at its factor but would at a smaller whole one, the program starts
// again at that one, with the same arguments, and this does not return. Only once.
void fitScaleToScreen(QSize size, char** argv);
