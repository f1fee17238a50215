/*
 * Splits a text into numbered lines and words the messages about them. The lines are views into
 * the caller's text, which must outlive them.
 */
#include "io/text_lines.h"

namespace {

constexpr std::size_t QuotedLength = 40;

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<TextLine> textLines(std::string_view text)
{
    std::vector<TextLine> lines;
    int number = 1;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Blank lines are kept, so that numbers match the text: "a\n\nb" gives three lines. A line
        // end at the very end adds none: "a\n" gives one.
        lines.push_back({number++, trimmed(text.substr(0, end))});
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isBlankLine(const TextLine& line) { return line.text.empty(); }

bool isCommentLine(const TextLine& line) { return line.text.starts_with('#'); }

std::string quoted(std::string_view text)
{
    std::string shown = "\"";
    // The cut counts bytes, so a UTF-8 letter of two bytes shows as two '?'.
    for (const char c : text.substr(0, QuotedLength))
        shown += c >= ' ' && c <= '~' ? c : '?';
    if (text.size() > QuotedLength)
        shown += "...";
    return shown + "\"";
}

std::string textError(const std::string& where, const std::string& expected,
                      const std::string& found)
{
    return where + ": expected " + expected + ", found " + found;
}

std::string lineName(int number) { return "line " + std::to_string(number); }
