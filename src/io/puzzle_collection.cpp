/*
 * Splits a text at its blank lines into sections and reads each as game IDs or as one block. A
 * group of comments alone is joined to the section after it, so it can name the puzzle there. The
 * puzzles are gathered aside and handed over only when all sections have been read.
 */
#include "io/puzzle_collection.h"

#include "io/block_format.h"
#include "io/game_id.h"
#include "io/puzzle_formats.h"
#include "io/text_lines.h"

#include <optional>
#include <utility>

namespace {

// The lines first..last of `lines` as a text of its own, after as many empty lines as come
// before them, so that a reader's message names the line of the whole text.
std::string sectionText(const std::vector<TextLine>& lines, std::size_t first, std::size_t last)
{
    std::string text(std::size_t(lines[first].number - 1), '\n');
    for (std::size_t i = first; i < last; ++i) {
        text += lines[i].text;
        text += '\n';
    }
    return text;
}

std::string commentName(std::string_view comment)
{
    return std::string(trimmed(comment.substr(1)));
}

} // namespace

bool readPuzzleCollection(std::string_view text, std::vector<CollectedPuzzle>& puzzles,
                          std::string& error)
{
    const std::vector<TextLine> lines = textLines(text);
    std::vector<CollectedPuzzle> read;
    std::optional<std::size_t> commentsFrom; // comments alone name the section after them
    std::size_t i = 0;
    while (i < lines.size()) {
        if (isBlankLine(lines[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool content = false;
        for (; end < lines.size() && !isBlankLine(lines[end]); ++end)
            content = content || !isCommentLine(lines[end]);
        if (!content) {
            // Keeps the earliest start when several groups of comments follow one another.
            commentsFrom = commentsFrom.value_or(i);
            i = end;
            continue;
        }
        const std::size_t first = commentsFrom.value_or(i);
        commentsFrom.reset();
        const std::string section = sectionText(lines, first, end);
        if (detectFormat(section) == PuzzleFormat::GameId) {
            std::string name;
            for (std::size_t k = first; k < end; ++k) {
                if (isBlankLine(lines[k]))
                    continue;
                if (isCommentLine(lines[k])) {
                    // The last comment before an ID is the one that names it.
                    name = commentName(lines[k].text);
                    continue;
                }
                CollectedPuzzle entry;
                std::string lineError;
                if (!readGameID(lines[k].text, entry.puzzle, lineError)) {
                    // The reader was given a single line, so the line's number in the whole text
                    // is put in front here.
                    error = lineName(lines[k].number) + ": " + lineError;
                    return false;
                }
                // Taking the name empties it, so a following ID without a comment of its own does
                // not inherit this one.
                entry.name = std::exchange(name, {});
                read.push_back(std::move(entry));
            }
        } else {
            CollectedPuzzle entry;
            if (!readBlock(section, entry.puzzle, entry.name, error))
                return false;
            read.push_back(std::move(entry));
        }
        i = end;
    }
    puzzles = std::move(read);
    return true;
}
