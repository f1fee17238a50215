// The command line as scripts use it: the built program, run without a display, on good and bad
// arguments, with its standard output, standard error and exit status.

#include "kelvaro_version.h"

#include "test_boards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct TRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A game ID as the program writes it, a line of its own.
const std::string IDLine = std::string(SmallFourID) + "\n";

class CommandLine : public ::testing::Test
{
protected:
    CommandLine()
    {
        std::string pattern = (fs::temp_directory_path() / "kelvaro-cli-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder");
        folder_ = pattern;
        WriteFile(Path("small.txt"), SmallFour);
        WriteFile(Path("small.id"), IDLine);
    }
    ~CommandLine() override { fs::remove_all(folder_); }

    fs::path Path(const std::string& name) const { return folder_ / name; }

    // Runs the program in the scratch folder with `input` on standard input and no display.
    TRun Run(const std::vector<std::string>& arguments, const std::string& input = {}) const
    {
        WriteFile(Path(".in"), input);
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            const std::string variable = *e;
            if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")
                && !variable.starts_with("QT_QPA_PLATFORM="))
                environment.push_back(variable);
        }
        std::vector<char*> argv {const_cast<char*>(KELVARO_PROGRAM)};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const pid_t child = fork();
        if (child == 0) {
            const bool ready = chdir(folder_.c_str()) == 0 && dup2(open(".in", O_RDONLY), 0) == 0
                    && dup2(open(".out", O_WRONLY | O_CREAT | O_TRUNC, 0600), 1) == 1
                    && dup2(open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0600), 2) == 2;
            if (ready)
                execve(KELVARO_PROGRAM, argv.data(), envp.data());
            _exit(127);
        }
        TRun run;
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child)
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.out = ReadFile(Path(".out"));
        run.err = ReadFile(Path(".err"));
        return run;
    }

private:
    fs::path folder_;
};

