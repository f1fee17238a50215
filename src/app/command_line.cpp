/*
 * Turns the program's arguments into one command run and its exit status. runCommandLine looks the
 * first argument up in the commands table, parseArguments sorts the rest into operands, options
 * and flags by the limits of that row, and the row's function then runs with the result. Because
 * the operand count is checked there, a command may index operands up to its minimum without a
 * test of its own. readPuzzleOperand and numberOption are helpers for the commands, and refuse is
 * the common way out for bad input: it prints the message and gives the status to return.
 */
#include "app/command_line.h"

#include "app/convert_command.h"
#include "app/explain_command.h"
#include "app/generate_command.h"
#include "app/rate_command.h"
#include "app/print_command.h"
#include "app/solve_command.h"
#include "io/puzzle_formats.h"

#include "kelvaro_version.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <istream>
#include <iterator>
#include <limits>
#include <system_error>
#include <ostream>

namespace {

// Declared ahead because the table needs the addresses of both functions, while runHelp itself
// walks the table.
int runHelp(const Arguments&, Console& console);
int runVersion(const Arguments&, Console& console);

// Every command of the program. A new one is a row here and a function.
const ScriptCommand commands[] = {
        {"--help", "", "lists the commands", 0, 0, {}, {}, runHelp},
        {"--version", "", "prints the version", 0, 0, {}, {}, runVersion},
        {"--convert",
         "IN OUT [--to futo|block|id]",
         "converts the puzzle IN, or a picture of one, into OUT; - is standard input or output",
         2,
         2,
         {"--to"},
         {},
         runConvert},
        {"--solve",
         "FILE [--limit K]",
         "prints the solutions in the order GO shows them, at most K",
         1,
         1,
         {"--limit"},
         {},
         runSolve},
        {"--generate",
         "N LEVEL [--seed S] [--count K] [-o FILE]",
         "makes new puzzles of size N at LEVEL: easy, tricky, hard, extreme or recursive",
         2,
         2,
         {"--seed", "--count", "-o"},
         {},
         runGenerate},
        {"--rate",
         "FILE",
         "prints the level of the puzzle FILE, its hardest technique and the hint presses it takes",
         1,
         1,
         {},
         {},
         runRate},
        {"--explain",
         "FILE",
         "prints every step of solving the puzzle FILE, then the solved grid",
         1,
         1,
         {},
         {},
         runExplain},
        {"--print",
         "FILE... -o OUT.pdf [--scale S] [--options] [--paper a4|letter]",
         "lays the puzzles out six to a page of the PDF file OUT.pdf",
         1,
         -1,
         {"-o", "--scale", "--paper"},
         {"--options"},
         runPrint},
};

// A synopsis longer than this has its summary on the next line.
constexpr std::size_t SynopsisColumn = 40;

// Shared by the help list and the usage hint after wrong arguments, so the two cannot differ.
std::string synopsisOf(const ScriptCommand& command)
{
    std::string synopsis(command.name);
    if (!command.usage.empty())
        synopsis += " " + std::string(command.usage);
    return synopsis;
}

// The column is as wide as the longest synopsis that fits SynopsisColumn. With this table that is
// --convert with 37 characters, so each summary starts after 41: the 24 of --solve follow an
// indent of 2 and get 37 + 2 - 24 = 15 spaces, while the 51 of --generate stand on a line of their
// own and the next line starts with 41 spaces.
int runHelp(const Arguments&, Console& console)
{
    std::size_t width = 0;
    for (const ScriptCommand& command : commands)
        if (synopsisOf(command).size() <= SynopsisColumn)
            width = std::max(width, synopsisOf(command).size());
    console.out << "Usage: kelvaro [FILE]\n"
                   "       kelvaro COMMAND ...\n"
                   "\n"
                   "Without a command the window opens, with the puzzle FILE if one is given: a\n"
                   ".futo file, a block text or a game ID.\n"
                   "\n"
                   "Commands:\n";
    for (const ScriptCommand& command : commands) {
        const std::string synopsis = synopsisOf(command);
        // Longer than width also means longer than SynopsisColumn, as width is the greatest length
        // within it. The test also keeps the unsigned subtraction below from wrapping round.
        if (synopsis.size() > width)
            console.out << "  " << synopsis << "\n" << std::string(width + 4, ' ');
        else
            console.out << "  " << synopsis << std::string(width + 2 - synopsis.size(), ' ');
        console.out << command.summary << "\n";
    }
    console.out << "\nExit status: 0 done, 1 the answer is no, 2 bad arguments or input.\n";
    return ExitStatus::Success;
}

int runVersion(const Arguments&, Console& console)
{
    console.out << "kelvaro " << KelvaroVersion << "\n"
                << KelvaroCopyright << "\n"
                << KelvaroLicence << "\n";
    return ExitStatus::Success;
}

// Rows leave unused places of their arrays as empty views, so without the first test an empty name
// would count as listed.
template<std::size_t N>
bool lists(const std::array<std::string_view, N>& names, std::string_view name)
{
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

// Splits the arguments after the command's name; false with `problem` when they do not fit it.
bool parseArguments(const ScriptCommand& command, const std::vector<std::string>& given,
                    Arguments& arguments, std::string& problem)
{
    // Set by "--", after which everything is an operand: "--solve -- -x.futo" names the file
    // -x.futo.
    bool optionsEnd = false;
    // Starts at 1, as given[0] is the command's own name.
    for (std::size_t i = 1; i < given.size(); ++i) {
        const std::string& argument = given[i];
        // "-" alone is an operand: standard input or output.
        if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
            arguments.operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnd = true;
        } else if (lists(command.flags, argument)) {
            arguments.flags.insert(argument);
        } else if (!lists(command.options, argument)) {
            problem = "unknown option " + argument;
            return false;
        } else if (i + 1 == given.size()) {
            problem = argument + " needs a value";
            return false;
        } else {
            // The next argument is the value whatever it looks like, so "-o -" and "--seed -5" are
            // both stored and left for the command to judge. A repeated option keeps its last
            // value.
            arguments.options[argument] = given[++i];
        }
    }
    const int count = int(arguments.operands.size());
    // A negative maxOperands skips the upper test: --print takes one file or more, --convert
    // exactly two.
    if (count < command.minOperands || (command.maxOperands >= 0 && count > command.maxOperands)) {
        problem = count < command.minOperands ? "too few arguments" : "too many arguments";
        return false;
    }
    return true;
}

} // namespace

