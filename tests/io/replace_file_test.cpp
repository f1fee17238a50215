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
Bytes Filled(std::size_t count, std::uint8_t seed)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(seed + 7 * i);
    return bytes;
}

const Bytes NewBytes = Filled(332, 1);

bool Replace(const fs::path& path, const Bytes& bytes)
{
    return ReplaceFileContents(path.string(), bytes.data(), bytes.size());
}

struct stat Stat(const fs::path& path)
{
    struct stat status
    { };
    if (::stat(path.c_str(), &status) != 0)
        ADD_FAILURE() << "cannot stat " << path;
    return status;
}

mode_t Permissions(const fs::path& path) { return Stat(path).st_mode & 07777; }

class ReplaceFile : public ::testing::Test
{
protected:
    // A file with `bytes` and exactly the permissions `mode`.
    fs::path Make(const std::string& name, const Bytes& bytes, mode_t mode = 0644) const
    {
        WriteBytes(folder.Path(name), bytes);
        fs::permissions(folder.Path(name), fs::perms(mode));
        return folder.Path(name);
    }

    const UnprivilegedFolder folder;
};

TEST_F(ReplaceFile, ANewFileHasTheBytesAndTheUsualPermissions)
{
    const mode_t mask = ::umask(022);
    ::umask(mask);

    ASSERT_TRUE(Replace(folder.Path("new.futo"), NewBytes));

    EXPECT_EQ(ReadBytes(folder.Path("new.futo")), NewBytes);
    EXPECT_EQ(Permissions(folder.Path("new.futo")), 0666 & ~mask);
    EXPECT_THAT(folder.Names(), ElementsAre("new.futo"));
}

TEST_F(ReplaceFile, ALinkIsFollowedAlsoToAFileNotYetThere)
{
    fs::create_directory(folder.Path("real"));
    fs::create_symlink("real/later.futo", folder.Path("link.futo"));

    ASSERT_TRUE(Replace(folder.Path("link.futo"), NewBytes));

    EXPECT_TRUE(fs::is_symlink(folder.Path("link.futo")));
    EXPECT_EQ(ReadBytes(folder.Path("real/later.futo")), NewBytes);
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
        const fs::path file = Make("file" + std::to_string(++n), Filled(c.oldSize, 9), c.mode);
        const fs::path other = folder.Path("other" + std::to_string(n));
        if (c.hardLinked)
            fs::create_hard_link(file, other);
        const ino_t inode = Stat(file).st_ino;

        ASSERT_TRUE(Replace(file, NewBytes));

        EXPECT_EQ(ReadBytes(file), NewBytes);
        EXPECT_EQ(Permissions(file), c.mode);
        if (c.hardLinked) {
            // Written in place: both names still name one file.
            EXPECT_EQ(Stat(file).st_ino, inode);
            EXPECT_EQ(Stat(file).st_nlink, 2u);
            EXPECT_EQ(ReadBytes(other), NewBytes);
        } else {
            EXPECT_NE(Stat(file).st_ino, inode) << "replaced by a rename, never half written";
        }
        EXPECT_THAT(folder.Names(), Each(Not(StartsWith(".")))) << "no temporary left";
    }
}

TEST_F(ReplaceFile, InAReadOnlyFolderAWritableFileIsWrittenInPlace)
{
    AsUnprivileged([this] {
        const Bytes old = Filled(4000, 9);
        const fs::path mine = Make("mine.futo", old, 0640);
        const fs::path writeOnly = Make("write-only.futo", old, 0200);
        const ino_t inode = Stat(mine).st_ino;
        fs::permissions(folder.Folder(), fs::perms(0555));

        EXPECT_TRUE(Replace(mine, NewBytes));
        EXPECT_EQ(ReadBytes(mine), NewBytes);
        EXPECT_EQ(Stat(mine).st_ino, inode);
        EXPECT_EQ(Permissions(mine), 0640u);

        EXPECT_FALSE(Replace(folder.Path("new.futo"), NewBytes)) << "nowhere to create it";
        // Its old contents cannot be read, so a failure could not be undone.
        EXPECT_FALSE(Replace(writeOnly, NewBytes));
        fs::permissions(writeOnly, fs::perms(0600));
        EXPECT_EQ(ReadBytes(writeOnly), old);

        EXPECT_THAT(folder.Names(), ElementsAre("mine.futo", "write-only.futo"));
    });
}

TEST_F(ReplaceFile, AnotherUsersFileKeepsItsOwnerGroupAndPermissions)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";

    // Root saves nobody's file: the temporary is handed to nobody before the rename.
    const fs::path nobodys = Make("nobodys.futo", Filled(10, 9), 0640);
    ASSERT_EQ(::chown(nobodys.c_str(), NobodyUid, NobodyGid), 0);
    // Nobody saves root's file through its group: nobody cannot hand a temporary to root, so
    // the file is written in place.
    const fs::path roots = Make("roots.futo", Filled(10, 9), 0664);
    ASSERT_EQ(::chown(roots.c_str(), 0, NobodyGid), 0);
    const ino_t rootsInode = Stat(roots).st_ino;

    EXPECT_TRUE(Replace(nobodys, NewBytes));
    AsUnprivileged([&] { EXPECT_TRUE(Replace(roots, NewBytes)); });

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
        const struct stat status = Stat(e.file);
        EXPECT_EQ(status.st_uid, e.owner);
        EXPECT_EQ(status.st_gid, e.group);
        EXPECT_EQ(status.st_mode & 07777, e.mode);
        EXPECT_EQ(ReadBytes(e.file), NewBytes);
    }
    EXPECT_EQ(Stat(roots).st_ino, rootsInode);
    EXPECT_THAT(folder.Names(), ElementsAre("nobodys.futo", "roots.futo"));
}

TEST_F(ReplaceFile, AFailedWriteInPlacePutsTheOldContentsBack)
{
    const Bytes old = Filled(10, 9);
    const fs::path file = Make("file.futo", old);
    fs::create_hard_link(file, folder.Path("other.futo"));
    const ino_t inode = Stat(file).st_ino;

    bool replaced = true;
    {
        // The first 100 new bytes are written over the old ones before the write fails.
        const FileSizeLimit limit(100);
        replaced = Replace(file, NewBytes);
    }

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Stat(file).st_ino, inode);
    EXPECT_THAT(folder.Names(), ElementsAre("file.futo", "other.futo"));
}

} // namespace
} // namespace iotest
