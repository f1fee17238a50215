#pragma once
// Colours as the drawing code writes them: 0x00BBGGRR, red in the low byte.

#include <cstdint>

class QColor;

using Colour = std::uint32_t;

namespace Colours {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour Maroon = 0x000080;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Olive = 0x008080;
inline constexpr Colour Navy = 0x800000;
inline constexpr Colour Purple = 0x800080;
inline constexpr Colour Teal = 0x808000;
inline constexpr Colour Grey = 0x808080;
inline constexpr Colour Silver = 0xC0C0C0;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Lime = 0x00FF00;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Fuchsia = 0xFF00FF;
inline constexpr Colour Aqua = 0xFFFF00;
inline constexpr Colour White = 0xFFFFFF;
// A fixed light grey, so that pictures do not depend on the desktop theme.
inline constexpr Colour ButtonFace = 0xF0F0F0;
} // namespace Colours

constexpr Colour rgbColour(int red, int green, int blue)
{
    return Colour(red & 0xFF) | Colour(green & 0xFF) << 8 | Colour(blue & 0xFF) << 16;
}

// Only the low 24 bits count; the high byte is ignored.
QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);
