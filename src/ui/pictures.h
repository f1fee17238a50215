#pragma once
// The program's pictures, built into it (resources/).

#include <QImage>

QImage logoPicture();         // 79 x 19, alpha where the window shows through
QImage lampPicture();         // 38 x 30 bulb, screw base to the right; white is transparent
QImage mirroredLampPicture(); // the same, base to the left
QImage appIconPicture();
