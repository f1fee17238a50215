// The command line as scripts use it: the built program, run without a display, on good and bad
// arguments, with its standard output, standard error and exit status.

#include "kelvaro_version.h"

#include "test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the built program as a child process in a scratch folder and compares its output, errors
// and exit status with what is expected. Most tests write puzzle files, list their command lines
// as a table of Case and pass each to expect(), which calls runKelvaro(). That feeds standard
// input from a file, sends the output to files and reads them back. The booklet tests go further:
// they render the PDF to grey pixels and measure where the ink lies. Across the tables, status 0
// is success, 1 a puzzle without the wanted answer, and 2 bad arguments, input or output.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What one run left behind; outputs are kept whole, so that a stray line fails a comparison.
struct RunResult
{
    // Stays -1 when the child could not be started or waited for, which no exit status can equal.
    int status = -1;
    std::string out;
    std::string err;
};

// Binary, since .futo files and PDFs pass through here. A missing file reads as an empty string,
// so tests that care whether a file exists ask fs::exists().
std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary, so the bytes are written and the file
// closed when the statement ends, before a child can read it.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A game ID as the program writes it, a line of its own.
const std::string IDLine = std::string(SmallFourID) + "\n";

// A command line, its standard input, and what it must answer.
struct Case
{
    // Without the program's name, which runKelvaro() puts in front.
    std::vector<std::string> arguments;
    // Given to the program as the file ".in"; commands that do not read "-" leave it unread.
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// GoogleTest builds a new fixture for each test, so each has a scratch folder of its own, with the
// same small puzzle as a block and as an ID, and no files left from another test.
class CommandLine : public ::testing::Test
{
protected:
    CommandLine()
    {
        // mkdtemp writes the final name over the X's in place, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "kelvaro-cli-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder");
        folder_ = pattern;
        writeFile(path("small.txt"), SmallFour);
        writeFile(path("small.id"), IDLine);
    }
    // Takes away everything the runs wrote, since they work inside this folder.
    ~CommandLine() override { fs::remove_all(folder_); }

    // For the test's own access. The program gets bare names instead, because it runs inside the
    // folder, and its messages then show names that do not depend on the scratch path.
    fs::path path(const std::string& name) const { return folder_ / name; }

    // Runs a case's command line and checks what it answered.
    void expect(const Case& c)
    {
        std::string command;
        for (const std::string& a : c.arguments)
            command += " " + a;
        // Names the command line in each failure below; without it a failing row of a table could
        // not be told from the others.
        SCOPED_TRACE(command);
        const RunResult run = runKelvaro(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }

    // Runs the program in the scratch folder with `input` on standard input and no display.
    RunResult runKelvaro(const std::vector<std::string>& arguments,
                         const std::string& input = {}) const
    {
        // O_TRUNC empties ".out" first, so nothing from the run before is taken for this one's
        // output.
        return runKelvaro(arguments, input, {".in", ".out", O_TRUNC});
    }

    // Where standard input comes from and standard output goes; `input` is written to a ".in"
    // source first, and the output read back when `output` is ".out".
    struct Streams
    {
        const char* input;
        const char* output;
        int outputMode; // O_TRUNC, or O_APPEND to keep what ".out" holds
    };

    RunResult runKelvaro(const std::vector<std::string>& arguments, const std::string& input,
                         const Streams& streams) const
    {
        // Other sources, such as /dev/zero, are opened as they are and must not be written.
        if (streams.input == std::string(".in"))
            writeFile(path(".in"), input);
        // A copy of the test's environment without the variables that lead to a display or choose
        // Qt's platform, so the result is the same on a desktop and on a build machine.
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            const std::string variable = *e;
            if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")
                && !variable.starts_with("QT_QPA_PLATFORM="))
                environment.push_back(variable);
        }
        // execve wants pointers to non-const characters but does not change them. The pointers
        // lead into `arguments`, which outlives the call.
        std::vector<char*> argv {const_cast<char*>(KELVARO_PROGRAM)};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // These point into the strings of `environment`, so that list must not change from here
        // on.
        std::vector<char*> envp;
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        // Both lists are finished before the fork: the child of a process with several threads
        // should allocate nothing before execve, and one test has a writer thread running at this
        // point.
        const pid_t child = fork();
        if (child == 0) {
            // The folder comes first, as the stream names are relative to it. dup2 returns the
            // number it was asked for, so each comparison also catches a failed open, whose -1
            // makes dup2 fail.
            const bool ready = chdir(folder_.c_str()) == 0
                    && dup2(open(streams.input, O_RDONLY), 0) == 0
                    && dup2(open(streams.output, O_WRONLY | O_CREAT | streams.outputMode, 0600), 1)
                            == 1
                    && dup2(open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0600), 2) == 2;
            if (ready)
                execve(KELVARO_PROGRAM, argv.data(), envp.data());
            // Reached only when the setup or execve failed. _exit skips the exit handlers and
            // buffered output the child has copied from the test program; 127 is also the shell's
            // status for a command it cannot find.
            _exit(127);
        }
        RunResult run;
        int status = 0;
        // A death by signal becomes 128 plus its number, as in a shell: signal 11 gives 139, so a
        // crash cannot pass for one of the expected statuses 0 to 2.
        if (child > 0 && waitpid(child, &status, 0) == child)
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Output sent elsewhere, such as to /dev/full, cannot be read back; `out` then stays
        // empty.
        if (streams.output == std::string(".out"))
            run.out = readFile(path(".out"));
        run.err = readFile(path(".err"));
        return run;
    }

