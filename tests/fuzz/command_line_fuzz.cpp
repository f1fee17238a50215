// Arbitrary command lines, run in-process as `kelvaro ARGS < INPUT` runs them, in a scratch
// folder that holds a few puzzle files. The input is the arguments, each ended by a zero byte,
// and then standard input. A '/' in an argument becomes '_', so that nothing outside the folder
// is read or written; the folder is set back before every input. It lies in the temporary
// folder and stays there (libFuzzer ends without the handlers of atexit): the run script gives
// one on tmpfs, where files are written quickly, and removes it.
//
// Every command but --print and --generate. Checked: words that start no command run nothing
// and print nothing; a command ends in 0, 1 or 2, with messages (only for 2) one "kelvaro: " line
// each; what --convert writes reads back and writes to the same bytes again; --solve prints as
// many grids as it counts.

#include "fuzz_checks.h"

#include "app/command_line.h"
#include "io/puzzle_formats.h"
#include "test_boards.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char Target[] = "command line fuzz";
constexpr std::size_t MaxOutput = 64 * 1024;
constexpr char DirectoryName[] = "folder";

// Standard output that stops a command printing without end (--solve of an open grid).
struct OutputFull
{ };

class BoundedOutput final : public std::streambuf
{
public:
    std::string text;

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char ch = traits_type::to_char_type(c);
            xsputn(&ch, 1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize count) override
    {
        if (text.size() + std::size_t(count) > MaxOutput)
            throw OutputFull {};
        text.append(s, std::size_t(count));
        return count;
    }
};

std::string read(const std::string& text)
{
    ReadPuzzle read;
    std::string error;
    require(readPuzzle(text, read, error), Target, "a scratch puzzle does not read: " + error);
    return writePuzzle(read.puzzle, PuzzleFormat::Futo, 3);
}

// The scratch folder's files, by name: a played .futo file, a block, a game ID, a damaged
// file, and a folder.
const std::map<std::string, std::string>& scratchFiles()
{
    static const std::map<std::string, std::string> files = [] {
        std::string damaged = read(SmallFourID);
        damaged[4] = 12; // the size
        return std::map<std::string, std::string> {
                {"a.futo", read(SignedSix)},
                {"b.txt", "# signed six\n" + std::string(SignedSix)},
                {"c", std::string(SmallFourID) + "\n"},
                {"d.futo", damaged},
        };
    }();
    return files;
}

const fs::path& scratch()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "kelvaro-cli-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, Target, "no scratch folder");
        return fs::path(pattern);
    }();
    return folder;
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void resetScratch()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch())) {
        const std::string name = entry.path().filename().string();
        if (!scratchFiles().contains(name) && name != DirectoryName)
            fs::remove_all(entry.path());
    }
    for (const auto& [name, bytes] : scratchFiles())
        writeFile(scratch() / name, bytes);
    fs::create_directory(scratch() / DirectoryName);
}

// What a command wrote into the folder: the files that are new or changed.
std::vector<std::string> writtenFiles()
{
    std::vector<std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch())) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes {std::istreambuf_iterator<char>(file),
                                 std::istreambuf_iterator<char>()};
        const auto fixed = scratchFiles().find(entry.path().filename().string());
        if (fixed == scratchFiles().end() || fixed->second != bytes)
            written.push_back(bytes);
    }
    return written;
}

// Runs in the scratch folder and comes back, so that libFuzzer's own paths keep their meaning.
std::optional<int> runInScratch(const std::vector<std::string>& arguments, Console& console)
{
    const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(home >= 0 && ::chdir(scratch().c_str()) == 0, Target, "cannot enter the folder");
    std::optional<int> status;
    try {
        status = runCommandLine(arguments, console);
    } catch (const OutputFull&) {
        status = -1;
    }
    require(::fchdir(home) == 0, Target, "cannot come back from the folder");
    ::close(home);
    return status;
}

void requireConverted(const std::string& bytes)
{
    ReadPuzzle read;
    std::string error;
    require(readPuzzle(bytes, read, error), Target, "--convert wrote what it refuses: " + error);
    require(writePuzzle(read.puzzle, read.format, read.hintCount, read.name) == bytes, Target,
            "what --convert wrote writes otherwise");
}

void requireSolutionsCounted(const std::string& out)
{
    std::istringstream lines(out);
    std::string line;
    int grids = 0;
    bool inGrid = false;
    long counted = -1;
    while (std::getline(lines, line)) {
        if (line.starts_with("solutions: ")) {
            counted = std::strtol(line.c_str() + 11, nullptr, 10);
            require(!std::getline(lines, line), Target, "--solve printed after its count");
            break;
        }
        require(line.empty() || line.find_first_not_of("123456789") == std::string::npos, Target,
                "--solve printed a line that is no row of a grid: " + line);
        grids += !line.empty() && !inGrid;
        inGrid = !line.empty();
    }
    require(counted == grids, Target, "--solve counts other than it prints");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t end; (end = input.find('\0', start)) != std::string_view::npos;
         start = end + 1) {
        std::string argument(input.substr(start, end - start));
        for (char& c : argument)
            if (c == '/')
                c = '_';
        arguments.push_back(argument);
    }
    // Left to their own tests: --print draws its pages through Qt, an application per input, and
    // --generate spends up to a tenth of a second on a puzzle, from the clock without --seed.
    if (!arguments.empty() && (arguments[0] == "--print" || arguments[0] == "--generate"))
        return 0;
    std::istringstream in(std::string(input.substr(start)));
    BoundedOutput outBuffer;
    std::ostream out(&outBuffer);
    out.exceptions(std::ios::badbit);
    std::ostringstream err;
    Console console {in, out, err};

    resetScratch();
    const std::optional<int> status = runInScratch(arguments, console);
    if (!status) {
        require(arguments.empty() || !arguments[0].starts_with("--"), Target,
                "a command that ran nothing");
        require(outBuffer.text.empty() && err.str().empty(), Target, "printed without a command");
        return 0;
    }
    if (*status < 0)
        return 0; // stopped at the bound of its output
    require(*status >= ExitStatus::Success && *status <= ExitStatus::BadInput, Target,
            "exit status " + std::to_string(*status));
    std::istringstream messages(err.str());
    for (std::string line; std::getline(messages, line);)
        require(line.starts_with("kelvaro: "), Target, "a message without the program's name");
    require(err.str().empty() != (*status == ExitStatus::BadInput), Target,
            "messages without a refusal, or a refusal without one");

    if (arguments[0] == "--convert" && *status == ExitStatus::Success) {
        if (!outBuffer.text.empty())
            requireConverted(outBuffer.text);
        for (const std::string& bytes : writtenFiles())
            requireConverted(bytes);
    }
    if (arguments[0] == "--solve" && *status != ExitStatus::BadInput)
        requireSolutionsCounted(outBuffer.text);
    return 0;
}
