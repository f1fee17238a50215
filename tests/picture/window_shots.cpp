// Pictures of the classic window with a puzzle opened, on Qt's offscreen platform, as a
// screenshot shows it: once as opened, once with the options shown (small digits in every
// empty cell, which are no givens).
//
//   window_shots FOLDER PUZZLE...     writes FOLDER/STEM-window.png and STEM-window-options.png

#include "platform/paint_box.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PUZZLE...\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        MainWindow window({argv[i]}, Keeping::Off);
        window.show();
        const std::string stem = (folder / std::filesystem::path(argv[i]).stem()).string();
        window.repaintNow();
        if (!window.grab().toImage().save(QString::fromStdString(stem + "-window.png")))
            return 1;
        window.run(command::ShowOptions {true});
        window.repaintNow();
        window.board()->repaintNow();
        if (!window.grab().toImage().save(QString::fromStdString(stem + "-window-options.png")))
            return 1;
    }
    return 0;
}
