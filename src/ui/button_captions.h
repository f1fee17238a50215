#pragma once
// The captions the main window writes on its button arrays: texts, colours, and the font of
// each look.

#include "controls/button_array.h"

#include <string>

struct TArrayBtnProps
{
    const char* caption;
    TColor color;
};

extern const TArrayBtnProps menuprops[4];      // "load", "save", "help", "print"
extern const TArrayBtnProps backtrackprops[2]; // "save", "reload"
extern const TArrayBtnProps optionprops[3];    // "show options", "recalc. options.", "hint"

// Character cell height and style of a caption for each look a button is painted with.
struct CaptionFont
{
    int height;
    TFontStyles style;
};

struct CaptionLooks
{
    CaptionFont up;    // stFlat
    CaptionFont down;  // stDown
    CaptionFont hover; // stHI
};

extern const CaptionLooks menuLooks; // the menu and the backtracking buttons
extern const CaptionLooks optionLooks;
extern const CaptionLooks clearLooks;
extern const CaptionLooks sizeLooks;
extern const CaptionLooks selectorLooks; // the mode buttons and "GO"

// "4 x 4" for button 0 up to "9 x 9" for button 5.
std::string SizeCaption(int BtnNr);

// Writes the caption centred on button BtnNr, just painted in `look`.
void PaintCaption(TKorArrayBtn& array, int BtnNr, TBtnStatus look, const std::string& caption,
                  TColor colour, const CaptionLooks& looks);
