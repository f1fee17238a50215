/*
 * Reads and writes a puzzle as one line: the size, a colon, then the cells in reading order, each
 * a digit with the letters of the neighbours it is greater than. readGameID splits the line, lets
 * readCell enter each cell into a local puzzle, then checks the whole grid for repeats and the
 * rest of the text for further lines. Only after that are the options calculated and the caller's
 * puzzle replaced. Both directions share the table of directions and its order.
 */
#include "io/game_id.h"

#include "model/cell_name.h"

#include "io/puzzle_value.h"
#include "model/grid.h"
#include "io/text_lines.h"
#include "model/moves.h"

#include <optional>

namespace {

// A letter and the step to the neighbour it points at; rows grow downwards, so U has drow -1.
struct Direction
{
    char letter;
    int dcol;
    int drow;
    std::string_view edge; // the cells that have no neighbour this way
};

// In the order they are written.
constexpr Direction directions[] = {
        {'U', 0, -1, "the top row"},
        {'R', 1, 0, "the last column"},
        {'D', 0, 1, "the bottom row"},
        {'L', -1, 0, "the first column"},
};

constexpr std::string_view Digits = "0123456789";

bool inGrid(int col, int row, int size)
{
    return col >= 1 && col <= size && row >= 1 && row <= size;
}

// The line of the ID, past blank lines and comments; nothing when there is none.
std::optional<TextLine> idLine(const std::vector<TextLine>& lines, std::size_t& next)
{
    for (; next < lines.size(); ++next)
        if (!isBlankLine(lines[next]) && !isCommentLine(lines[next]))
            return lines[next++];
    return std::nullopt;
}

// Splits at the commas. The pieces are views into the list, so the text behind it has to outlive
// them.
std::vector<std::string_view> cellTexts(std::string_view list)
{
    std::vector<std::string_view> cells;
    for (;;) {
        const auto comma = list.find(',');
        cells.push_back(list.substr(0, comma));
        // Must come before the prefix is removed, as comma + 1 would wrap to 0 for npos and the
        // loop would never end.
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    // A comma after the last cell ends the list.
    if (cells.back().empty())
        cells.pop_back();
    return cells;
}

// Reads one cell into `puzzle`; false with `error` when it is no cell.
bool readCell(std::string_view text, int col, int row, const std::string& where, Puzzle& puzzle,
              std::string& error)
{
    const int size = puzzle.size;
    // The digits are cut to the size: for size 5 only 0..5 are accepted.
    const std::string_view digits = Digits.substr(0, std::size_t(size) + 1);
    // substr(1) throws on an empty string, so an empty cell text is kept as it is and refused
    // below.
    std::string_view letters = text.empty() ? text : text.substr(1);
    const bool wellFormed = !text.empty() && digits.find(text[0]) != std::string_view::npos
            && letters.find_first_not_of("URDL") == std::string_view::npos;
    bool repeated = false;
    // Looks for each letter again behind its own position, so "3UU" is refused and "3UR" is not.
    for (std::size_t i = 0; i < letters.size(); ++i)
        repeated = repeated || letters.find(letters[i], i + 1) != std::string_view::npos;
    if (!wellFormed || repeated) {
        error = textError(
                where, "a digit 0.." + std::to_string(size) + " and each of U R D L at most once",
                quoted(text));
        return false;
    }

    const int number = text[0] - '0';
    // The assignment replaces the whole cell, so its signs are copied along. With number 0 the
    // cell stays empty but may still have letters.
    if (number > 0)
        puzzle.cells[col][row] = {NumberSet(1u << number), Origin::Given, 0,
                                  puzzle.cells[col][row].rightSign,
                                  puzzle.cells[col][row].belowSign};
    for (const Direction& d : directions) {
        if (letters.find(d.letter) == std::string_view::npos)
            continue;
        const std::string letter(1, d.letter);
        if (!inGrid(col + d.dcol, row + d.drow, size)) {
            error = textError(where, "no " + letter + " in " + std::string(d.edge), quoted(text));
            return false;
        }
        // Both neighbours can speak about the same sign. In "0R,0L" the first cell claims to be
        // greater than the second, so the L of the second would contradict it.
        if (signTowards(puzzle, col, row, d.dcol, d.drow) == Sign::Less) {
            error = textError(where,
                              "no " + letter + " as " + cellName(col + d.dcol, row + d.drow)
                                      + " is greater already",
                              quoted(text));
            return false;
        }
        // The cell with the letter is the greater one, whichever of the two stores the sign.
        setSignTowards(puzzle, col, row, d.dcol, d.drow, Sign::Greater);
    }
    return true;
}

} // namespace

bool readGameID(std::string_view text, Puzzle& puzzle, std::string& error)
{
    // next is shared by both calls of idLine: after the first it stands behind the ID, so the
    // second finds any further text.
    const std::vector<TextLine> lines = textLines(text);
    std::size_t next = 0;
    const std::optional<TextLine> line = idLine(lines, next);
    if (!line) {
        error = textError(lineName(int(lines.size()) + 1), "a game ID", "the end of the text");
        return false;
    }
    const std::string where = lineName(line->number);
    const std::string_view id = line->text;
    const auto colon = id.find(':');
    // A missing colon gives npos, which is not 1 either, so id[0] is read only when there is a
    // character before the colon.
    if (colon != 1 || id[0] < '4' || id[0] > '9') {
        error = textError(where, "the size 4..9 and \":\"", quoted(id));
        return false;
    }
    const int size = id[0] - '0';

    const std::vector<std::string_view> cells = cellTexts(id.substr(colon + 1));
    // Checked before the loop, which takes size * size cells without a further test.
    if (cells.size() != std::size_t(size * size)) {
        error = textError(where, std::to_string(size * size) + " cells",
                          std::to_string(cells.size()));
        return false;
    }

    Puzzle read = emptyPuzzle(std::uint8_t(size));
    for (int i = 0; i < size * size; ++i) {
        // For size 5, i = 7 is column 3 of row 2.
        const int col = i % size + 1;
        const int row = i / size + 1;
        if (!readCell(cells[std::size_t(i)], col, row, where + ", cell " + cellName(col, row), read,
                      error))
            return false;
    }
    // Repeats are looked for when the grid is complete, and the message names the cell that
    // findRepeat returns.
    if (const auto repeat = findRepeat(read)) {
        error = textError(where + ", cell " + cellName(repeat->col, repeat->row),
                          "each number once in " + repeatLine(*repeat),
                          std::to_string(repeat->number) + " twice");
        return false;
    }
    if (const std::optional<TextLine> extra = idLine(lines, next)) {
        error = textError(lineName(extra->number), "the end of the puzzle", quoted(extra->text));
        return false;
    }

    calcAllOptions(read);
    puzzle = read;
    return true;
}

std::string writeGameID(const Puzzle& puzzle)
{
    const int size = puzzle.size;
    std::string id = std::to_string(size) + ":";
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) {
            id += Digits[std::size_t(givenNumber(puzzle.cells[col][row]))];
            // Each sign is written once, by its greater cell. The grid check comes first so that
            // no neighbour outside is asked for.
            for (const Direction& d : directions)
                if (inGrid(col + d.dcol, row + d.drow, size)
                    && signTowards(puzzle, col, row, d.dcol, d.drow) == Sign::Greater)
                    id += d.letter;
            // The last cell gets a comma too, which cellTexts accepts as the end of the list.
            id += ',';
        }
    return id;
}