struct TCase
{
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

TEST_F(CommandLine, AnswersOnItsStreamsWithItsExitStatus)
{
    const std::string usage = "; usage: kelvaro --convert IN OUT [--to futo|block|id]\n";
    WriteFile(Path("bad.txt"), "4\n1000\n12x0\n");
    fs::copy_file(fs::path(KELVARO_PUZZLES_DIR) / "usp.txt", Path("usp.txt"));
    // A damaged file may hold a number twice in a line, which no text can: here 1 in A1 and A2.
    ASSERT_EQ(Run({"--convert", "small.txt", "twice.futo"}).status, 0);
    std::string twice = ReadFile(Path("twice.futo"));
    twice.replace(12, 4, std::string("\x02\0\0\0", 4));
    WriteFile(Path("twice.futo"), twice);

    const TCase cases[] = {
            {{"--version"}, "", 0, "kelvaro " + std::string(KelvaroVersion) + "\n", ""},
            {{"--convert", "small.txt", "-", "--to", "id"}, "", 0, IDLine, ""},
            {{"--convert", "--to", "block", "small.id", "-"}, "", 0, SmallFour, ""},
            {{"--convert", "-", "-"}, IDLine, 0, SmallFour, ""},
            {{"--convert", "-", "-"},
             "",
             2,
             "",
             "kelvaro: standard input: line 1: expected the size 4..9, found the end of the "
             "text\n"},
            {{"--convert", "bad.txt", "out.txt"},
             "",
             2,
             "",
             "kelvaro: bad.txt: line 3: expected 4 digits 0..4, found \"12x0\"\n"},
            {{"--convert", "usp.txt", "-"},
             "",
             2,
             "",
             "kelvaro: usp.txt: line 16: expected the end of the puzzle, found \"4\"\n"},
            {{"--convert", "missing.txt", "-"},
             "",
             2,
             "",
             "kelvaro: missing.txt: cannot read it: No such file or directory\n"},
            {{"--convert", "small.txt", "out.dat"},
             "",
             2,
             "",
             "kelvaro: out.dat: only .futo and .txt tell the form; add --to futo|block|id\n"},
            {{"--convert", "small.txt", "-", "--to", "xml"},
             "",
             2,
             "",
             "kelvaro: --to takes futo, block or id, not \"xml\"\n"},
            {{"--convert", "small.txt", "-", "--from", "id"},
             "",
             2,
             "",
             "kelvaro: unknown option --from" + usage},
            {{"--convert", "small.txt", "-", "--to"},
             "",
             2,
             "",
             "kelvaro: --to needs a value" + usage},
            {{"--convert", "small.txt"}, "", 2, "", "kelvaro: too few arguments" + usage},
            {{"--convert", "a", "b", "c"}, "", 2, "", "kelvaro: too many arguments" + usage},
            {{"--help", "me"}, "", 2, "", "kelvaro: too many arguments; usage: kelvaro --help\n"},
            {{"--frobnicate"},
             "",
             2,
             "",
             "kelvaro: unknown command --frobnicate; kelvaro --help lists them\n"},
            {{"--frob\nnicate"},
             "",
             2,
             "",
             "kelvaro: unknown command --frob?nicate; kelvaro --help lists them\n"},
            {{"--convert", "twice.futo", "out.txt"},
             "",
             2,
             "",
             "kelvaro: twice.futo: a block cannot hold 1 twice in row A\n"},
            {{"--convert", "twice.futo", "-", "--to", "id"},
             "",
             2,
             "",
             "kelvaro: twice.futo: a game ID cannot hold 1 twice in row A\n"},
            {{"--convert", "twice.futo", "copy.futo"}, "", 0, "", ""},
    };
    for (const TCase& c : cases) {
        std::string command;
        for (const std::string& a : c.arguments)
            command += " " + a;
        SCOPED_TRACE(command);
        const TRun run = Run(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_FALSE(fs::exists(Path("out.txt"))) << "bad input writes nothing";
    EXPECT_FALSE(fs::exists(Path("out.dat")));
}

TEST_F(CommandLine, SolvePrintsWhatGoShowsInItsOrder)
{
    WriteFile(Path("empty.txt"),
              "4\n0000\n0000\n0000\n0000\n...\n...\n...\n...\n....\n....\n....\n");
    WriteFile(Path("none.txt"),
              "4\n4000\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n....\n");
    const TCase cases[] = {
            {{"--solve", "empty.txt", "--limit", "3"},
             "",
             0,
             "1234\n2143\n3412\n4321\n\n1234\n2143\n3421\n4312\n\n1234\n2143\n4312\n3421\n\n"
             "solutions: 3 (limit)\n",
             ""},
            {{"--solve", "-", "--limit", "1"},
             IDLine,
             0,
             "1243\n3124\n2431\n4312\n\nsolutions: 1 (limit)\n",
             ""},
            {{"--solve", "none.txt"}, "", 1, "solutions: 0\n", ""},
            {{"--solve", "empty.txt", "--limit", "0"},
             "",
             2,
             "",
             "kelvaro: --limit takes a whole number 1 or more, not \"0\"\n"},
            {{"--solve", "missing.txt"},
             "",
             2,
             "",
             "kelvaro: missing.txt: cannot read it: No such file or directory\n"},
    };
    for (const TCase& c : cases) {
        std::string command;
        for (const std::string& a : c.arguments)
            command += " " + a;
        SCOPED_TRACE(command);
        const TRun run = Run(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(CommandLine, HelpListsEveryCommandOnALineOfItsOwn)
{
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Usage: kelvaro [FILE]\n")) << run.out;
    for (const char* line :
         {"\n  --help  ", "\n  --version  ", "\n  --convert IN OUT [--to futo|block|id]  ",
          "\n  --solve FILE [--limit K]  "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

TEST_F(CommandLine, ConvertsThroughEveryFormByTheNamesOfTheFiles)
{
    const std::string named = "# a name\n" + std::string(SmallFour);
    WriteFile(Path("named.txt"), named);
    WriteFile(Path("stale.txt"), "an older file\n");

    EXPECT_EQ(Run({"--convert", "named.txt", "stale.txt"}).status, 0);
    EXPECT_EQ(ReadFile(Path("stale.txt")), named) << "a block keeps its name";

    EXPECT_EQ(Run({"--convert", "named.txt", "a.futo"}).status, 0);
    const std::string futo = ReadFile(Path("a.futo"));
    EXPECT_EQ(futo.size(), 332u);
    EXPECT_TRUE(futo.starts_with("ftsk"));

    EXPECT_EQ(Run({"--convert", "a.futo", "b", "--to", "id"}).status, 0);
    EXPECT_EQ(ReadFile(Path("b")), IDLine);
    EXPECT_EQ(Run({"--convert", "b", "c.txt"}).status, 0);
    EXPECT_EQ(ReadFile(Path("c.txt")), SmallFour);

    const TRun toStandardOutput = Run({"--convert", "b", "-", "--to", "futo"});
    EXPECT_EQ(toStandardOutput.status, 0);
    EXPECT_EQ(toStandardOutput.out, futo);
}

} // namespace
