#include "app/convert_command.h"

#include "io/puzzle_formats.h"
#include "io/replace_file.h"

#include <ostream>

namespace {

constexpr std::string_view Standard = "-";

// The form OUT is written in; nothing, after a message, when the arguments do not tell it.
std::optional<TPuzzleFormat> OutputFormat(const TArguments& arguments, TConsole& console)
{
    const std::string& out = arguments.operands[1];
    if (const std::string* to = arguments.Option("--to")) {
        if (const auto format = FormatNamed(*to))
            return format;
        Refuse(console, "--to takes futo, block or id, not \"" + *to + "\"");
        return std::nullopt;
    }
    if (out == Standard)
        return pfBlock;
    if (const auto format = FormatOfPath(out))
        return format;
    Refuse(console, out + ": only .futo and .txt tell the form; add --to futo|block|id");
    return std::nullopt;
}

} // namespace

int RunConvert(const TArguments& arguments, TConsole& console)
{
    const std::string& in = arguments.operands[0];
    const std::string& out = arguments.operands[1];
    const std::optional<TPuzzleFormat> format = OutputFormat(arguments, console);
    if (!format)
        return exBadInput;

    TReadPuzzle read;
    if (!ReadPuzzleOperand(in, console, read))
        return exBadInput;

    if (const auto reason = UnwritableReason(read.puzzle, *format))
        return Refuse(console, in + ": " + *reason);

    const std::string bytes = WritePuzzle(read.puzzle, *format, read.hintcount, read.name);
    if (out == Standard) {
        console.out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!console.out.flush())
            return Refuse(console, "standard output: cannot write it");
    } else if (!ReplaceFileContents(out, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                    bytes.size())) {
        return Refuse(console, out + ": cannot write it");
    }
    return exSuccess;
}
