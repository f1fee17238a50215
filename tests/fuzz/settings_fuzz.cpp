// Arbitrary bytes as the settings file. What is read writes back to a text that reads the same,
// and every value comes out within the bounds asked for.

#include "fuzz_checks.h"

#include "io/settings_text.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr char Target[] = "settings fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SettingsText settings(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = settings.write();
    const SettingsText again(written);
    require(again.values() == settings.values(), Target, "reads what it wrote otherwise");
    require(again.write() == written, Target, "writes what it read otherwise");

    for (const auto& [key, value] : settings.values()) {
        if (const auto number = settings.number(key, 0.1, 8))
            require(std::isfinite(*number) && *number >= 0.1 && *number <= 8, Target,
                    key + ": a number out of its bounds");
        for (const std::string& text : settings.texts(key, 3, 40))
            require(!text.empty() && text.size() <= 40, Target, key + ": a text out of bounds");
        require(settings.texts(key, 3, 40).size() <= 3, Target, key + ": too many texts");

        // A text set is read back as it was set.
        SettingsText copy = settings;
        copy.setText(key, value);
        require(SettingsText(copy.write()).text(key) == value, Target,
                key + ": a text set reads back otherwise");
    }
    return 0;
}
