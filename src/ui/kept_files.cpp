#include "ui/kept_files.h"

#include <QDir>

#include <cstdlib>

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the default.
std::string baseFolder(const char* variable, const char* underHome)
{
    const char* set = std::getenv(variable);
    if (set && set[0] == '/')
        return set;
    return QDir::homePath().toStdString() + "/" + underHome;
}

} // namespace

std::string stateFolder() { return baseFolder("XDG_STATE_HOME", ".local/state") + "/kelvaro"; }

std::string keptGameFile() { return stateFolder() + "/game"; }

std::string solveRecordsFile() { return stateFolder() + "/solves"; }

std::string settingsFile()
{
    return baseFolder("XDG_CONFIG_HOME", ".config") + "/kelvaro/kelvaro.ini";
}
