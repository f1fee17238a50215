#pragma once
// The settings file (kelvaro.ini): "[group]" lines and "key=value" lines, in the form the
// desktop's own settings files take, so that a file kept by an older Kelvaro still reads. Only
// plain values are read back: texts, lists of texts, numbers and flags, each within its bounds.
// A value that stands for a serialized object ("@Variant(...)") is never decoded: it reads as
// unset. Lines that are none of these are left out.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SettingsText
{
public:
    SettingsText() = default;
    // The settings of a file's text; at most MaxKeptFileBytes of it are taken.
    explicit SettingsText(std::string_view text);

    // Keys name their group first: "zoom/mainWindow"; a key of no group has no slash.
    std::optional<std::string> text(const std::string& key) const;
    // A list as one value ("a, b, c"); at most `most` of its texts, none longer than `longest`.
    std::vector<std::string> texts(const std::string& key, std::size_t most,
                                   std::size_t longest) const;
    std::optional<double> number(const std::string& key, double low, double high) const;
    std::optional<bool> flag(const std::string& key) const;

    void setText(const std::string& key, std::string_view value);
    void setTexts(const std::string& key, const std::vector<std::string>& values);
    void setNumber(const std::string& key, double value);
    void setFlag(const std::string& key, bool value);

    // The file's text: the keys of no group first, then each group in the order of its names.
    std::string write() const;

    // Every key with its value as the file holds it, for comparing two settings.
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_; // key -> the value's text as the file holds it
};
