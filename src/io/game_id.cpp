#include "io/game_id.h"

#include "io/puzzle_value.h"
#include "model/grid.h"
#include "io/text_lines.h"
#include "model/moves.h"

#include <optional>

namespace {

struct TDirection
{
    char letter;
    int dcol;
    int drow;
    std::string_view edge; // the cells that have no neighbour this way
};

// In the order they are written.
constexpr TDirection directions[] = {
        {'U', 0, -1, "the top row"},
        {'R', 1, 0, "the last column"},
        {'D', 0, 1, "the bottom row"},
        {'L', -1, 0, "the first column"},
};

constexpr std::string_view Digits = "0123456789";

bool InGrid(int col, int row, int size)
{
    return col >= 1 && col <= size && row >= 1 && row <= size;
}

std::string CellAt(int col, int row) { return CellName(std::uint8_t(col), std::uint8_t(row)); }

// The line of the ID, past blank lines and comments; nothing when there is none.
std::optional<TTextLine> IDLine(const std::vector<TTextLine>& lines, std::size_t& next)
{
    for (; next < lines.size(); ++next)
        if (!IsBlankLine(lines[next]) && !IsCommentLine(lines[next]))
            return lines[next++];
    return std::nullopt;
}

std::vector<std::string_view> Cells(std::string_view list)
{
    std::vector<std::string_view> cells;
    for (;;) {
        const auto comma = list.find(',');
        cells.push_back(list.substr(0, comma));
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
bool ReadCell(std::string_view text, int col, int row, const std::string& where, TPuzzle& puzzle,
              std::string& error)
{
    const int size = puzzle.gamesize;
    const std::string_view digits = Digits.substr(0, std::size_t(size) + 1);
    std::string_view letters = text.empty() ? text : text.substr(1);
    const bool wellFormed = !text.empty() && digits.find(text[0]) != std::string_view::npos
            && letters.find_first_not_of("URDL") == std::string_view::npos;
    bool repeated = false;
    for (std::size_t i = 0; i < letters.size(); ++i)
        repeated = repeated || letters.find(letters[i], i + 1) != std::string_view::npos;
    if (!wellFormed || repeated) {
        error = TextError(
                where, "a digit 0.." + std::to_string(size) + " and each of U R D L at most once",
                Quoted(text));
        return false;
    }

    const int number = text[0] - '0';
    if (number > 0)
        puzzle.game[col][row] = {TMask(1u << number), ogGiven, 0, puzzle.game[col][row].hsign,
                                 puzzle.game[col][row].vsign};
    for (const TDirection& d : directions) {
        if (letters.find(d.letter) == std::string_view::npos)
            continue;
        const std::string letter(1, d.letter);
        if (!InGrid(col + d.dcol, row + d.drow, size)) {
            error = TextError(where, "no " + letter + " in " + std::string(d.edge), Quoted(text));
            return false;
        }
        if (SignTowards(puzzle, col, row, d.dcol, d.drow) == sgLess) {
            error = TextError(where,
                              "no " + letter + " as " + CellAt(col + d.dcol, row + d.drow)
                                      + " is greater already",
                              Quoted(text));
            return false;
        }
        SetSignTowards(puzzle, col, row, d.dcol, d.drow, sgGreater);
    }
    return true;
}

} // namespace

bool ReadGameID(std::string_view text, TPuzzle& puzzle, std::string& error)
{
    const std::vector<TTextLine> lines = TextLines(text);
    std::size_t next = 0;
    const std::optional<TTextLine> line = IDLine(lines, next);
    if (!line) {
        error = TextError(LineName(int(lines.size()) + 1), "a game ID", "the end of the text");
        return false;
    }
    const std::string where = LineName(line->number);
    const std::string_view id = line->text;
    const auto colon = id.find(':');
    if (colon != 1 || id[0] < '4' || id[0] > '9') {
        error = TextError(where, "the size 4..9 and \":\"", Quoted(id));
        return false;
    }
    const int size = id[0] - '0';

    const std::vector<std::string_view> cells = Cells(id.substr(colon + 1));
    if (cells.size() != std::size_t(size * size)) {
        error = TextError(where, std::to_string(size * size) + " cells",
                          std::to_string(cells.size()));
        return false;
    }

    TPuzzle read = EmptyPuzzle(std::uint8_t(size));
    for (int i = 0; i < size * size; ++i) {
        const int col = i % size + 1;
        const int row = i / size + 1;
        if (!ReadCell(cells[std::size_t(i)], col, row, where + ", cell " + CellAt(col, row), read,
                      error))
            return false;
    }
    if (const auto repeat = FindRepeat(read)) {
        error = TextError(where + ", cell " + CellAt(repeat->col, repeat->row),
                          "each number once in " + RepeatLine(*repeat),
                          std::to_string(repeat->number) + " twice");
        return false;
    }
    if (const std::optional<TTextLine> extra = IDLine(lines, next)) {
        error = TextError(LineName(extra->number), "the end of the puzzle", Quoted(extra->text));
        return false;
    }

    CalcAllOptions(read);
    puzzle = read;
    return true;
}

std::string WriteGameID(const TPuzzle& puzzle)
{
    const int size = puzzle.gamesize;
    std::string id = std::to_string(size) + ":";
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) {
            id += Digits[std::size_t(GivenNumber(puzzle.game[col][row]))];
            for (const TDirection& d : directions)
                if (InGrid(col + d.dcol, row + d.drow, size)
                    && SignTowards(puzzle, col, row, d.dcol, d.drow) == sgGreater)
                    id += d.letter;
            id += ',';
        }
    return id;
}
