/*
 * Builds the paths of the kept files from the XDG base folders and reads those files up to a size
 * bound. keptSolves drops the reason for a failure, so a caller that must tell a missing file from
 * an unreadable one uses readKeptFile itself.
 */
#include "ui/kept_files.h"

#include "io/kept_bounds.h"
#include "io/read_file.h"

#include <QDir>

#include <cstdlib>

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the default.
std::string baseFolder(const char* variable, const char* underHome)
{
    const char* set = std::getenv(variable);
    // An empty or relative value falls through: XDG_STATE_HOME=state still gives ~/.local/state.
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

std::string readKeptFile(const std::string& path, bool& missing, std::string& error)
{
    const FileStart start = readFileStart(path, MaxKeptFileBytes, false);
    missing = start.missing;
    error = start.error;
    // A read error keeps its own reason; the size is judged only when the read worked.
    if (error.empty() && start.bytes.size() > MaxKeptFileBytes)
        error = "larger than any kept file";
    return start.bytes;
}

std::vector<SolveRecord> keptSolves()
{
    std::vector<SolveRecord> records;
    bool missing = false;
    std::string error;
    const std::string text = readKeptFile(solveRecordsFile(), missing, error);
    if (!missing && error.empty())
        readSolveRecords(text, records, error);
    return records;
}
