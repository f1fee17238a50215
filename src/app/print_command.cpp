/*
 * Turns the puzzle operands into one PDF, written to a file or to standard output. runPrint first
 * settles what can be refused from the command line alone (the output name, a clash with an input,
 * the scale, the paper), then reads the puzzles, lays them out as pages, and only then brings up
 * Qt to draw them. The option helpers report a bad value themselves and return nullopt, so
 * runPrint just passes on the exit status. The output is written last, once the whole document is
 * in memory.
 */
#include "app/print_command.h"

#include "io/puzzle_formats.h"
#include "layout/print_page.h"
#include "print/print_job.h"

#include <QGuiApplication>

#include <charconv>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>

namespace {

constexpr std::pair<std::string_view, PaperSize> papers[] = {{"a4", PaperSize::A4},
                                                             {"letter", PaperSize::Letter}};

std::optional<float> scaleOption(const Arguments& arguments, Console& console)
{
    const std::string* text = arguments.option("--scale");
    if (!text)
        return 1.0f;
    float scale = 0;
    const char* end = text->data() + text->size();
    const auto [stop, fault] = std::from_chars(text->data(), end, scale);
    // The whole text must be used up: "1.2x" parses as 1.2 but stops before the x and is refused.
    // A NaN, which from_chars accepts, fails the range comparisons.
    if (fault == std::errc() && stop == end && scale >= MinPrintScale && scale <= MaxPrintScale)
        return scale;
    std::ostringstream range;
    range << MinPrintScale << " to " << MaxPrintScale;
    refuse(console, "--scale takes a number from " + range.str() + ", not \"" + *text + "\"");
    return std::nullopt;
}

std::optional<PaperSize> paperOption(const Arguments& arguments, Console& console)
{
    const std::string* name = arguments.option("--paper");
    if (!name)
        return PaperSize::A4; // the same on every machine, for scripts
    // The match is exact, case included: "A4" is refused.
    for (const auto& [paperName, paper] : papers)
        if (*name == paperName)
            return paper;
    refuse(console, "--paper takes a4 or letter, not \"" + *name + "\"");
    return std::nullopt;
}

// Writing the booklet over one of its own puzzles would lose that puzzle.
bool isOneOf(const std::string& out, const std::vector<std::string>& operands)
{
    // Compares the files and not the spelling of their names, so "./a" and "a" are the same, as
    // are links to one file. An output that does not exist yet gives false instead of an
    // exception.
    for (const std::string& operand : operands) {
        std::error_code unknown;
        if (operand != "-" && std::filesystem::equivalent(operand, out, unknown))
            return true;
    }
    return false;
}

// Qt's own warnings (no runtime folder and the like) are not the command's to report.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

int runPrint(const Arguments& arguments, Console& console)
{
    const std::string* out = arguments.option("-o");
    if (!out)
        return refuse(console, "--print needs -o OUT.pdf, the file to write");
    if (*out != "-")
        if (const std::string reason = unusableOutputName(*out, ".pdf"); !reason.empty())
            return refuse(console, "-o " + *out + ": " + reason);
    if (*out != "-" && isOneOf(*out, arguments.operands))
        return refuse(console, "-o " + *out + ": is one of the puzzles to print");
    // Both options are read before either is judged, so two bad ones are both reported in one run.
    const std::optional<float> scale = scaleOption(arguments, console);
    const std::optional<PaperSize> paper = paperOption(arguments, console);
    if (!scale || !paper)
        return ExitStatus::BadInput;

    std::vector<Puzzle> puzzles;
    for (const std::string& operand : arguments.operands) {
        ReadPuzzle read;
        if (!readPuzzleOperand(operand, console, read))
            return ExitStatus::BadInput;
        puzzles.push_back(read.puzzle);
    }
    const std::vector<PrintPage> pages = bookletPages(puzzles, *scale);

    // Fonts need a QGuiApplication; the offscreen platform needs no display.
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    std::unique_ptr<QGuiApplication> application;
    if (!QGuiApplication::instance()) {
        // QGuiApplication goes on using argc and argv after its constructor, so they must outlive
        // it; static storage ensures that. The null at the end of argv is not counted in argc.
        static char name[] = "kelvaro", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        static int argc = 3;
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const std::optional<QByteArray> pdf = pdfOfPages(pages, *paper, arguments.flag("--options"));
    // The application goes while the quiet handler is still in place, so warnings from its
    // teardown are dropped too.
    application.reset();
    qInstallMessageHandler(previous);
    if (!pdf)
        return refuse(console, *out + ": the PDF document could not be made");
    if (*out == "-") {
        console.out.write(pdf->constData(), std::streamsize(pdf->size()));
        return ExitStatus::Success;
    }
    if (const WriteResult written = writeOutput(*out, {pdf->constData(), std::size_t(pdf->size())});
        !written)
        return refuse(console, *out + ": cannot write it: " + written.reason);
    return ExitStatus::Success;
}
