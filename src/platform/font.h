#pragma once
// Fonts by face, height and style, as the drawing code names them.
//
// A positive height is the character cell in pixels, internal leading included
// (ascent + descent); a negative height is the em size in pixels, without it.

#include "platform/colour.h"

#include <string>

class QFont;

using TFontStyles = unsigned;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

struct TFont
{
    std::string Name = "arial";
    int Height = -16; // see above; 0 is not a size
    TFontStyles Style = 0;
    TColor Color = clBlack;

    friend bool operator==(const TFont&, const TFont&) = default;
};

// The em size in whole pixels for a height as above (Qt rounds font sizes to pixels).
int EmPixels(const std::string& face, int height);
// The character cell from the face's own ascent and descent: a positive height is the cell
// itself, a negative one gives the em's rounded ascent plus descent. Text is drawn with its
// baseline CellAscent below the top of the cell.
int CellHeight(const std::string& face, int height);
int CellAscent(const std::string& face, int height);

// Full hinting and no kerning, so that a string's width is the sum of what is drawn.
// The colour is not part of a QFont.
QFont MakeFont(const std::string& face, int height, TFontStyles style);
QFont MakeFont(const TFont& font);
