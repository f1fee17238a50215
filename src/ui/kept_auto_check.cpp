/*
 * Holds no copy of the flag: each read and each change goes through the settings file anew.
 */
#include "ui/kept_auto_check.h"

#include "ui/kept_settings.h"

namespace {

constexpr char AutoCheckKey[] = "teacher/checkAsYouGo";

} // namespace

bool keptAutoCheck() { return keptSettings().flag(AutoCheckKey).value_or(false); }

void keepAutoCheck(bool on)
{
    changeKeptSettings([on](SettingsText& settings) { settings.setFlag(AutoCheckKey, on); });
}
