#include "platform/colour.h"

#include <QColor>

QColor ToQColor(TColor colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

TColor FromQColor(const QColor& colour)
{
    return RGBColor(colour.red(), colour.green(), colour.blue());
}
