#include "ui/pictures.h"

#include <QImage>

// The resources live in a static library: nothing would pull them into the program unless
// someone asks for them by name.
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

QImage load(const char* path)
{
    initResources();
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage logoPicture() { return load(":/logo.png"); }
QImage lampPicture() { return load(":/lamp1.png").convertToFormat(QImage::Format_RGB32); }
QImage mirroredLampPicture() { return load(":/lamp2.png").convertToFormat(QImage::Format_RGB32); }
QImage appIconPicture() { return load(":/kelvaro.png"); }
