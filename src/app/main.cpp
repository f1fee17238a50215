#include "app/command_line.h"
#include "app/screen_scale.h"
#include "ui/debug_window.h"
#include "ui/main_window.h"
#include "ui/kept_zoom.h"
#include "ui/print_window.h"
#include "ui/running_instance.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Commands for scripts run before Qt is started, so that they need no display.
    Console console {std::cin, std::cout, std::cerr};
    if (const auto status =
                runCommandLine(std::vector<std::string>(argv + 1, argv + argc), console))
        return *status;

    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")
        && !std::getenv("QT_QPA_PLATFORM"))
        return refuse(console,
                      "no display to open the window on; kelvaro --help lists the "
                      "commands, which need none");

    useWholeScaleFactors();
    QApplication app(argc, argv);

    // The names as the system gave them, whatever their encoding; Qt has taken its own options.
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    // A window runs already on this display: it takes the file, and this start ends.
    RunningInstance instance(meetingPlaceHere(), arguments);
    if (instance.handedOver())
        return 0;

    MainWindow mainWindow(arguments, Keeping::On);
    QObject::connect(&instance, &RunningInstance::started, &mainWindow,
                     [&mainWindow](const std::optional<std::string>& file) {
                         mainWindow.startedAgain(file);
                     });
    fitScaleToScreen(mainWindow.size(), argv);
    keepZoom(mainWindow, "mainWindow");
    PrintWindow printWindow;
    keepZoom(printWindow, "printWindow");
    DebugWindow debugWindow;
    mainWindow.show();
    return app.exec();
}