// The pointer leads into the options map, so it must not outlive this object. Null tells an option
// that was not given from one given an empty value.
const std::string* Arguments::option(std::string_view name) const
{
    const auto found = options.find(name);
    return found == options.end() ? nullptr : &found->second;
}

bool Arguments::flag(std::string_view name) const { return flags.find(name) != flags.end(); }

int refuse(Console& console, const std::string& message)
{
    // One line each: an argument that the message repeats may hold a line end.
    std::string line = message;
    // The lambda takes unsigned char so that bytes from 0x80 up, as in UTF-8 file names, are kept;
    // as signed char they would be negative and turn into question marks.
    std::replace_if(
            line.begin(), line.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; }, '?');
    console.err << "kelvaro: " << line << "\n";
    return ExitStatus::BadInput;
}

bool readPuzzleOperand(const std::string& operand, Console& console, ReadPuzzle& read)
{
    std::string error;
    if (operand == "-") {
        // Bounded as files are: an endless input is no puzzle.
        std::string bytes(MaxPuzzleBytes + 1, '\0');
        // An input shorter than the buffer puts the stream in a failed state, but gcount still
        // tells how many bytes came, and the buffer is cut to them. A full buffer means the input
        // is longer than MaxPuzzleBytes.
        console.in.read(bytes.data(), std::streamsize(bytes.size()));
        bytes.resize(std::size_t(console.in.gcount()));
        if (readPuzzleStart(bytes, read, error))
            return true;
        refuse(console, "standard input: " + error);
        return false;
    }
    if (readPuzzleFile(operand, read, error, true))
        return true;
    refuse(console, operand + ": " + error);
    return false;
}

// The answer is nothing both for an option that was not given, silently, and for a bad value,
// after a message. A caller that must tell the two apart asks arguments.option first.
std::optional<long> numberOption(const Arguments& arguments, std::string_view option, long min,
                                 long max, Console& console)
{
    const std::string* text = arguments.option(option);
    if (!text)
        return std::nullopt;
    long value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, fault] = std::from_chars(text->data(), end, value);
    // The number must take up the whole text: "12x" stops early, "" and "+5" are no numbers to
    // from_chars, and a value too large for long comes back as a fault.
    if (fault != std::errc() || stop != end || value < min || value > max) {
        const std::string range = max == std::numeric_limits<long>::max()
                ? std::to_string(min) + " or more"
                : "from " + std::to_string(min) + " to " + std::to_string(max);
        refuse(console,
               std::string(option) + " takes a whole number " + range + ", not \"" + *text + "\"");
        return std::nullopt;
    }
    return value;
}

std::optional<int> runCommandLine(const std::vector<std::string>& arguments, Console& console)
{
    if (arguments.empty() || !arguments[0].starts_with("-"))
        return std::nullopt;
    const std::string name = arguments[0] == "-h" ? "--help" : arguments[0];
    if (name == "-")
        return refuse(console, "- (standard input) is for the commands; the window opens a file");
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const ScriptCommand& c) { return c.name == name; });
    if (command == std::end(commands))
        return refuse(console, "unknown command " + arguments[0] + "; kelvaro --help lists them");
    Arguments parsed;
    std::string problem;
    if (!parseArguments(*command, arguments, parsed, problem))
        return refuse(console, problem + "; usage: kelvaro " + synopsisOf(*command));
    // A write that fails, a full disk or a closed pipe, ends the command with the reason.
    const auto oldExceptions = console.out.exceptions();
    try {
        // From here a failed write throws out of the command, so commands need not check standard
        // output after each write.
        console.out.exceptions(std::ios::badbit);
        const int status = command->run(parsed, console);
        // Flushed inside the try, since text still in the buffer may fail only now, after the
        // command has returned its status.
        console.out.flush();
        console.out.exceptions(oldExceptions);
        return status;
    } catch (const std::ios::failure&) {
        // Kept before the calls below can change errno; EIO serves when errno holds no reason.
        const int error = errno != 0 ? errno : EIO;
        console.out.exceptions(oldExceptions);
        return refuse(console, "standard output: " + std::generic_category().message(error));
    }
}
