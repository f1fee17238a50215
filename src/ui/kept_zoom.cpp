#include "ui/kept_zoom.h"

#include "platform/form.h"
#include "ui/kept_files.h"

#include <QSettings>

namespace {

// Beyond these a kept value is taken for damage rather than a choice.
constexpr double SmallestKept = 0.1;
constexpr double LargestKept = 8;

QString keyOf(const std::string& name) { return "zoom/" + QString::fromStdString(name); }

} // namespace

void keepZoom(Form& form, const std::string& name)
{
    const QString path = QString::fromStdString(settingsFile());
    bool read = false;
    const double zoom = QSettings(path, QSettings::IniFormat).value(keyOf(name)).toDouble(&read);
    if (read && zoom >= SmallestKept && zoom <= LargestKept)
        form.setZoom(zoom); // the first show still fits it to the screen
    QObject::connect(&form, &Form::zoomChosen, &form, [path, name](double chosen) {
        QSettings(path, QSettings::IniFormat).setValue(keyOf(name), chosen);
    });
}
