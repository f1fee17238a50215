#include "app/command_line.h"
#include "app/screen_scale.h"
#include "ui/debug_window.h"
#include "ui/main_window.h"
#include "ui/print_window.h"

#include <QApplication>
#include <QStringList>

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

    useWholeScaleFactors();
    QApplication app(argc, argv);

    std::vector<std::string> arguments;
    const QStringList given = QApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i)
        arguments.push_back(given[i].toStdString());

    MainWindow mainWindow(arguments);
    fitScaleToScreen(mainWindow.size(), argv);
    PrintWindow printWindow;
    DebugWindow debugWindow;
    mainWindow.show();
    return app.exec();
}
