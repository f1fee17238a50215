// Replacing a file's contents: a new file, a renamed temporary where that is safe, writing in
// place where a rename would change more than the contents, and putting the old contents back
// when writing in place fails.

#include "io_fixture.h"
#include "unprivileged.h"

#include "io/puzzle_formats.h"
#include "io/replace_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace iotest {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// No two bytes in a row alike, so that a part written over another shows.
Bytes filled(std::size_t count, std::uint8_t seed)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(seed + 7 * i);
    return bytes;
}

const Bytes NewBytes = filled(332, 1);

std::string_view view(const Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool replace(const fs::path& path, const Bytes& bytes)
{
    return bool(replaceFileContents(path.string(), view(bytes)));
}

struct stat stat(const fs::path& path)
{
    struct stat status
    { };
    if (::stat(path.c_str(), &status) != 0)
        ADD_FAILURE() << "cannot stat " << path;
    return status;
}

mode_t permissions(const fs::path& path) { return stat(path).st_mode & 07777; }

class ReplaceFile : public ::testing::Test
{
protected:
    // A file with `bytes` and exactly the permissions `mode`.
    fs::path make(const std::string& name, const Bytes& bytes, mode_t mode = 0644) const
    {
        writeBytes(folder.path(name), bytes);
        fs::permissions(folder.path(name), fs::perms(mode));
        return folder.path(name);
    }

    const UnprivilegedFolder folder;
};

TEST_F(ReplaceFile, ANewFileHasTheBytesAndTheUsualPermissions)
{
    const mode_t mask = ::umask(022);
    ::umask(mask);

    ASSERT_TRUE(replace(folder.path("new.futo"), NewBytes));

    EXPECT_EQ(readBytes(folder.path("new.futo")), NewBytes);
    EXPECT_EQ(permissions(folder.path("new.futo")), 0666 & ~mask);
    EXPECT_THAT(folder.names(), ElementsAre("new.futo"));
}

TEST_F(ReplaceFile, ALinkIsFollowedAlsoToAFileNotYetThere)
{
    fs::create_directory(folder.path("real"));
    fs::create_symlink("real/later.futo", folder.path("link.futo"));

    ASSERT_TRUE(replace(folder.path("link.futo"), NewBytes));

    EXPECT_TRUE(fs::is_symlink(folder.path("link.futo")));
    EXPECT_EQ(readBytes(folder.path("real/later.futo")), NewBytes);
}

TEST_F(ReplaceFile, TheFileHoldsExactlyTheNewBytesAndKeepsItsPermissions)
{
    struct Case
    {
        const char* what;
        std::size_t oldSize;
        mode_t mode;
        bool hardLinked;
    };
    const Case cases[] = {
            {"empty", 0, 0600, false},
            {"shorter", 10, 0640, false},
            {"longer", 4000, 0604, false},
            {"hard-linked, empty", 0, 0664, true},
            {"hard-linked, shorter", 10, 0600, true},
            {"hard-linked, as long", 332, 0640, true},
            {"hard-linked, longer", 4000, 0604, true},
            {"the longest name", 10, 0600, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        // A temporary needs a name of its own beside a name of 255 bytes.
        const std::string name = c.what == std::string("the longest name")
                ? std::string(255, 'x')
                : "file" + std::to_string(n);
        const fs::path file = make(name, filled(c.oldSize, 9), c.mode);
        const fs::path other = folder.path("other" + std::to_string(n));
        if (c.hardLinked)
            fs::create_hard_link(file, other);
        const ino_t inode = stat(file).st_ino;

        ASSERT_TRUE(replace(file, NewBytes));

        EXPECT_EQ(readBytes(file), NewBytes);
        EXPECT_EQ(permissions(file), c.mode);
        if (c.hardLinked) {
            // Written in place: both names still name one file.
            EXPECT_EQ(stat(file).st_ino, inode);
            EXPECT_EQ(stat(file).st_nlink, 2u);
            EXPECT_EQ(readBytes(other), NewBytes);
        } else {
            EXPECT_NE(stat(file).st_ino, inode) << "replaced by a rename, never half written";
        }
        EXPECT_THAT(folder.names(), Each(Not(StartsWith(".")))) << "no temporary left";
    }
}

TEST_F(ReplaceFile, InAReadOnlyFolderAWritableFileIsWrittenInPlace)
{
    asUnprivileged([this] {
        const Bytes old = filled(4000, 9);
        const fs::path mine = make("mine.futo", old, 0640);
        const fs::path writeOnly = make("write-only.futo", old, 0200);
        const ino_t inode = stat(mine).st_ino;
        fs::permissions(folder.folder(), fs::perms(0555));

        EXPECT_TRUE(replace(mine, NewBytes));
        EXPECT_EQ(readBytes(mine), NewBytes);
        EXPECT_EQ(stat(mine).st_ino, inode);
        EXPECT_EQ(permissions(mine), 0640u);

        EXPECT_FALSE(replace(folder.path("new.futo"), NewBytes)) << "nowhere to create it";
        // Its old contents cannot be read, so a failure could not be undone.
        EXPECT_FALSE(replace(writeOnly, NewBytes));
        fs::permissions(writeOnly, fs::perms(0600));
        EXPECT_EQ(readBytes(writeOnly), old);

        EXPECT_THAT(folder.names(), ElementsAre("mine.futo", "write-only.futo"));
    });
}

TEST_F(ReplaceFile, AnotherUsersFileKeepsItsOwnerGroupAndPermissions)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";

    // Root saves nobody's file: the temporary is handed to nobody before the rename.
    const fs::path nobodys = make("nobodys.futo", filled(10, 9), 0640);
    ASSERT_EQ(::chown(nobodys.c_str(), NobodyUid, NobodyGid), 0);
    // Nobody saves root's file through its group: nobody cannot hand a temporary to root, so
    // the file is written in place.
    const fs::path roots = make("roots.futo", filled(10, 9), 0664);
    ASSERT_EQ(::chown(roots.c_str(), 0, NobodyGid), 0);
    const ino_t rootsInode = stat(roots).st_ino;

    EXPECT_TRUE(replace(nobodys, NewBytes));
    asUnprivileged([&] { EXPECT_TRUE(replace(roots, NewBytes)); });

    struct Expected
    {
        fs::path file;
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    for (const Expected& e :
         {Expected {nobodys, NobodyUid, NobodyGid, 0640}, Expected {roots, 0, NobodyGid, 0664}}) {
        SCOPED_TRACE(e.file);
        const struct stat status = stat(e.file);
        EXPECT_EQ(status.st_uid, e.owner);
        EXPECT_EQ(status.st_gid, e.group);
        EXPECT_EQ(status.st_mode & 07777, e.mode);
        EXPECT_EQ(readBytes(e.file), NewBytes);
    }
    EXPECT_EQ(stat(roots).st_ino, rootsInode);
    EXPECT_THAT(folder.names(), ElementsAre("nobodys.futo", "roots.futo"));
}

TEST_F(ReplaceFile, AFailedWriteInPlacePutsTheOldContentsBack)
{
    const Bytes old = filled(10, 9);
    const fs::path file = make("file.futo", old);
    fs::create_hard_link(file, folder.path("other.futo"));
    const ino_t inode = stat(file).st_ino;

    bool replaced = true;
    {
        // The first 100 new bytes are written over the old ones before the write fails.
        const FileSizeLimit limit(100);
        replaced = replace(file, NewBytes);
    }

    EXPECT_FALSE(replaced);
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(stat(file).st_ino, inode);
    EXPECT_THAT(folder.names(), ElementsAre("file.futo", "other.futo"));
}

// The ways a file gets written: as a new file, by a rename over the old one, and in place over
// an old file longer than the new contents (hard-linked, so a rename would split it). Old and
// new contents are puzzle texts, so that what a failure or a kill leaves can be loaded.
class WriteSteps : public ReplaceFile
{
protected:
    struct Way
    {
        const char* what;
        bool oldFile;
        bool hardLinked;
    };
    static constexpr Way Ways[] = {
            {"a new file", false, false},
            {"renamed over the old", true, false},
            {"in place over a longer one", true, true},
    };

    static std::string text(const char* block)
    {
        Game g;
        enterPuzzle(g, puzzleFromText(block));
        return writePuzzle(g.puzzle, PuzzleFormat::Block);
    }

    // Sets the folder up for `way` and returns the file to write.
    fs::path prepare(const Way& way) const
    {
        fs::remove_all(folder.path("file.txt"));
        fs::remove_all(folder.path("link.txt"));
        const fs::path file = folder.path("file.txt");
        if (way.oldFile)
            writeBytes(file, Bytes(oldText.begin(), oldText.end()));
        if (way.hardLinked)
            fs::create_hard_link(file, folder.path("link.txt"));
        return file;
    }

    // The steps a write the way `way` goes through, in order.
    std::vector<FileStep> stepsOf(const Way& way) const
    {
        const fs::path file = prepare(way);
        std::vector<FileStep> steps;
        setFileStepHook([&](FileStep step) {
            steps.push_back(step);
            return false;
        });
        const bool written = bool(replaceFileContents(file, newText));
        setFileStepHook({});
        EXPECT_TRUE(written);
        return steps;
    }

    // Whether the folder's file system makes unnamed files, which a kill cannot leave behind.
    bool unnamedTemporaries() const
    {
        const int fd = ::open(folder.folder().c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    // The puzzle a text loads as, as a block; the error when it loads as none.
    static std::string loadedText(std::string_view bytes)
    {
        ReadPuzzle read;
        std::string error;
        if (!readPuzzle(bytes, read, error))
            return "unreadable: " + error;
        return writePuzzle(read.puzzle, PuzzleFormat::Block);
    }
    // What the file loads as; "(none)" when there is no file.
    static std::string loaded(const fs::path& file)
    {
        if (!fs::exists(file))
            return "(none)";
        const Bytes bytes = readBytes(file);
        return loadedText(view(bytes));
    }

    // The names beside the file that are not the way's own.
    std::vector<std::string> leftOver(const Way& way) const
    {
        std::vector<std::string> left;
        for (const std::string& name : folder.names())
            if (name != "file.txt" && !(way.hardLinked && name == "link.txt"))
                left.push_back(name);
        return left;
    }

    ~WriteSteps() override { setFileStepHook({}); }

    const std::string oldText = text(SignedSix) + std::string(200, '\n') + "# the end\n";
    const std::string newText = text(SmallFour);
};

TEST_F(WriteSteps, AFailureAtAnyStepLeavesTheOldContentsAndNoTemporary)
{
    for (const Way& way : Ways) {
        const std::vector<FileStep> steps = stepsOf(way);
        ASSERT_GT(steps.size(), 2u) << way.what;
        for (std::size_t failing = 1; failing <= steps.size(); ++failing) {
            SCOPED_TRACE(std::string(way.what) + ", failing step " + std::to_string(failing));
            const fs::path file = prepare(way);
            std::size_t step = 0;
            setFileStepHook([&](FileStep) { return ++step == failing; });
            const WriteResult result = replaceFileContents(file, newText);
            setFileStepHook({});

            // Where no temporary can be made the file is written in place instead, whole.
            if (result) {
                EXPECT_EQ(steps[failing - 1], FileStep::Open);
                EXPECT_EQ(readBytes(file), Bytes(newText.begin(), newText.end()));
            } else {
                EXPECT_EQ(result.reason, "No space left on device");
                EXPECT_EQ(loaded(file), way.oldFile ? loadedText(oldText) : "(none)");
                if (way.oldFile) {
                    EXPECT_EQ(readBytes(file), Bytes(oldText.begin(), oldText.end()));
                }
            }
            EXPECT_THAT(leftOver(way), IsEmpty());
        }
    }
}

TEST_F(WriteSteps, AKillAtAnyStepLeavesAFileThatLoadsAsTheOldOrTheNew)
{
    const bool unnamed = unnamedTemporaries();
    for (const Way& way : Ways) {
        const std::vector<FileStep> steps = stepsOf(way);
        for (std::size_t killed = 1; killed <= steps.size(); ++killed) {
            SCOPED_TRACE(std::string(way.what) + ", killed at step " + std::to_string(killed));
            const fs::path file = prepare(way);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::size_t step = 0;
                setFileStepHook([&](FileStep) {
                    if (++step == killed)
                        ::raise(SIGKILL);
                    return false;
                });
                replaceFileContents(file, newText);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            EXPECT_THAT(loaded(file),
                        AnyOf(way.oldFile ? loadedText(oldText) : "(none)", loadedText(newText)));
            // An unnamed temporary gets a name only for the rename that follows at once.
            const bool mayLeaveOne = !unnamed || steps[killed - 1] == FileStep::Rename;
            if (mayLeaveOne)
                EXPECT_THAT(leftOver(way), Each(StartsWith(".kelvaro-")));
            else
                EXPECT_THAT(leftOver(way), IsEmpty());
            for (const std::string& name : leftOver(way))
                fs::remove(folder.path(name));
        }
    }
}

} // namespace
} // namespace iotest
