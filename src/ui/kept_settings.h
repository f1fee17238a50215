#pragma once
// The settings file as the windows keep it: read whole for each look, and each change written
// over what the file holds at that moment, so that two windows' changes both stay.

#include "io/settings_text.h"

#include <functional>

SettingsText keptSettings();
// False when the file could not be written; the settings stay as they were.
bool changeKeptSettings(const std::function<void(SettingsText&)>& change);
