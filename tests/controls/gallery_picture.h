#pragma once
// The controls in each look on one picture: button arrays of both shapes and edges with a
// button up, down and hovered, and the drum at three positions and lying. Needs a QApplication.

#include <QImage>

QImage galleryPicture();
