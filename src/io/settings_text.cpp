/*
 * Reads grouped "key=value" lines into a map and writes the map back as such lines. The map holds
 * each value in its escaped form, as the file has it: the constructor stores what it reads without
 * decoding, and the setters escape before they store. Decoding waits until a key is asked for:
 * text() and texts() run the value through unescapedTexts, and number() and flag() start from
 * text(). A value that cannot be decoded reads as unset, or as an empty list, yet write() still
 * puts it back.
 */
#include "io/settings_text.h"

#include "io/kept_bounds.h"
#include "io/text_lines.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The key of no group: written first, under "[General]".
constexpr std::string_view GeneralGroup = "General";
// Keys and group names are short words, values at most a few lists of paths: longer ones are
// damage.
constexpr std::size_t LongestKey = 200;
constexpr std::size_t LongestValue = 256 * 1024;

// Texts that must be quoted so that a reader sees them whole: separators and comment marks,
// and blanks at either end.
bool needsQuotes(std::string_view text)
{
    // An unquoted comma would split the text in two on reading, and blanks at its ends would be
    // dropped. front() and back() need a character, hence the test for an empty text before them.
    return text.find_first_of(",;=#\"") != std::string_view::npos
            || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

// The plain character, then the letter that follows its backslash. escapedText looks up the first
// and unescapedTexts the second, so neither may occur twice: the loops over the table do not stop
// at a match.
const std::pair<char, char> Escapes[] = {{'\\', '\\'}, {'"', '"'},  {'\a', 'a'}, {'\b', 'b'},
                                         {'\f', 'f'},  {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'},
                                         {'\v', 'v'}};

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string escapedText(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const bool quoted = needsQuotes(text);
    std::string out = quoted ? "\"" : "";
    if (!quoted && !text.empty() && text.front() == '@')
        out += '@'; // "@@": a text, not a serialized object
    bool afterCode = false; // a hex digit right after "\xHH" would read as part of it
    for (const char c : text) {
        // As a signed char, a byte of a UTF-8 sequence would be negative and pass for a control
        // character below.
        const auto byte = static_cast<unsigned char>(c);
        bool done = false;
        for (const auto& [plain, escape] : Escapes)
            if (c == plain) {
                out += '\\';
                out += escape;
                done = true;
            }
        // A coded digit sets afterCode again, so a run of hex digits is coded to its end: byte 1
        // followed by "1g" becomes \x01\x31g. With the 1 left plain, \x011 would read as the
        // single code 0x11.
        const bool code = !done && (byte < 0x20 || (afterCode && isHexDigit(c)));
        if (code) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else if (!done) {
            out += c;
        }
        afterCode = code;
    }
    if (quoted)
        out += '"';
    return out;
}

// A code point in UTF-8.
void appendUtf8(std::string& out, std::uint32_t code)
{
    // The first byte takes the top bits and each later one six more: 0xE9 >> 6 is 3, giving 0xC3,
    // and its low six bits are 0x29, giving 0xA9. The last branch relies on the caller to refuse
    // codes above 0x10FFFF.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The texts of a value: separated by commas outside quotes, blanks around each dropped, escapes
// undone. Nothing when the value stands for a serialized object.
std::optional<std::vector<std::string>> unescapedTexts(std::string_view value)
{
    // The form setTexts gives an empty list. It must be tested before the '@' check, which would
    // refuse it.
    if (value == "@Invalid()")
        return std::vector<std::string> {};
    if (value.starts_with('@') && !value.starts_with("@@"))
        return std::nullopt;
    std::vector<std::string> texts;
    std::string current;
    std::size_t kept = 0; // length of `current` that blanks at its end may not take away
    bool quoted = false;
    bool atStart = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (atStart && c == '@' && i + 1 < value.size() && value[i + 1] == '@') {
            current += '@';
            kept = current.size();
            atStart = false;
            ++i;
            continue;
        }
        if (atStart && c == ' ' && !quoted)
            continue;
        atStart = false;
        if (c == '"') {
            quoted = !quoted;
            kept = current.size();
        } else if (c == ',' && !quoted) {
            // In `"a " , b` the closing quote leaves `kept` at 2 and the blank before the comma
            // makes `current` three long. Its last non-blank ends at 1, so the larger bound, 2,
            // drops the blank outside the quotes and keeps the one inside. When all are blanks,
            // npos + 1 wraps to 0.
            current.resize(std::max(kept, current.find_last_not_of(' ') + 1));
            texts.push_back(std::move(current));
            current.clear();
            kept = 0;
            atStart = true;
        } else if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            bool known = false;
            for (const auto& [plain, escape] : Escapes)
                if (next == escape) {
                    current += plain;
                    known = true;
                }
            if (!known && next == 'x') {
                // As many hex digits as follow: the writer escapes a digit after a code.
                std::uint32_t code = 0;
                const char* first = value.data() + i + 1;
                // `i` stands on the 'x', so at most six digits are taken: enough for 10FFFF, too
                // few to overflow `code`. With no digit at all from_chars fails and the whole
                // value is refused.
                const char* last = value.data() + std::min(value.size(), i + 7);
                const auto [end, fault] = std::from_chars(first, last, code, 16);
                if (fault != std::errc() || code > 0x10FFFF)
                    return std::nullopt;
                appendUtf8(current, code);
                i += std::size_t(end - first);
            } else if (!known) {
                // An unknown escape stands for its own character. A lone backslash that ends the
                // value never gets here and is kept as text.
                current += next;
            }
            kept = current.size();
        } else {
            current += c;
            if (quoted || c != ' ')
                kept = current.size();
        }
    }
    if (quoted)
        return std::nullopt;
    current.resize(std::min(current.size(), std::max(kept, current.find_last_not_of(' ') + 1)));
    texts.push_back(std::move(current));
    return texts;
}

bool isPlainKey(std::string_view key)
{
    // No '/' passes, so a key read from a file has at most the one slash that the constructor puts
    // after its group.
    return !key.empty() && key.size() <= LongestKey
            && key.find_first_of("[]=\\\"") == std::string_view::npos
            && key.find_first_not_of(
                       "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-%")
            == std::string_view::npos;
}

} // namespace

