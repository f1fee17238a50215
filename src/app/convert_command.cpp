#include "app/convert_command.h"

#include "io/puzzle_formats.h"
#include "io/replace_file.h"

#include <ostream>

namespace {

constexpr std::string_view Standard = "-";

// The form OUT is written in; nothing, after a message, when the arguments do not tell it.
std::optional<PuzzleFormat> outputFormat(const Arguments& arguments, Console& console)
{
    const std::string& out = arguments.operands[1];
    if (const std::string* to = arguments.option("--to")) {
        if (const auto format = formatNamed(*to))
            return format;
        refuse(console, "--to takes futo, block or id, not \"" + *to + "\"");
        return std::nullopt;
    }
    if (out == Standard)
        return PuzzleFormat::Block;
    if (const auto format = formatOfPath(out))
        return format;
    refuse(console, out + ": only .futo and .txt tell the form; add --to futo|block|id");
    return std::nullopt;
}

} // namespace

int runConvert(const Arguments& arguments, Console& console)
{
    const std::string& in = arguments.operands[0];
    const std::string& out = arguments.operands[1];
    const std::optional<PuzzleFormat> format = outputFormat(arguments, console);
    if (!format)
        return ExitStatus::BadInput;

    ReadPuzzle read;
    if (!readPuzzleOperand(in, console, read))
        return ExitStatus::BadInput;

    if (const auto reason = unwritableReason(read.puzzle, *format))
        return refuse(console, in + ": " + *reason);

    const std::string bytes = writePuzzle(read.puzzle, *format, read.hintCount, read.name);
    if (out == Standard) {
        console.out.write(bytes.data(), std::streamsize(bytes.size()));
        return ExitStatus::Success;
    }
    if (const WriteResult written = writeOutput(out, bytes); !written)
        return refuse(console, out + ": cannot write it: " + written.reason);
    return ExitStatus::Success;
}
