#include "ui/kept_auto_check.h"

#include "ui/kept_files.h"

#include <QSettings>

namespace {

constexpr char AutoCheckKey[] = "teacher/checkAsYouGo";

QString path() { return QString::fromStdString(settingsFile()); }

} // namespace

bool keptAutoCheck()
{
    return QSettings(path(), QSettings::IniFormat).value(AutoCheckKey, false).toBool();
}

void keepAutoCheck(bool on) { QSettings(path(), QSettings::IniFormat).setValue(AutoCheckKey, on); }