SettingsText::SettingsText(std::string_view text)
{
    std::string group;
    for (const TextLine& line : textLines(text.substr(0, MaxKeptFileBytes))) {
        const std::string_view content = line.text;
        if (content.empty() || content.front() == ';' || content.front() == '#')
            continue;
        // "[zoom]" gives the prefix "zoom/", and "[General]" gives none, like the lines before the
        // first group. Any other header sets a mark, so that its keys do not land in the group
        // before it.
        if (content.front() == '[') {
            const std::string_view name = content.substr(1, content.size() - 1);
            group.clear();
            if (content.back() == ']' && isPlainKey(name.substr(0, name.size() - 1))
                && name.substr(0, name.size() - 1) != GeneralGroup)
                group = std::string(name.substr(0, name.size() - 1)) + "/";
            else if (content != "[General]")
                group = "\x01"; // a group of no plain name: its keys are left out
            continue;
        }
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos || group == "\x01")
            continue;
        const std::string_view key = trimmed(content.substr(0, equals));
        // The value stays escaped here. A key that occurs twice in a group keeps its last value.
        if (isPlainKey(key) && content.size() - equals <= LongestValue)
            values_[group + std::string(key)] = std::string(trimmed(content.substr(equals + 1)));
    }
}

std::optional<std::string> SettingsText::text(const std::string& key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    const auto texts = unescapedTexts(found->second);
    // `a, b` without quotes is two texts and so reads as unset here; `"a, b"` is one.
    if (!texts || texts->size() != 1)
        return std::nullopt;
    return texts->front();
}

std::vector<std::string> SettingsText::texts(const std::string& key, std::size_t most,
                                             std::size_t longest) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return {};
    std::vector<std::string> kept;
    // value_or returns the vector by value, so its texts may be moved out. Empty and overlong
    // texts do not count towards `most`; later ones take their place.
    for (std::string& text : unescapedTexts(found->second).value_or(std::vector<std::string> {}))
        if (kept.size() < most && !text.empty() && text.size() <= longest)
            kept.push_back(std::move(text));
    return kept;
}

std::optional<double> SettingsText::number(const std::string& key, double low, double high) const
{
    const std::optional<std::string> value = text(key);
    if (!value)
        return std::nullopt;
    double number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, fault] = std::from_chars(value->data(), end, number);
    // Text left over after the number, as in "1.5x", refuses it. NaN needs its own test because it
    // is neither below `low` nor above `high`; both bounds themselves are allowed.
    if (fault != std::errc() || stop != end || !std::isfinite(number) || number < low
        || number > high)
        return std::nullopt;
    return number;
}

std::optional<bool> SettingsText::flag(const std::string& key) const
{
    const std::optional<std::string> value = text(key);
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return std::nullopt;
}

void SettingsText::setText(const std::string& key, std::string_view value)
{
    values_[key] = escapedText(value);
}

void SettingsText::setTexts(const std::string& key, const std::vector<std::string>& values)
{
    std::string joined = values.empty() ? "@Invalid()" : "";
    // Each text is quoted on its own, so {"a,b", "c"} becomes `"a,b", c` and splits only at the
    // second comma.
    for (const std::string& value : values)
        joined += (joined.empty() ? "" : ", ") + escapedText(value);
    values_[key] = joined;
}

void SettingsText::setNumber(const std::string& key, double value)
{
    char digits[32];
    // to_chars gives the shortest digits that read back as the same double, and writes no
    // terminating zero, hence the string made from `end`.
    const auto [end, fault] = std::to_chars(digits, digits + sizeof digits, value);
    values_[key] = fault == std::errc() ? std::string(digits, end) : "0";
}

void SettingsText::setFlag(const std::string& key, bool value)
{
    values_[key] = value ? "true" : "false";
}

std::string SettingsText::write() const
{
    std::string text;
    // No group read from a file has this name, so the first key written opens a group line.
    std::string group = "\x01";
    // Keys of no group sort first only among themselves: write them, then the groups.
    for (const bool general : {true, false})
        for (const auto& [key, value] : values_) {
            // "zoom/mainWindow" goes under "[zoom]" as "mainWindow". Keys with the same prefix
            // stand together in the map, so one header serves them all.
            const std::size_t slash = key.find('/');
            if ((slash == std::string::npos) != general)
                continue;
            const std::string keyGroup = general ? std::string(GeneralGroup) : key.substr(0, slash);
            if (keyGroup != group) {
                text += (text.empty() ? "[" : "\n[") + keyGroup + "]\n";
                group = keyGroup;
            }
            text += key.substr(general ? 0 : slash + 1) + "=" + value + "\n";
        }
    return text;
}
