#pragma once
// Lines of a puzzle text, numbered for the messages that point at them.

#include <string>
#include <string_view>
#include <vector>

struct TextLine
{
    int number = 0;        // 1 for the first line of the text
    std::string_view text; // without the line end and without blanks around it
};

// `text` without blanks, tabs and carriage returns around it.
std::string_view trimmed(std::string_view text);

// Every line of `text`; a line end may be "\n" or "\r\n".
std::vector<TextLine> textLines(std::string_view text);

// Lines that are no part of a puzzle: blank ones and comments, which start with '#'.
bool isBlankLine(const TextLine& line);
bool isCommentLine(const TextLine& line);

// A piece of text as a message shows it: in quotes, cut short when long, with every byte that
// is not printable ASCII as '?', so that a binary file gives a readable line.
std::string quoted(std::string_view text);

// The one-line message of a text that is no puzzle: "line 3: expected 5 digits 0..5, found
// \"12a45\"". `where` is "line 3" or "line 1, cell B2".
std::string textError(const std::string& where, const std::string& expected,
                      const std::string& found);
std::string lineName(int number);
