#pragma once
// Fonts by face, height and style, as the drawing code names them.
//
// A positive height is the character cell in pixels, internal leading included
// (ascent + descent); a negative height is the em size in pixels, without it.

#include "platform/colour.h"

#include <string>

class QFont;

using FontStyles = unsigned;
namespace FontStyle {
inline constexpr FontStyles Bold = 1;
inline constexpr FontStyles Italic = 2;
inline constexpr FontStyles Underline = 4;
inline constexpr FontStyles StrikeOut = 8;
} // namespace FontStyle

struct Font
{
    std::string name = "arial";
    int height = -16; // see above; 0 is not a size
    FontStyles style = 0;
    Colour colour = Colours::Black;

    friend bool operator==(const Font&, const Font&) = default;
};

// The em size in whole pixels for a height as above (Qt rounds font sizes to pixels).
int emPixels(const std::string& face, int height);
// The character cell from the face's own ascent and descent: a positive height is the cell
// itself, a negative one gives the em's rounded ascent plus descent. Text is drawn with its
// baseline cellAscent below the top of the cell.
int cellHeight(const std::string& face, int height);
int cellAscent(const std::string& face, int height);

// Full hinting and no kerning, so that a string's width is the sum of what is drawn.
// The colour is not part of a QFont.
QFont makeFont(const std::string& face, int height, FontStyles style);
QFont makeFont(const Font& font);
