// kelvaro --convert with pictures: the puzzle read, what it leaves open on standard error, and
// the refusals; the texts and .futo files go on as before.

#include "board_drawing.h"

#include "app/command_line.h"
#include "io/game_id.h"
#include "model/grid.h"
#include "picture/picture_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// What one command line left behind, held as plain strings so that tests can compare whole outputs
// exactly.
struct Ran
{
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the command line inside the test process, with string streams in place of the standard
// ones. `in` may be the raw bytes of a picture, zero bytes included.
Ran run(const std::vector<std::string>& arguments, const std::string& in = {})
{
    std::istringstream input(in);
    std::ostringstream output;
    std::ostringstream errors;
    Console console {input, output, errors};
    Ran result;
    // No value from runCommandLine becomes -1, which differs from the statuses 0 and 2 that the
    // tests expect.
    result.status = runCommandLine(arguments, console).value_or(-1);
    result.out = output.str();
    result.err = errors.str();
    return result;
}

class PictureCommand : public ::testing::Test
{
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        // The test's name in the path keeps tests of this fixture out of each other's files when
        // they run side by side.
        folder = std::filesystem::temp_directory_path()
                / ("kelvaro-picture-"
                   + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                   + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // Runs after a failed ASSERT too, so the folder goes either way.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string file(const std::string& name, const std::string& bytes)
    {
        const std::string path = (folder / name).string();
        // Binary mode keeps picture bytes from newline translation. The temporary stream closes at
        // the end of this statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A mild case for the reader: turned by 5 degrees and rescaled to fill 80 % of the canvas,
    // without noise or shading.
    static std::string board(const Puzzle& puzzle, const char* kind = ".png")
    {
        return encoded(staged(drawBoard(puzzle, 60, SignStyle::Chevron), {{700, 700}, 5, 0, false}),
                       kind);
    }
};

} // namespace

TEST_F(PictureCommand, ConvertsAPictureFromAFileOrStandardInput)
{
    const Puzzle truth = samplePuzzle();
    const std::string id = writeGameID(truth) + "\n";
    const std::string path = file("photo.jpg", board(truth, ".jpg"));
    const Ran fromFile = run({"--convert", path, "-", "--to", "id"});
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, id);
    // Silence on standard error means that no place was doubted and that the puzzle has exactly
    // one solution; the next test shows the messages otherwise.
    EXPECT_EQ(fromFile.err, "");
    const Ran fromInput = run({"--convert", "-", "-", "--to", "id"}, board(truth));
    EXPECT_EQ(fromInput.status, 0);
    EXPECT_EQ(fromInput.out, id);
    EXPECT_EQ(fromInput.err, "");
    const std::string out = (folder / "read.futo").string();
    EXPECT_EQ(run({"--convert", path, out}).status, 0);
    // Converting the written file back must give the same ID, so the .futo output is checked by
    // its content and not just by the status.
    EXPECT_EQ(run({"--convert", out, "-", "--to", "id"}).out, id);
}

// An open or contradictory puzzle still counts as read: the status stays 0 and the remarks go to
// standard error, leaving the ID on standard output unmixed.
TEST_F(PictureCommand, SaysWhatTheReadPuzzleLeavesOpen)
{
    Puzzle empty = emptyPuzzle(5);
    const Ran several = run({"--convert", file("empty.png", board(empty)), "-", "--to", "id"});
    EXPECT_EQ(several.status, 0);
    EXPECT_EQ(several.out, writeGameID(empty) + "\n");
    EXPECT_EQ(several.err,
              "kelvaro: " + (folder / "empty.png").string()
                      + ": the puzzle read has more than one solution\n");

    // 1 > 2 in row A: no solution, and the three places doubted.
    Puzzle broken = emptyPuzzle(4);
    // Cells are indexed [column][row] and numbers are bit masks, so these are A1 = 1 and A2 = 2
    // with "greater" between them.
    broken.cells[1][1] = {1 << 1, Origin::Given, 0, Sign::Greater, Sign::None};
    broken.cells[2][1] = {1 << 2, Origin::Given, 0, Sign::None, Sign::None};
    const Ran none = run({"--convert", "-", "-", "--to", "id"}, board(broken));
    EXPECT_EQ(none.status, 0);
    // The whole text is compared, so the order counts too: doubted places first, then the verdict
    // on solutions.
    EXPECT_EQ(none.err,
              "kelvaro: standard input: uncertain, check: A1, A1-A2, A2\n"
              "kelvaro: standard input: the puzzle read has no solution\n");
}

TEST_F(PictureCommand, RefusesPicturesWithoutAPuzzle)
{
    const struct
    {
        std::string name;
        std::string bytes;
        // Each message must contain PATH, which the loop swaps for the file's path or "standard
        // input"; without it, find gives npos and replace throws.
        std::string message;
    } cases[] = {
            {"photo.jpg", encoded(cv::Mat(300, 400, CV_8UC3, cv::Scalar::all(200)), ".jpg"),
             "no grid found in PATH"},
            {"cut.png", board(samplePuzzle()).substr(0, 3000), "PATH is cut short or damaged"},
    };
    for (const auto& c : cases) {
        const std::string path = file(c.name, c.bytes);
        std::string message = c.message;
        message.replace(message.find("PATH"), 4, path);
        const Ran refused = run({"--convert", path, (folder / "out.futo").string()});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, "kelvaro: " + message + "\n");
        // A refusal must not leave an output file behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(folder / "out.futo"));
        const Ran fromInput = run({"--convert", "-", "-"}, c.bytes);
        message = c.message;
        message.replace(message.find("PATH"), 4, "standard input");
        EXPECT_EQ(fromInput.err, "kelvaro: " + message + "\n");
    }
}

TEST_F(PictureCommand, TheWindowsWayInReadsAPictureFileByItsPath)
{
    const Puzzle truth = samplePuzzle();
    const std::string path = file("shot.png", board(truth));
    PictureReading reading;
    std::string error;
    // An ASSERT, because the comparison below means nothing without a reading.
    ASSERT_TRUE(readPictureFile(path, reading, error)) << error;
    EXPECT_TRUE(sameGivensAndSigns(reading.puzzle, truth));
    const std::string missing = (folder / "none.png").string();
    EXPECT_FALSE(readPictureFile(missing, reading, error));
    EXPECT_EQ(error, missing + ": cannot read it: No such file or directory");
    // /dev/zero never reaches an end, so it has to be refused for its kind. `error` still holds
    // the previous message here, and the exact match shows that it is replaced.
    EXPECT_FALSE(readPictureFile("/dev/zero", reading, error));
    EXPECT_EQ(error, "/dev/zero: cannot read it: is not a regular file");
}
