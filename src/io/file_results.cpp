/*
 * Looks up the message for a result code in one of two tables and appends the file's name where
 * the entry asks for it. The public functions only choose the table.
 */
#include "io/file_results.h"

#include <iterator>
#include <string_view>

namespace {

struct ResultText
{
    // The entry stands at the position of its code, so a new code needs its text at the same
    // place.
    std::string_view text;
    bool withName; // the file's name follows the text
};

// Indexed by OpenResult.
constexpr ResultText openTexts[] = {
        {"loaded: ", true},
        {"read error", false},
        {"file not found", false},
        {"wrong file ID", false},
        {"not executed", false},
        {"damaged puzzle file", false},
        {"", false},
        {"puzzles in ", true},
};

// Indexed by SaveResult.
constexpr ResultText saveTexts[] = {
        {"saved: ", true},
        {"write error", false},
        {"file not saved", false},
};

// The table is taken by reference to keep its length N, which serves as the bound below.
template<std::size_t N>
std::string textOf(const ResultText (&table)[N], std::size_t code, const std::string& name)
{
    // A code beyond the table gives an empty text; for saveTexts that starts at 3.
    if (code >= std::size(table))
        return {};
    const ResultText& entry = table[code];
    return entry.withName ? std::string(entry.text) + name : std::string(entry.text);
}

} // namespace

std::string openResultText(OpenResult code, const std::string& name)
{
    return textOf(openTexts, static_cast<std::size_t>(code), name);
}

std::string saveResultText(SaveResult code, const std::string& name)
{
    return textOf(saveTexts, static_cast<std::size_t>(code), name);
}

std::string puzzleCaption(const std::string& name) { return "Kelvaro: " + name; }