private:
    fs::path folder_;
};

// Covers --version, --help with an argument too many, unknown commands and above all --convert,
// with its forms, its options and the message for each kind of bad input.
TEST_F(CommandLine, AnswersOnItsStreamsWithItsExitStatus)
{
    // Starts with the semicolon because it is appended to a reason on the same line.
    const std::string usage = "; usage: kelvaro --convert IN OUT [--to futo|block|id]\n";
    writeFile(path("bad.txt"), "4\n1000\n12x0\n");
    // A file of many puzzles where --convert expects one: the error is the text after the first.
    fs::copy_file(fs::path(KELVARO_PUZZLES_DIR) / "usp.txt", path("usp.txt"));
    // A damaged file may hold a number twice in a line, which no text can: here 1 in A1 and A2.
    ASSERT_EQ(runKelvaro({"--convert", "small.txt", "twice.futo"}).status, 0);
    std::string twice = readFile(path("twice.futo"));
    // The length 4 is given because the literal holds zero bytes, at the first of which a plain
    // conversion would stop. Four bytes replace four, so the file keeps its size.
    twice.replace(12, 4, std::string("\x02\0\0\0", 4));
    writeFile(path("twice.futo"), twice);

    // The rows run in order in one folder. A block and an ID refuse the doubled number, while a
    // .futo copy takes it. The line break in "--frob\nnicate" comes back as "?", which keeps the
    // message on one line.
    const Case cases[] = {
            {{"--version"},
             "",
             0,
             "kelvaro " + std::string(KelvaroVersion)
                     + "\nCopyright (C) 2026 Korvane Software\n"
                       "License GPL-3.0-or-later: GNU GPL version 3 or later "
                       "<https://www.gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n",
             ""},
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
    for (const Case& c : cases)
        expect(c);
    // Two rows name out.txt as their target, one with bad.txt and one with twice.futo; neither may
    // leave even an empty file.
    EXPECT_FALSE(fs::exists(path("out.txt"))) << "bad input writes nothing";
    EXPECT_FALSE(fs::exists(path("out.dat")));
}

// Solutions are printed as grids, each followed by a blank line, then the count. "(limit)" after
// the count tells that the search stopped at --limit.
TEST_F(CommandLine, SolvePrintsWhatGoShowsInItsOrder)
{
    // A block is the size, the rows of numbers with 0 for an empty cell, a line of signs between
    // columns for each row, then the signs between rows. For size 4 that is 4 lines of 4, 4 lines
    // of 3 and 3 lines of 4.
    writeFile(path("empty.txt"),
              "4\n0000\n0000\n0000\n0000\n...\n...\n...\n...\n....\n....\n....\n");
    // A1 is 4 and must be less than A2, which would need a 5.
    writeFile(path("none.txt"),
              "4\n4000\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n....\n");
    // GO does not judge the givens among themselves; what --solve prints must be a solution.
    writeFile(path("clash.txt"),
              "4\n2100\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n....\n");
    ASSERT_EQ(runKelvaro({"--convert", "small.txt", "twice.futo"}).status, 0);
    std::string twice = readFile(path("twice.futo"));
    twice.replace(12, 4, std::string("\x02\0\0\0", 4)); // 1 in A1 and A2, as above
    writeFile(path("twice.futo"), twice);
    // clash.txt asks for 2 < 1 between two givens and twice.futo repeats a given in a row; both
    // count 0 solutions with status 1 and are not reported as bad input. The three grids of
    // empty.txt rise when read row by row: the first two agree up to row C, where 3412 comes
    // before 3421.
    const Case cases[] = {
            {{"--solve", "clash.txt"}, "", 1, "solutions: 0\n", ""},
            {{"--solve", "twice.futo"}, "", 1, "solutions: 0\n", ""},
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
    for (const Case& c : cases)
        expect(c);
}

// Checks the start of the help and one line for each command, leaving the wording of the
// descriptions free.
TEST_F(CommandLine, HelpListsEveryCommandOnALineOfItsOwn)
{
    const RunResult run = runKelvaro({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Usage: kelvaro [FILE]\n")) << run.out;
    // The leading line break and indent pin each entry to the start of a line. The blanks after it
    // pin its end, so an option added to the help makes the search fail until it is added here;
    // entries ending in a line break have their description on the next line.
    for (const char* line :
         {"\n  --help  ", "\n  --version  ", "\n  --convert IN OUT [--to futo|block|id]  ",
          "\n  --solve FILE [--limit K]  ",
          "\n  --generate N LEVEL [--seed S] [--count K] [-o FILE]\n   ", "\n  --rate FILE  ", "\n  --explain FILE  ",
          "\n  --print FILE... -o OUT.pdf [--scale S] [--options] [--paper a4|letter]\n   "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

// Sends one puzzle from block to .futo to ID and back to a block, each step reading what the one
// before wrote.
TEST_F(CommandLine, ConvertsThroughEveryFormByTheNamesOfTheFiles)
{
    // A first line starting with # is the puzzle's name.
    const std::string named = "# a name\n" + std::string(SmallFour);
    writeFile(path("named.txt"), named);
    // The target exists already, so the check after the run also shows that none of the older text
    // is left.
    writeFile(path("stale.txt"), "an older file\n");

    EXPECT_EQ(runKelvaro({"--convert", "named.txt", "stale.txt"}).status, 0);
    EXPECT_EQ(readFile(path("stale.txt")), named) << "a block keeps its name";

    EXPECT_EQ(runKelvaro({"--convert", "named.txt", "a.futo"}).status, 0);
    const std::string futo = readFile(path("a.futo"));
    // The size and the opening bytes are fixed here, so a change of the binary form shows up even
    // if the program can still read its own files.
    EXPECT_EQ(futo.size(), 332u);
    EXPECT_TRUE(futo.starts_with("ftsk"));

    // "b" has no extension to tell the form, so --to must.
    EXPECT_EQ(runKelvaro({"--convert", "a.futo", "b", "--to", "id"}).status, 0);
    EXPECT_EQ(readFile(path("b")), IDLine);
    // Neither the name "b" nor an option tells the form of this input. The result equals SmallFour
    // without "# a name": the name was lost on the way.
    EXPECT_EQ(runKelvaro({"--convert", "b", "c.txt"}).status, 0);
    EXPECT_EQ(readFile(path("c.txt")), SmallFour);

    // Binary output must pass through standard output unchanged. The bytes equal a.futo, made from
    // the named puzzle, although "b" has no name: a .futo file holds none.
    const RunResult toStandardOutput = runKelvaro({"--convert", "b", "-", "--to", "futo"});
    EXPECT_EQ(toStandardOutput.status, 0);
    EXPECT_EQ(toStandardOutput.out, futo);
}

// The first two 4 x 4 easy puzzles from seed 1, as --generate prints them.
const std::string EasyFourOne = "# 4x4 easy #1\n4\n0000\n0000\n3000\n0001\n>..\n...\n.<.\n.<.\n"
                                "....\n....\n....\n";
// The number after # is the seed, so the second puzzle of a run from seed 1 is the one of seed 2.
// In the last line, "..^." puts a sign between C3 and D3.
const std::string EasyFourTwo = "# 4x4 easy #2\n4\n0003\n0002\n0000\n0000\n>..\n...\n.<.\n.>.\n"
                                "....\n....\n..^.\n";

// A seed must give the same puzzle each time; these expectations hold the exact text, so a change
// in the generator's choices fails here.
TEST_F(CommandLine, GenerateWritesNamedBlocksOrNumberedFiles)
{
    const RunResult one = runKelvaro({"--generate", "4", "easy", "--seed", "1"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, EasyFourOne);
    EXPECT_EQ(one.err, "");
    // Several puzzles on standard output are separated by one blank line.
    EXPECT_EQ(runKelvaro({"--generate", "4", "easy", "--seed", "1", "--count", "2"}).out,
              EasyFourOne + "\n" + EasyFourTwo);

    // Without a seed the clock gives one, and the comment tells it.
    const RunResult clocked = runKelvaro({"--generate", "5", "hard"});
    EXPECT_EQ(clocked.status, 0);
    ASSERT_TRUE(clocked.out.starts_with("# 5x5 hard #")) << clocked.out;
    // "# 5x5 hard #" is 12 characters long, so the seed runs from there to the end of the line.
    // The check before it stops the test if that start is missing, since the cut would then be
    // meaningless.
    const std::string seed = clocked.out.substr(12, clocked.out.find('\n') - 12);
    // The printed seed alone must bring the whole text back, name line included.
    EXPECT_EQ(runKelvaro({"--generate", "5", "hard", "--seed", seed}).out, clocked.out);

    // With a count of 2 the number goes before the extension, giving new-1.futo and new-2.futo;
    // new.futo itself must not appear.
    const RunResult files = runKelvaro(
            {"--generate", "4", "easy", "--seed", "1", "--count", "2", "-o", "new.futo"});
    EXPECT_EQ(files.status, 0);
    EXPECT_EQ(files.out, "new-1.futo: 4x4 easy #1\nnew-2.futo: 4x4 easy #2\n");
    // The expected text loses its first line, since a .futo file does not carry the name.
    EXPECT_EQ(runKelvaro({"--convert", "new-2.futo", "-"}).out,
              EasyFourTwo.substr(EasyFourTwo.find('\n') + 1));
    EXPECT_TRUE(fs::exists(path("new-1.futo")));
    EXPECT_FALSE(fs::exists(path("new.futo")));

    // A name without an extension gets .futo, and a single puzzle gets no number.
    EXPECT_EQ(runKelvaro({"--generate", "4", "easy", "--seed", "1", "-o", "single"}).out,
              "single.futo: 4x4 easy #1\n");
    EXPECT_EQ(runKelvaro({"--convert", "single.futo", "-"}).out,
              EasyFourOne.substr(EasyFourOne.find('\n') + 1));
}

// A puzzle with exactly one solution gets a level and status 0; with none or several it gets a
// reason on standard output and status 1, and an unreadable file gives 2.
TEST_F(CommandLine, RatePrintsTheLevelAndTheHintPresses)
{
    writeFile(path("easy.txt"), EasyFourOne);
    writeFile(path("empty.txt"),
              "4\n0000\n0000\n0000\n0000\n...\n...\n...\n...\n....\n....\n....\n");
    writeFile(path("none.txt"),
              "4\n4000\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n....\n");
    // The singles fit the empty cells: the easy puzzle has 2 givens and 14 singles for its 16
    // cells, the hard one 1 given and 15 singles.
    const Case cases[] = {
            {{"--rate", "easy.txt"},
             "",
             0,
             "level: easy\nhardest: sign bound\nuses: single 14, sign bound 6\npresses: 10\nhints: 5\n",
             ""},
            // The first hard puzzle of the university set: its rules leave nine cells open.
            {{"--rate", "-"},
             "4\n2000\n0000\n0000\n0000\n...\n><.\n.>.\n.>>\n....\n^...\n....\n",
             0,
             "level: extreme\nhardest: chain\nuses: single 15, sign bound 9, chain 1\npresses: "
             "13\nhints: 6\nstuck: 9 cells open, the first A2\n",
             ""},
            {{"--rate", "empty.txt"}, "", 1, "no level: more than one solution\n", ""},
            {{"--rate", "none.txt"}, "", 1, "no level: no solution\n", ""},
            {{"--rate", "missing.txt"},
             "",
             2,
             "",
             "kelvaro: missing.txt: cannot read it: No such file or directory\n"},
    };
    for (const Case& c : cases)
        expect(c);
}

// The path of the first hard puzzle of the university set: one step a line, each numbered with
// its technique, the one chain among them, then the solved grid.
TEST_F(CommandLine, ExplainPrintsEveryStepThenTheSolvedGrid)
{
    // The same puzzle that the --rate test reads from standard input. There it uses 15 singles, 9
    // sign bounds and 1 chain, 25 steps in all, and the last step expected here is number 25.
    writeFile(path("hard.txt"), "4\n2000\n0000\n0000\n0000\n...\n><.\n.>.\n.>>\n....\n^...\n....\n");
    const RunResult run = runKelvaro({"--explain", "hard.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The "2. " at the end shows that the first step fills exactly one line.
    EXPECT_TRUE(run.out.starts_with("1. sign bound (sign): B1 > B2 and B2 is at least 1, so B1 is "
                                    "at least 2: B1 loses 1\n2. "))
            << run.out;
    EXPECT_NE(run.out.find("\n16. chain (chain from a two-valued cell): if A2 is 1, then A3 is 4, "
                           "A4 is 3, B2 is 2: B3 has no number left; so A2 loses 1\n"),
              std::string::npos)
            << run.out;
    // The grid must be the very end of the output. It keeps the givens and signs: A1 is 2, and the
    // ^ under B1 holds because B1 is 3 and C1 is 4.
    EXPECT_TRUE(run.out.ends_with("\n25. single (naked single): C4 can only hold 3, so it is 3\n"
                                  "2341\n3124\n4213\n1432\n"))
            << run.out;

    writeFile(path("empty.txt"), "4\n0000\n0000\n0000\n0000\n...\n...\n...\n...\n....\n....\n....\n");
    writeFile(path("none.txt"), "4\n4000\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n....\n");
    // Without a single solution there is no path to print; for none.txt the reason names the cell
    // that ran out of numbers.
    const Case cases[] = {
            {{"--explain", "empty.txt"}, "", 1, "more than one solution\n", ""},
            {{"--explain", "none.txt"}, "", 1, "no solution: A2 has no number left\n", ""},
            {{"--explain", "missing.txt"},
             "",
             2,
             "",
             "kelvaro: missing.txt: cannot read it: No such file or directory\n"},
            {{"--explain"}, "", 2, "", "kelvaro: too few arguments; usage: kelvaro --explain FILE\n"},
    };
    for (const Case& c : cases)
        expect(c);
}

// Each row has one mistake, so the message must name that one. Sizes 3 and 10 lie just outside the
// range, and the path that cannot be written is shown with the .futo the program added.
TEST_F(CommandLine, GenerateRefusesBadArgumentsInOneLine)
{
    const std::string usage =
            "; usage: kelvaro --generate N LEVEL [--seed S] [--count K] [-o FILE]\n";
    const Case cases[] = {
            {{"--generate", "3", "easy"},
             "",
             2,
             "",
             "kelvaro: the size is a number from 4 to 9, not \"3\"\n"},
            {{"--generate", "10", "easy"},
             "",
             2,
             "",
             "kelvaro: the size is a number from 4 to 9, not \"10\"\n"},
            {{"--generate", "5", "medium"},
             "",
             2,
             "",
             "kelvaro: the level is easy, tricky, hard, extreme or recursive, not \"medium\"\n"},
            {{"--generate", "4", "recursive"},
             "",
             2,
             "",
             "kelvaro: a 4 x 4 puzzle is never recursive\n"},
            {{"--generate", "5", "easy", "--seed", "x"},
             "",
             2,
             "",
             "kelvaro: --seed takes a whole number 0 or more, not \"x\"\n"},
            {{"--generate", "5", "easy", "--count", "0"},
             "",
             2,
             "",
             "kelvaro: --count takes a whole number from 1 to 10000, not \"0\"\n"},
            {{"--generate", "5", "easy", "-o", "no/such/folder/p"},
             "",
             2,
             "",
             "kelvaro: no/such/folder/p.futo: cannot write it: No such file or directory\n"},
            {{"--generate", "5"}, "", 2, "", "kelvaro: too few arguments" + usage},
            {{"--generate", "5", "easy", "--level", "hard"},
             "",
             2,
             "",
             "kelvaro: unknown option --level" + usage},
            {{"--rate"}, "", 2, "", "kelvaro: too few arguments; usage: kelvaro --rate FILE\n"},
    };
    for (const Case& c : cases)
        expect(c);
}

// Pixels [left, right) x [top, bottom) of a page.
struct Box
{
    // Right and bottom are exclusive. A box without pixels has its left at or beyond its right, so
    // its width is zero or negative.
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// A page of a PDF as pdftoppm renders it in grey at 100 dpi: six pixels for a printer pixel at
// 600 dpi, which starts inside the margins of 10 points (83.3 printer pixels).
struct GreyPage
{
    int width = 0;
    int height = 0;
    std::string pixels; // a byte a pixel, row by row

    // Through an unsigned byte, since a plain char may be signed and white, 255, would then read
    // as -1 and count as dark. The caller keeps x and y on the page.
    int grey(int x, int y) const { return std::uint8_t(pixels[std::size_t(y * width + x)]); }
    // Turns a position inside the margins into one on the rendered page: the margin of 83.3 is
    // added, then 600 dpi becomes 100. So at(0) is 13.9 and at(600), an inch further, is 113.9.
    static double at(double printerPixel) { return (printerPixel + 600.0 * 10 / 72) / 6; }
};

// Every page of `pdf`.
std::vector<GreyPage> greyPages(const fs::path& pdf)
{
    // pdftoppm adds "-1.pgm", "-2.pgm" and so on to this name.
    const fs::path base = pdf.parent_path() / "grey";
    const std::string command =
            "pdftoppm -r 100 -gray '" + pdf.string() + "' '" + base.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<GreyPage> pages;
    // Ends at the first number without a file. The numbers are not padded, which matches
    // pdftoppm's names for documents of up to nine pages.
    for (int number = 1;; ++number) {
        const fs::path file = base.string() + "-" + std::to_string(number) + ".pgm";
        if (!fs::exists(file))
            break;
        std::istringstream in(readFile(file));
        std::string magic;
        int maximum = 0;
        GreyPage page;
        in >> magic >> page.width >> page.height >> maximum;
        // Exactly one byte parts the header from the pixels. Skipping white space instead could
        // swallow pixels whose value happens to be that of a blank or a line break.
        in.get();
        page.pixels.assign(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(magic, "P5");
        // grey() reads without a range check, so a short file must show up here.
        EXPECT_EQ(page.pixels.size(), std::size_t(page.width * page.height));
        pages.push_back(page);
    }
    return pages;
}

// The box of the pixels of [left, right) x [top, bottom) darker than `grey`, the puzzles' black
// lines by default; empty when there are none.
Box darkBox(const GreyPage& page, const Box& area, int grey = 96)
{
    // Starts inside out, so the first dark pixel sets all four sides. For an area from 10 to 20,
    // one dark pixel at x = 12 gives left 12 and right 13; none leaves left 20 and right 10.
    Box box {area.right, area.bottom, area.left, area.top};
    // Areas may reach past the page; only what lies on it is read.
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, page.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, page.width); ++x)
            if (page.grey(x, y) < grey)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

// Puzzles of usp.txt, one a file: blocks separated by a blank line.
std::vector<std::string> uspBlocks()
{
    const std::string text = readFile(fs::path(KELVARO_PUZZLES_DIR) / "usp.txt");
    std::vector<std::string> blocks;
    for (std::size_t start = 0; start < text.size();) {
        // The last block has no blank line after it: find() then gives npos, and the minimum turns
        // that into the end of the text.
        const std::size_t end = std::min(text.find("\n\n", start), text.size());
        // The cut falls before the block's own line break, so one is put back.
        blocks.push_back(text.substr(start, end - start) + "\n");
        start = end + 2;
    }
    return blocks;
}

// Checks the layout from the rendered pages: a board of the right size centred in each used place,
// nothing in the others, and a credit line on every page.
TEST_F(CommandLine, ABookletOfThirteenPuzzlesHasThreePagesWithEveryPuzzleInItsSlot)
{
    // Sizes 4 to 9 twice and a 4 (usp.txt holds 16 puzzles of each size from 4 to 8).
    const std::vector<std::string> blocks = uspBlocks();
    // Sixteen puzzles of a size follow each other, so 0, 16, 32, 48, 64 and 80 are the first of
    // sizes 4 to 9.
    const int picks[] = {0, 16, 32, 48, 64, 80, 1, 17, 33, 49, 65, 81, 2};
    std::vector<std::string> arguments {"--print"};
    std::vector<int> sizes;
    for (int pick : picks) {
        const std::string name = "usp" + std::to_string(pick) + ".txt";
        // at() throws if usp.txt holds fewer puzzles than the picks need.
        writeFile(path(name), blocks.at(std::size_t(pick)));
        arguments.push_back(name);
        // Pick 33 gives 4 + 2 = 6, and pick 81 gives 4 + 5 = 9.
        sizes.push_back(4 + pick / 16);
    }
    arguments.insert(arguments.end(), {"-o", "booklet.pdf"});
    const RunResult run = runKelvaro(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "") << "nothing from Qt either";

    const std::vector<GreyPage> pages = greyPages(path("booklet.pdf"));
    // Thirteen puzzles at six a page make 6 + 6 + 1. The test stops on another count, because the
    // loop below indexes three pages.
    ASSERT_EQ(pages.size(), 3u);
    // A4 at 600 dpi inside the margins, 4792 x 6851 printer pixels, holds the 900 x 1350 sheet
    // and the credit line's 24 units under it: f = 6851 / 1374. The largest puzzle, 9 x 9 (635
    // board pixels), fits its place of 430 page units, and the others take the same scale.
    const double f = 6851.0 / 1374;
    // Printer pixels for a board pixel: f is about 4.99, so s is about 3.38.
    const double s = f * 430 / 635;
    // Two columns and three rows, filled row by row.
    const struct
    {
        // The centre of a place in page units, not its corner.
        int x, y;
    } places[] = {{225, 225}, {675, 225}, {225, 675}, {675, 675}, {225, 1125}, {675, 1125}};
    // Goes over all 18 places of the three pages, not just the 13 filled, so that places 14 to 18
    // are seen to be empty.
    for (std::size_t i = 0; i < 18; ++i) {
        const GreyPage& page = pages[i / 6];
        const auto slot = places[i % 6];
        SCOPED_TRACE("place " + std::to_string(i + 1));
        // The slot's square of 450 page units, less a little for the pens.
        const Box square = {
                int(GreyPage::at((slot.x - 222) * f)), int(GreyPage::at((slot.y - 222) * f)),
                int(GreyPage::at((slot.x + 222) * f)), int(GreyPage::at((slot.y + 222) * f))};
        // Only the black lines count at the default threshold, so the box is the board's outer
        // frame.
        const Box ink = darkBox(page, square);
        if (i >= sizes.size()) {
            EXPECT_GE(ink.left, ink.right) << "an empty place";
            continue;
        }
        // A board of size n is 70n + 5 board pixels wide: 285 for 4 and 635 for 9. Times s and
        // divided by 6, that is about 160 and 357 pixels of the rendered page.
        const double side = (70 * sizes[i] + 5) * s / 6;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, GreyPage::at(slot.x * f), 1.5);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, GreyPage::at(slot.y * f), 1.5);
        EXPECT_NEAR(ink.width(), side, 2);
        EXPECT_NEAR(ink.height(), side, 2);
    }
    for (const GreyPage& page : pages) {
        // The strip below the sheet's 1350 units. The higher threshold also lets lighter print
        // than the black lines count as ink.
        const Box credit =
                darkBox(page, {0, int(GreyPage::at(1350 * f)), page.width, page.height}, 200);
        EXPECT_LT(credit.left, credit.right) << "a credit line on every page";
    }
}

// Checks --paper, --scale and --options on one puzzle, which stands in the first place of the
// page.
TEST_F(CommandLine, ABookletOnLetterAtAScaleWithTheOptions)
{
    const RunResult run = runKelvaro({"--print", "small.txt", "--paper", "letter", "--scale",
                                      "0.75", "--options", "-o", "small.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<GreyPage> pages = greyPages(path("small.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].width, 850) << "8.5 inches";
    EXPECT_EQ(pages[0].height, 1100);
    const double f = 6434.0 / 1374; // Letter: 4934 x 6434 printer pixels
    // Down to 450 units is the first row of places, so the credit line at the foot stays out of
    // the box.
    const Box ink = darkBox(pages[0], {0, 0, pages[0].width, int(GreyPage::at(450 * f))});
    // A 4 x 4 board is 285 board pixels wide; at 0.75 and f of about 4.68 that is close to 167
    // rendered pixels.
    EXPECT_NEAR(ink.width(), 285 * 0.75 * f / 6, 2) << "a 4 x 4 at scale 0.75";
    // Options: grey digits in B1, an empty cell, whose square starts 85 board pixels in.
    const double s = 0.75 * f;
    int grey = 0;
    // The board's top and left edges both lie at 225 - 142.5 * 0.75 = 118.125 page units: the
    // place's centre less half the scaled board. Rows start at 15 board pixels and columns every
    // 70, so 85 is the second column, and the square is 45 wide. The 2 and the 1 keep its border
    // lines out.
    for (int y = int(GreyPage::at((225 - 142.5 * 0.75) * f + 15 * s)) + 2;
         y < int(GreyPage::at((225 - 142.5 * 0.75) * f + 60 * s)) - 1; ++y)
        for (int x = int(GreyPage::at((225 - 142.5 * 0.75) * f + 85 * s)) + 2;
             x < int(GreyPage::at((225 - 142.5 * 0.75) * f + 130 * s)) - 1; ++x) {
            // Counts middle greys only, neither the black of lines and givens nor the white of the
            // paper.
            grey += pages[0].grey(x, y) > 96 && pages[0].grey(x, y) < 200 ? 1 : 0;
        }
    EXPECT_GT(grey, 10);
}

// Covers missing and malformed options, unreadable input, and an output that would destroy one of
// the puzzles being printed.
TEST_F(CommandLine, PrintRefusesBadArgumentsAndUnreadablePuzzles)
{
    const std::string usage =
            "; usage: kelvaro --print FILE... -o OUT.pdf [--scale S] [--options] [--paper "
            "a4|letter]\n";
    // "small.txt" comes second in the row that writes to it, so every input has to be compared
    // with the output, not just the first. "same.txt" is another name for that file, so comparing
    // names is not enough. "1,25" must be refused whole and not read as 1.
    const Case cases[] = {
            {{"--print", "small.txt"},
             "",
             2,
             "",
             "kelvaro: --print needs -o OUT.pdf, the file to write\n"},
            {{"--print", "-o", "out.pdf"}, "", 2, "", "kelvaro: too few arguments" + usage},
            {{"--print", "small.txt", "-o"}, "", 2, "", "kelvaro: -o needs a value" + usage},
            {{"--print", "small.txt", "-o", "out.pdf", "--landscape"},
             "",
             2,
             "",
             "kelvaro: unknown option --landscape" + usage},
            {{"--print", "small.txt", "-o", "out.pdf", "--scale", "2"},
             "",
             2,
             "",
             "kelvaro: --scale takes a number from 0.75 to 1.5, not \"2\"\n"},
            {{"--print", "small.txt", "-o", "out.pdf", "--scale", "1,25"},
             "",
             2,
             "",
             "kelvaro: --scale takes a number from 0.75 to 1.5, not \"1,25\"\n"},
            {{"--print", "small.txt", "-o", "out.pdf", "--paper", "a5"},
             "",
             2,
             "",
             "kelvaro: --paper takes a4 or letter, not \"a5\"\n"},
            {{"--print", "small.txt", "missing.txt", "-o", "out.pdf"},
             "",
             2,
             "",
             "kelvaro: missing.txt: cannot read it: No such file or directory\n"},
            {{"--print", "small.txt", "-", "-o", "out.pdf"},
             "4\n12\n",
             2,
             "",
             "kelvaro: standard input: line 2: expected 4 digits 0..4, found \"12\"\n"},
            {{"--print", "small.txt", "-o", "no/out.pdf"},
             "",
             2,
             "",
             "kelvaro: no/out.pdf: cannot write it: No such file or directory\n"},
            {{"--print", "small.id", "small.txt", "-o", "small.txt"},
             "",
             2,
             "",
             "kelvaro: -o small.txt: is one of the puzzles to print\n"},
            {{"--print", "small.txt", "-o", "same.txt"},
             "",
             2,
             "",
             "kelvaro: -o same.txt: is one of the puzzles to print\n"},
    };
    // Made after the table but before any row runs; the row with same.txt needs it.
    fs::create_symlink("small.txt", path("same.txt"));
    const std::string puzzle = readFile(path("small.txt"));
    for (const Case& c : cases)
        expect(c);
    EXPECT_FALSE(fs::exists(path("out.pdf"))) << "bad input writes nothing";
    EXPECT_EQ(readFile(path("small.txt")), puzzle) << "a puzzle to print is never written over";
    // Comes last, since it writes the out.pdf whose absence was checked before.
    EXPECT_EQ(runKelvaro({"--print", "small.txt", "-", "small.id", "-o", "out.pdf"}, IDLine).status,
              0)
            << "any of the three forms, standard input too";
}

// A write that fails must end in status 2 with the system's reason, endless input must be cut off,
// and devices and pipes must work as sources and targets.
TEST_F(CommandLine, StreamsAreWrittenThroughBoundedAndEveryFailedWriteSaysWhy)
{
    // An empty 9 x 9 block: nine rows of 9 numbers, nine lines of 8 signs and eight lines of 9
    // signs. It has far too many solutions to list, so --solve ends only if it stops at the failed
    // write.
    std::string empty9 = "9\n";
    for (int row = 0; row < 9; ++row)
        empty9 += "000000000\n";
    for (int row = 0; row < 9; ++row)
        empty9 += "........\n";
    for (int row = 0; row < 8; ++row)
        empty9 += ".........\n";
    writeFile(path("empty9.txt"), empty9);
    ::mkfifo(path("pipe").c_str(), 0600);
    const std::string full = "kelvaro: standard output: No space left on device\n";
    // /dev/zero never ends, so the program has to stop reading by itself; a limit checked only
    // after reading everything would never be reached.
    const std::string tooLong = ": expected a puzzle, found a text of more than 64 KiB\n";
    // On Linux, writing to /dev/full always fails with "No space left on device".
    const Streams toFullDisk {".in", "/dev/full", O_TRUNC};
    // Like Case, but choosing the streams and giving no input text.
    const struct
    {
        std::vector<std::string> arguments;
        Streams streams;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
            {{"--solve", "small.txt"}, toFullDisk, 2, "", full},
            {{"--solve", "empty9.txt"}, toFullDisk, 2, "", full}, // ends, for all its solutions
            {{"--rate", "small.txt"}, toFullDisk, 2, "", full},
            {{"--help"}, toFullDisk, 2, "", full},
            {{"-h"}, toFullDisk, 2, "", full},
            {{"--version"}, toFullDisk, 2, "", full},
            {{"--generate", "4", "easy", "-o", "-"}, toFullDisk, 2, "", full},
            {{"--print", "small.txt", "-o", "-"}, toFullDisk, 2, "", full},
            // The file standard output goes to is written at its end, not replaced.
            {{"--convert", "small.txt", "/dev/stdout", "--to", "id"},
             {".in", ".out", O_APPEND},
             0,
             "before\n" + IDLine,
             ""},
            {{"--convert", "small.txt", "/dev/null", "--to", "id"},
             {".in", ".out", O_TRUNC},
             0,
             "",
             ""},
            {{"--convert", "-", "-"},
             {"/dev/zero", ".out", O_TRUNC},
             2,
             "",
             "kelvaro: standard input" + tooLong},
            {{"--convert", "/dev/zero", "-"},
             {".in", ".out", O_TRUNC},
             2,
             "",
             "kelvaro: /dev/zero" + tooLong},
            {{"--convert", "small.txt", "/dev/full", "--to", "id"},
             {".in", ".out", O_TRUNC},
             2,
             "",
             "kelvaro: /dev/full: cannot write it: No space left on device\n"},
    };
    for (const auto& c : cases) {
        std::string command;
        for (const std::string& a : c.arguments)
            command += " " + a;
        SCOPED_TRACE(command + " <" + c.streams.input + " >" + c.streams.output);
        // Text that is there before the run. O_TRUNC removes it, while O_APPEND keeps it, so the
        // /dev/stdout row must find "before" in front of the ID; opening that target afresh with
        // truncation would lose it.
        writeFile(path(".out"), "before\n");
        const RunResult run = runKelvaro(c.arguments, "", c.streams);
        EXPECT_EQ(run.status, c.status);
        // Compared only after a success written to ".out"; the failing rows are judged by their
        // status and message.
        if (c.streams.output == std::string(".out") && c.status == 0) {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
    }

    // A pipe is read as it comes, its writer starting after the command.
    std::thread writer([&] { writeFile(path("pipe"), IDLine); });
    // Opening a pipe waits for the other end, so it does not matter whether the thread or the
    // program gets there first.
    const RunResult piped = runKelvaro({"--convert", "pipe", "-"});
    // Joined before the checks, as destroying a thread that is still joinable ends the whole test
    // program.
    writer.join();
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, SmallFour);
}

// Folders, empty names and bare extensions are refused with a reason that quotes the name as
// given. The last rows check arguments without a command; the one for small.txt relies on
// runKelvaro() removing the display.
TEST_F(CommandLine, OutputNamesThatMakeNoSensibleFileAreRefused)
{
    fs::create_directory(path("folder"));
    const Case cases[] = {
            {{"--generate", "4", "easy", "-o", "/"}, "", 2, "", "kelvaro: -o /: is a folder\n"},
            {{"--generate", "4", "easy", "-o", "folder"},
             "",
             2,
             "",
             "kelvaro: -o folder: is a folder\n"},
            {{"--generate", "4", "easy", "-o", "new/"},
             "",
             2,
             "",
             "kelvaro: -o new/: is a folder\n"},
            {{"--generate", "4", "easy", "-o", ""},
             "",
             2,
             "",
             "kelvaro: -o : an empty name names no file\n"},
            {{"--generate", "4", "easy", "-o", ".futo"},
             "",
             2,
             "",
             "kelvaro: -o .futo: needs a name before .futo\n"},
            {{"--generate", "4", "easy", "-o", "folder/.futo"},
             "",
             2,
             "",
             "kelvaro: -o folder/.futo: needs a name before .futo\n"},
            {{"--print", "small.txt", "-o", "."}, "", 2, "", "kelvaro: -o .: is a folder\n"},
            {{"--print", "small.txt", "-o", ""},
             "",
             2,
             "",
             "kelvaro: -o : an empty name names no file\n"},
            {{"--print", "small.txt", "-o", ".pdf"},
             "",
             2,
             "",
             "kelvaro: -o .pdf: needs a name before .pdf\n"},
            {{"--convert", "small.txt", "folder", "--to", "id"},
             "",
             2,
             "",
             "kelvaro: folder: cannot write it: is a folder\n"},
            {{"-"},
             "",
             2,
             "",
             "kelvaro: - (standard input) is for the commands; the window opens a file\n"},
            {{"-x"}, "", 2, "", "kelvaro: unknown command -x; kelvaro --help lists them\n"},
            {{"small.txt"},
             "",
             2,
             "",
             "kelvaro: no display to open the window on; kelvaro --help lists the commands, "
             "which need none\n"},
    };
    for (const Case& c : cases)
        expect(c);
    // The row with folder/.futo must not have left a hidden file in there.
    EXPECT_TRUE(fs::is_empty(path("folder")));
    // The generator must have written nothing under any name of its own making, such as
    // "new/.futo" or ".futo", so the scratch folder is searched as a whole.
    for (const fs::directory_entry& entry : fs::directory_iterator(path(".")))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".futo")) << entry.path();

    // "-" as -o is standard output.
    EXPECT_EQ(runKelvaro({"--generate", "4", "easy", "--seed", "1", "-o", "-"}).out, EasyFourOne);
    const RunResult pdf = runKelvaro({"--print", "small.txt", "-o", "-"});
    EXPECT_EQ(pdf.status, 0);
    // The PDF's own first and last bytes must also be those of the stream, so no message is mixed
    // into it.
    EXPECT_TRUE(pdf.out.starts_with("%PDF-") && pdf.out.ends_with("%%EOF\n"));
}

} // namespace
