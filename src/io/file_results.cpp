#include "io/file_results.h"

#include <iterator>

namespace {

struct ResultText
{
    const char* text;
    bool withName; // the file's name follows the text
};

// Indexed by TOpenResult.
const ResultText openTexts[] = {
        {"loaded: ", true},       {"read error", false},   {"file not found", false},
        {"wrong file ID", false}, {"not executed", false}, {"damaged puzzle file", false},
};

// Indexed by TSaveResult.
const ResultText saveTexts[] = {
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
    return entry.withName ? entry.text + name : entry.text;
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
