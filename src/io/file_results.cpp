#include "io/file_results.h"

#include <iterator>
#include <string_view>

namespace {

struct ResultText
{
    std::string_view text;
    bool withName; // the file's name follows the text
};

// Indexed by TOpenResult.
constexpr ResultText openTexts[] = {
        {"loaded: ", true},       {"read error", false},   {"file not found", false},
        {"wrong file ID", false}, {"not executed", false}, {"damaged puzzle file", false},
};

// Indexed by TSaveResult.
constexpr ResultText saveTexts[] = {
        {"saved: ", true},
        {"write error", false},
        {"file not saved", false},
};

template<std::size_t N>
std::string TextOf(const ResultText (&table)[N], std::uint8_t code, const std::string& name)
{
    if (code >= std::size(table))
        return {};
    const ResultText& entry = table[code];
    return entry.withName ? std::string(entry.text) + name : std::string(entry.text);
}

} // namespace

std::string OpenResultText(std::uint8_t code, const std::string& name)
{
    return TextOf(openTexts, code, name);
}

std::string SaveResultText(std::uint8_t code, const std::string& name)
{
    return TextOf(saveTexts, code, name);
}

std::string PuzzleCaption(const std::string& name) { return "Kelvaro: " + name; }
