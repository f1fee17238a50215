// Replacing a file's contents: a new file, a renamed temporary where that is safe, writing in
// place where a rename would change more than the contents, and putting the old contents back
// when writing in place fails.

#include "io_fixture.h"
#include "unprivileged.h"

#include "io/replace_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace iotest {
namespace {

namespace fs = std::filesystem;
using ::testing::Each;
using ::testing::ElementsAre;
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

bool replace(const fs::path& path, const Bytes& bytes)
{
    return replaceFileContents(path.string(), bytes.data(), bytes.size());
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
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = make("file" + std::to_string(++n), filled(c.oldSize, 9), c.mode);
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

} // namespace
} // namespace iotest
