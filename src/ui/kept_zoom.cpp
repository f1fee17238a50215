#include "ui/kept_zoom.h"

#include "platform/form.h"
#include "ui/kept_settings.h"

namespace {

// Beyond these a kept value is taken for damage rather than a choice.
constexpr double SmallestKept = 0.1;
constexpr double LargestKept = 8;

std::string keyOf(const std::string& name) { return "zoom/" + name; }

} // namespace

void keepZoom(Form& form, const std::string& name)
{
    if (const auto zoom = keptSettings().number(keyOf(name), SmallestKept, LargestKept))
        form.setZoom(*zoom); // the first show still fits it to the screen
    QObject::connect(&form, &Form::zoomChosen, &form, [name](double chosen) {
        changeKeptSettings(
                [&](SettingsText& settings) { settings.setNumber(keyOf(name), chosen); });
    });
}
