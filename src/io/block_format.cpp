/*
 * Reads and writes the block format from one table of three sections: givens, signs to the right,
 * signs below. Each section knows its line count, its width, its characters and how a character
 * gets into a cell and back, so readBlock and writeBlock are the same double loop in two
 * directions. LineReader hands over the lines and hides comments. readBlock fills a local puzzle
 * and copies it out at the very end, so that an error on the way leaves the caller's values alone.
 */
#include "io/block_format.h"

#include "io/puzzle_value.h"
#include "model/grid.h"
#include "io/text_lines.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view Digits = "0123456789";
// Indexed by Sign.
constexpr std::string_view RowSigns = ".<>";
// The position of a character is the value of its Sign, so '^' stands for the same sign as '<' and
// 'v' for the same as '>'. The order must not change on its own.
constexpr std::string_view ColumnSigns = ".^v";

// One part of a block: `lines` lines of `width` characters, lines and characters counted from
// 1; each character is stored in the cell (col, row) it belongs to.
struct Section
{
    // The two flags give the shape: for size 5 the sections have 5 lines of 5 characters, 5 of 4
    // and 4 of 5.
    bool rowLines; // N lines, else N - 1
    bool rowWide;  // N characters, else N - 1
    // The characters allowed at this size; the position of a character in it is the index handed
    // to store.
    std::string_view (*alphabet)(int size);
    // The wording of what a line should have been, for the error text.
    std::string (*expected)(int size);
    void (*store)(Cell& cell, std::size_t index);
    char (*write)(const Cell& cell);
};

// In the order of the text. readBlock treats the first entry as the givens when it notes line
// numbers, so that one has to stay in front.
constexpr Section sections[] = {
        {true, true, [](int size) { return Digits.substr(0, std::size_t(size) + 1); },
         [](int size) {
             const std::string n = std::to_string(size);
             return n + " digits 0.." + n;
         },
         [](Cell& cell, std::size_t digit) {
             // A 0 leaves the cell empty as emptyPuzzle made it. Otherwise the whole cell is
             // replaced, so its signs are carried over; digit 3 becomes the bit 1 << 3.
             if (digit > 0)
                 cell = {NumberSet(1u << digit), Origin::Given, 0, cell.rightSign, cell.belowSign};
         },
         [](const Cell& cell) { return Digits[std::size_t(givenNumber(cell))]; }},
        {true, false, [](int) { return RowSigns; },
         [](int size) { return std::to_string(size - 1) + " signs of . < >"; },
         [](Cell& cell, std::size_t sign) { cell.rightSign = static_cast<Sign>(sign); },
         [](const Cell& cell) { return RowSigns[static_cast<std::size_t>(cell.rightSign)]; }},
        {false, true, [](int) { return ColumnSigns; },
         [](int size) { return std::to_string(size) + " signs of . ^ v"; },
         [](Cell& cell, std::size_t sign) { cell.belowSign = static_cast<Sign>(sign); },
         [](const Cell& cell) { return ColumnSigns[static_cast<std::size_t>(cell.belowSign)]; }},
};

int count(bool full, int size) { return full ? size : size - 1; }

// Walks the lines of a text, past comments.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : lines_(textLines(text)) { }

    // The next line that is no comment, or nothing at the end; blank lines are returned.
    std::optional<TextLine> next()
    {
        // Comments are skipped inside a block as well, but a blank line is returned and then fails
        // the width check there.
        while (next_ < lines_.size() && isCommentLine(lines_[next_]))
            ++next_;
        if (next_ == lines_.size())
            return std::nullopt;
        return lines_[next_++];
    }

    // Skips blank lines and comments, remembering the last comment.
    void skipBlanks(std::string& lastComment)
    {
        for (; next_ < lines_.size(); ++next_) {
            const TextLine& line = lines_[next_];
            if (isCommentLine(line))
                lastComment = std::string(trimmed(line.text.substr(1)));
            else if (!isBlankLine(line))
                break;
        }
    }

    // The number reported when the text ends too early: one past the last line.
    int endLine() const { return int(lines_.size()) + 1; }

private:
    std::vector<TextLine> lines_;
    std::size_t next_ = 0;
};

std::string found(const std::optional<TextLine>& line)
{
    if (!line)
        return "the end of the text";
    return isBlankLine(*line) ? "an empty line" : quoted(line->text);
}

} // namespace

bool readBlock(std::string_view text, Puzzle& puzzle, std::string& name, std::string& error)
{
    LineReader reader(text);
    std::string comment;
    reader.skipBlanks(comment);

    const std::optional<TextLine> sizeLine = reader.next();
    const std::string_view sizes = "456789";
    // The length is checked before the first character is read, so "10" or "4 4" is refused as a
    // whole.
    if (!sizeLine || sizeLine->text.size() != 1 || sizes.find(sizeLine->text[0]) == sizes.npos) {
        error = textError(lineName(sizeLine ? sizeLine->number : reader.endLine()), "the size 4..9",
                          found(sizeLine));
        return false;
    }
    const int size = sizeLine->text[0] - '0';

    Puzzle read = emptyPuzzle(std::uint8_t(size));
    // The text line of each row of givens, because comments in between make it differ from a fixed
    // offset; a repeat found later is reported with it.
    int givenLines[MaxGameSize + 1] = {};
    for (const Section& section : sections) {
        const int width = count(section.rowWide, size);
        const std::string_view alphabet = section.alphabet(size);
        for (int i = 1; i <= count(section.rowLines, size); ++i) {
            const std::optional<TextLine> line = reader.next();
            // The end of the text is tested first, as the other tests read the line.
            const bool fits = line && line->text.size() == std::size_t(width)
                    && line->text.find_first_not_of(alphabet) == std::string_view::npos;
            if (!fits) {
                error = textError(lineName(line ? line->number : reader.endLine()),
                                  section.expected(size), found(line));
                return false;
            }
            for (int k = 1; k <= width; ++k) {
                // Lines of the first two sections are rows, those of the last one are the
                // gaps between rows, whose characters stand under the columns.
                Cell& cell = read.cells[k][i];
                // find always succeeds here, since the line was checked against the same alphabet.
                section.store(cell, alphabet.find(line->text[std::size_t(k - 1)]));
            }
            if (&section == &sections[0])
                givenLines[i] = line->number;
        }
    }

    // Can only be checked once all givens are read, as a repeat may lie in a column.
    if (const auto repeat = findRepeat(read)) {
        error = textError(lineName(givenLines[repeat->row]),
                          "each number once in " + repeatLine(*repeat),
                          std::to_string(repeat->number) + " twice");
        return false;
    }

    std::string after;
    // Trailing comments go into a string of their own, so they do not replace the puzzle's name.
    reader.skipBlanks(after);
    if (const std::optional<TextLine> extra = reader.next()) {
        error = textError(lineName(extra->number), "the end of the puzzle", found(extra));
        return false;
    }

    // Comes last because the options depend on all the givens.
    calcAllOptions(read);
    puzzle = read;
    name = comment;
    return true;
}

std::string writeBlock(const Puzzle& puzzle, std::string_view name)
{
    std::string text;
    if (!name.empty())
        text += "# " + std::string(name) + "\n";
    const int size = puzzle.size;
    text += std::to_string(size) + "\n";
    // Sections, lines and characters run exactly as in readBlock, so the text can be read back.
    for (const Section& section : sections)
        for (int i = 1; i <= count(section.rowLines, size); ++i) {
            for (int k = 1; k <= count(section.rowWide, size); ++k)
                text += section.write(puzzle.cells[k][i]);
            text += '\n';
        }
    return text;
}
