#include "app/print_command.h"

#include "io/puzzle_formats.h"
#include "layout/print_page.h"
#include "ui/print_job.h"

#include <QGuiApplication>

#include <charconv>
#include <memory>
#include <sstream>
#include <utility>

namespace {

constexpr std::pair<std::string_view, TPaperSize> papers[] = {{"a4", psA4}, {"letter", psLetter}};

std::optional<float> ScaleOption(const TArguments& arguments, TConsole& console)
{
    const std::string* text = arguments.Option("--scale");
    if (!text)
        return 1.0f;
    float scale = 0;
    const char* end = text->data() + text->size();
    const auto [stop, fault] = std::from_chars(text->data(), end, scale);
    if (fault == std::errc() && stop == end && scale >= MinPrintScale && scale <= MaxPrintScale)
        return scale;
    std::ostringstream range;
    range << MinPrintScale << " to " << MaxPrintScale;
    Refuse(console, "--scale takes a number from " + range.str() + ", not \"" + *text + "\"");
    return std::nullopt;
}

std::optional<TPaperSize> PaperOption(const TArguments& arguments, TConsole& console)
{
    const std::string* name = arguments.Option("--paper");
    if (!name)
        return psA4; // the same on every machine, for scripts
    for (const auto& [paperName, paper] : papers)
        if (*name == paperName)
            return paper;
    Refuse(console, "--paper takes a4 or letter, not \"" + *name + "\"");
    return std::nullopt;
}

// Qt's own warnings (no runtime folder and the like) are not the command's to report.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

int RunPrint(const TArguments& arguments, TConsole& console)
{
    const std::string* out = arguments.Option("-o");
    if (!out)
        return Refuse(console, "--print needs -o OUT.pdf, the file to write");
    const std::optional<float> scale = ScaleOption(arguments, console);
    const std::optional<TPaperSize> paper = PaperOption(arguments, console);
    if (!scale || !paper)
        return exBadInput;

    std::vector<TPuzzle> puzzles;
    for (const std::string& operand : arguments.operands) {
        TReadPuzzle read;
        if (!ReadPuzzleOperand(operand, console, read))
            return exBadInput;
        puzzles.push_back(read.puzzle);
    }
    const std::vector<TPrintPage> pages = BookletPages(puzzles, *scale);

    // Fonts need a QGuiApplication; the offscreen platform needs no display.
    const QtMessageHandler previous = qInstallMessageHandler(Quiet);
    std::unique_ptr<QGuiApplication> application;
    if (!QGuiApplication::instance()) {
        static char name[] = "kelvaro", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        static int argc = 3;
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const bool written = WritePdfPages(*out, pages, *paper, arguments.Flag("--options"));
    application.reset();
    qInstallMessageHandler(previous);
    if (!written)
        return Refuse(console, *out + ": cannot write it");
    return exSuccess;
}
