/*
 * Turns puzzle blocks written as text into TextPuzzle values and enters them into a Game. A file
 * or literal is cut into trimmed lines, parsePuzzles checks the line counts and widths, and
 * enterPuzzle relies on those widths when it indexes the strings. The text is row first and
 * counted from 0, while the game's cells are column first and counted from 1.
 */
#include "puzzle_text.h"

#include "model/grid.h"
#include "model/numbers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Text with CRLF line ends keeps the '\r' after getline; left in, it would make a line one
        // character too wide.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void expect(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("malformed puzzle text: " + what);
}

} // namespace

std::vector<TextPuzzle> parsePuzzles(const std::string& text)
{
    std::vector<TextPuzzle> puzzles;
    const auto lines = splitLines(text);
    std::string name;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string line = trim(lines[i]);
        if (line.empty()) {
            ++i;
            continue;
        }
        if (line[0] == '#') {
            name = trim(line.substr(1));
            ++i;
            continue;
        }
        TextPuzzle p;
        p.name = name;
        p.size = std::stoi(line);
        expect(p.size >= MinGameSize && p.size <= MaxGameSize, "size " + line);
        const auto n = static_cast<std::size_t>(p.size);
        // Checked before take indexes lines: for N = 4 at i = 0 the block needs 1 + 4 + 4 + 3 = 12
        // lines.
        expect(i + 1 + 3 * n - 1 <= lines.size(), "block too short after " + line);
        ++i;
        // Moves the outer i along, so the three calls below must stay in the order of the block. A
        // blank line inside a block fails the width check.
        auto take = [&](std::vector<std::string>& into, std::size_t count, std::size_t width) {
            for (std::size_t k = 0; k < count; ++k, ++i) {
                into.push_back(trim(lines[i]));
                expect(into.back().size() == width, "line '" + into.back() + "'");
            }
        };
        take(p.givens, n, n);
        take(p.rightSigns, n, n - 1);
        take(p.belowSigns, n - 1, n);
        puzzles.push_back(p);
        // A name serves one block; a following block without its own comment gets an empty name.
        name.clear();
    }
    return puzzles;
}

std::vector<TextPuzzle> loadPuzzles(const std::string& fileName)
{
    std::ifstream in(std::string(KELVARO_PUZZLES_DIR) + "/" + fileName);
    if (!in)
        throw std::runtime_error("cannot read puzzle file " + fileName);
    std::stringstream text;
    text << in.rdbuf();
    return parsePuzzles(text.str());
}

TextPuzzle puzzleFromText(const std::string& text) { return parsePuzzles(text).at(0); }

std::string emptyPuzzleText(int n)
{
    std::string text = std::to_string(n) + "\n";
    for (int r = 0; r < n; ++r)
        text += std::string(static_cast<std::size_t>(n), '0') + "\n";
    for (int r = 0; r < n; ++r)
        text += std::string(static_cast<std::size_t>(n - 1), '.') + "\n";
    for (int r = 0; r < n - 1; ++r)
        text += std::string(static_cast<std::size_t>(n), '.') + "\n";
    return text;
}

void enterPuzzle(Game& g, const TextPuzzle& puzzle)
{
    setGameSize(g, static_cast<std::uint8_t>(puzzle.size));
    clearGrid(g);
    for (int r = 1; r <= puzzle.size; ++r)
        for (int c = 1; c <= puzzle.size; ++c) {
            // For r = 2 and c = 3 the given is givens[1][2] and the cell is cells[3][2].
            Cell& cell = g.puzzle.cells[c][r];
            const auto i = static_cast<std::size_t>(r - 1);
            const auto j = static_cast<std::size_t>(c - 1);
            const char given = puzzle.givens[i][j];
            if (given >= '1' && given <= '9') {
                cell.number = numberBit(given - '0');
                cell.origin = Origin::Given;
            }
            // The last column has no right neighbour, so the sign lines are one character shorter.
            if (c < puzzle.size) {
                const char h = puzzle.rightSigns[i][j];
                cell.rightSign = h == '<' ? Sign::Less : h == '>' ? Sign::Greater : Sign::None;
            }
            if (r < puzzle.size) {
                const char v = puzzle.belowSigns[i][j];
                cell.belowSign = v == '^' ? Sign::Less : v == 'v' ? Sign::Greater : Sign::None;
            }
        }
    // Comes last, once the numbers and signs it works from are in place.
    calcAllOptions(g.puzzle);
}
