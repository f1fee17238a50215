#include "io/block_format.h"

#include "io/puzzle_value.h"
#include "model/grid.h"
#include "io/text_lines.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view Digits = "0123456789";
// Indexed by TSign.
constexpr std::string_view RowSigns = ".<>";
constexpr std::string_view ColumnSigns = ".^v";

// One part of a block: `lines` lines of `width` characters, lines and characters counted from
// 1; each character is stored in the cell (col, row) it belongs to.
struct TSection
{
    bool rowLines; // N lines, else N - 1
    bool rowWide;  // N characters, else N - 1
    std::string_view (*alphabet)(int size);
    std::string (*expected)(int size);
    void (*store)(TCell& cell, std::size_t index);
    char (*write)(const TCell& cell);
};

constexpr TSection sections[] = {
        {true, true, [](int size) { return Digits.substr(0, std::size_t(size) + 1); },
         [](int size) {
             const std::string n = std::to_string(size);
             return n + " digits 0.." + n;
         },
         [](TCell& cell, std::size_t digit) {
             if (digit > 0)
                 cell = {TMask(1u << digit), ogGiven, 0, cell.hsign, cell.vsign};
         },
         [](const TCell& cell) { return Digits[std::size_t(GivenNumber(cell))]; }},
        {true, false, [](int) { return RowSigns; },
         [](int size) { return std::to_string(size - 1) + " signs of . < >"; },
         [](TCell& cell, std::size_t sign) { cell.hsign = std::uint8_t(sign); },
         [](const TCell& cell) { return RowSigns[cell.hsign]; }},
        {false, true, [](int) { return ColumnSigns; },
         [](int size) { return std::to_string(size) + " signs of . ^ v"; },
         [](TCell& cell, std::size_t sign) { cell.vsign = std::uint8_t(sign); },
         [](const TCell& cell) { return ColumnSigns[cell.vsign]; }},
};

int Count(bool full, int size) { return full ? size : size - 1; }

// Walks the lines of a text, past comments.
class TLineReader
{
public:
    explicit TLineReader(std::string_view text) : lines_(TextLines(text)) { }

    // The next line that is no comment, or nothing at the end; blank lines are returned.
    std::optional<TTextLine> Next()
    {
        while (next_ < lines_.size() && IsCommentLine(lines_[next_]))
            ++next_;
        if (next_ == lines_.size())
            return std::nullopt;
        return lines_[next_++];
    }

    // Skips blank lines and comments, remembering the last comment.
    void SkipBlanks(std::string& lastComment)
    {
        for (; next_ < lines_.size(); ++next_) {
            const TTextLine& line = lines_[next_];
            if (IsCommentLine(line))
                lastComment = std::string(Trimmed(line.text.substr(1)));
            else if (!IsBlankLine(line))
                break;
        }
    }

    int EndLine() const { return int(lines_.size()) + 1; }

private:
    std::vector<TTextLine> lines_;
    std::size_t next_ = 0;
};

std::string Found(const std::optional<TTextLine>& line)
{
    if (!line)
        return "the end of the text";
    return IsBlankLine(*line) ? "an empty line" : Quoted(line->text);
}

} // namespace

bool ReadBlock(std::string_view text, TPuzzle& puzzle, std::string& name, std::string& error)
{
    TLineReader reader(text);
    std::string comment;
    reader.SkipBlanks(comment);

    const std::optional<TTextLine> sizeLine = reader.Next();
    const std::string_view sizes = "456789";
    if (!sizeLine || sizeLine->text.size() != 1 || sizes.find(sizeLine->text[0]) == sizes.npos) {
        error = TextError(LineName(sizeLine ? sizeLine->number : reader.EndLine()), "the size 4..9",
                          Found(sizeLine));
        return false;
    }
    const int size = sizeLine->text[0] - '0';

    TPuzzle read = EmptyPuzzle(std::uint8_t(size));
    int givenLines[MaxGameSize + 1] = {};
    for (const TSection& section : sections) {
        const int width = Count(section.rowWide, size);
        const std::string_view alphabet = section.alphabet(size);
        for (int i = 1; i <= Count(section.rowLines, size); ++i) {
            const std::optional<TTextLine> line = reader.Next();
            const bool fits = line && line->text.size() == std::size_t(width)
                    && line->text.find_first_not_of(alphabet) == std::string_view::npos;
            if (!fits) {
                error = TextError(LineName(line ? line->number : reader.EndLine()),
                                  section.expected(size), Found(line));
                return false;
            }
            for (int k = 1; k <= width; ++k) {
                // Lines of the first two sections are rows, those of the last one are the
                // gaps between rows, whose characters stand under the columns.
                TCell& cell = read.game[k][i];
                section.store(cell, alphabet.find(line->text[std::size_t(k - 1)]));
            }
            if (&section == &sections[0])
                givenLines[i] = line->number;
        }
    }

    if (const auto repeat = FindRepeat(read)) {
        error = TextError(LineName(givenLines[repeat->row]),
                          "each number once in " + RepeatLine(*repeat),
                          std::to_string(repeat->number) + " twice");
        return false;
    }

    std::string after;
    reader.SkipBlanks(after);
    if (const std::optional<TTextLine> extra = reader.Next()) {
        error = TextError(LineName(extra->number), "the end of the puzzle", Found(extra));
        return false;
    }

    CalcAllOptions(read);
    puzzle = read;
    name = comment;
    return true;
}

std::string WriteBlock(const TPuzzle& puzzle, std::string_view name)
{
    std::string text;
    if (!name.empty())
        text += "# " + std::string(name) + "\n";
    const int size = puzzle.gamesize;
    text += std::to_string(size) + "\n";
    for (const TSection& section : sections)
        for (int i = 1; i <= Count(section.rowLines, size); ++i) {
            for (int k = 1; k <= Count(section.rowWide, size); ++k)
                text += section.write(puzzle.game[k][i]);
            text += '\n';
        }
    return text;
}
