/*
 * Converts between packed 0x00BBGGRR colours and QColor; alpha is not carried either way.
 */
#include "platform/colour.h"

#include <QColor>

QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

Colour fromQColor(const QColor& colour)
{
    return rgbColour(colour.red(), colour.green(), colour.blue());
}
