#include "ui/pictures.h"

#include <QImage>

// The resources live in a static library: nothing would pull them into the program unless
// someone asks for them by name.
static void InitResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

QImage Load(const char* path)
{
    InitResources();
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage LogoPicture() { return Load(":/logo.png"); }
QImage LampPicture() { return Load(":/lamp1.png").convertToFormat(QImage::Format_RGB32); }
QImage MirroredLampPicture() { return Load(":/lamp2.png").convertToFormat(QImage::Format_RGB32); }
QImage AppIconPicture() { return Load(":/kelvaro.png"); }
