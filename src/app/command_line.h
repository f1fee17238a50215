#pragma once
// The command line for scripts: `kelvaro --COMMAND ...`. It runs before any window exists, so
// it needs no display. Results go to standard output, messages (one line each) to standard
// error.

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int Negative = 1; // the command ran and the answer is no
// Wrong arguments, or a file that cannot be read, is no puzzle, or cannot be written.
inline constexpr int BadInput = 2;
} // namespace ExitStatus

struct Console
{
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The arguments after a command's name.
struct Arguments
{
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> options; // name, with its dashes -> value
    std::set<std::string, std::less<>> flags;                // given options without a value

    // The value given to `name`, or nothing.
    const std::string* option(std::string_view name) const;
    bool flag(std::string_view name) const;
};

// One command: a row of the table in command_line.cpp.
struct ScriptCommand
{
    std::string_view name;    // "--convert"
    std::string_view usage;   // what follows the name: "IN OUT [--to futo|block|id]"
    std::string_view summary; // one line for --help
    int minOperands;
    int maxOperands;                         // -1: any number
    std::array<std::string_view, 4> options; // the options it takes, each with a value
    std::array<std::string_view, 2> flags;   // the options it takes without a value
    int (*run)(const Arguments& arguments, Console& console);
};

// Runs the command that `arguments` (the program's name left out) start with and gives its
// exit status; "-h" is "--help". Arguments that do not start with "-" name no command: then
// nothing is run and the answer is nothing, for the window to open (with the one argument as
// its file). A command whose standard output cannot be written ends with exit status 2 and the
// system's reason.
std::optional<int> runCommandLine(const std::vector<std::string>& arguments, Console& console);

// "kelvaro: " + message, as one line on standard error; gives ExitStatus::BadInput.
int refuse(Console& console, const std::string& message);

struct ReadPuzzle;
// The puzzle an operand names, in any of the three forms; "-" is standard input. False, after
// a message naming the operand, when it cannot be read or is no puzzle.
bool readPuzzleOperand(const std::string& operand, Console& console, ReadPuzzle& read);

// A whole number from `min` to `max` given to `option`; nothing, after a message, otherwise.
std::optional<long> numberOption(const Arguments& arguments, std::string_view option, long min,
                                 long max, Console& console);
