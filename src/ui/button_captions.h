#pragma once
// The captions the main window writes on its button arrays: texts, colours, and the font of
// each look.

#include "controls/button_array.h"

#include <string>

struct ButtonCaption
{
    const char* caption;
    Colour colour;
};

extern const ButtonCaption MenuCaptions[4];   // "load", "save", "help", "print"
extern const ButtonCaption BackupCaptions[2]; // "save", "reload"
extern const ButtonCaption OptionCaptions[3]; // "show options", "recalc. options.", "hint"

// Character cell height and style of a caption for each look a button is painted with.
struct CaptionFont
{
    int height;
    FontStyles style;
};

struct CaptionLooks
{
    CaptionFont up;    // ButtonState::Up
    CaptionFont down;  // ButtonState::Down
    CaptionFont hover; // ButtonState::Hover
};

extern const CaptionLooks MenuLooks; // the menu and the backtracking buttons
extern const CaptionLooks OptionLooks;
extern const CaptionLooks ClearLooks;
extern const CaptionLooks SizeLooks;
extern const CaptionLooks SelectorLooks; // the mode buttons and "GO"

// "4 x 4" for button 0 up to "9 x 9" for button 5.
std::string sizeCaption(int index);

// Writes the caption centred on button index, just painted in `look`.
void paintCaption(ButtonArray& array, int index, ButtonState look, const std::string& caption,
                  Colour colour, const CaptionLooks& looks);
