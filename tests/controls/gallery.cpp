// Writes a picture of the controls in each look to a PNG file, to be looked at by a person:
//   controls_gallery <file.png>

#include "gallery_picture.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return galleryPicture().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
