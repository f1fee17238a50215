/*
 * Both functions start from a fresh read of the file and hold nothing between calls. A look takes
 * a missing and an unreadable file alike, as empty settings; a change starts from empty text only
 * when the file is missing.
 */
#include "ui/kept_settings.h"

#include "io/replace_file.h"
#include "ui/kept_files.h"

#include <filesystem>

SettingsText keptSettings()
{
    bool missing = false;
    std::string error;
    const std::string text = readKeptFile(settingsFile(), missing, error);
    return !missing && error.empty() ? SettingsText(text) : SettingsText();
}

bool changeKeptSettings(const std::function<void(SettingsText&)>& change)
{
    const std::string path = settingsFile();
    bool missing = false;
    std::string error;
    const std::string text = readKeptFile(path, missing, error);
    // A file that cannot be read is not written over.
    if (!missing && !error.empty())
        return false;
    SettingsText settings(missing ? std::string() : text);
    change(settings);
    std::error_code ignored;
    // The error is ignored here because the result of the write decides.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return bool(replaceFileContents(path, settings.write()));
}
