// Saving: the codes, what a failed save leaves behind, and that saving changes nothing.

#include "io_fixture.h"
#include "unprivileged.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace iotest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Save : public IoTest
{
protected:
    Save() { EnterPlayedPuzzle(SignedSix); }

    std::uint8_t SaveTo(FixedPath dialog) { return SavePuzzleFile(g, dialog, name); }

    std::string name = "stale";
};

TEST_F(Save, WritesTheFileAndNamesItWithoutFolderAndExtension)
{
    const std::string before = ModelDump(g);

    EXPECT_EQ(SaveTo(Choose(Path("easy1.futo"))), svSaved);

    EXPECT_EQ(name, "easy1");
    EXPECT_EQ(SaveResultText(svSaved, name), "saved: easy1");
    EXPECT_EQ(ReadBytes(Path("easy1.futo")).size(), 332u);
    EXPECT_THAT(FolderNames(), ElementsAre("easy1.futo"));
    EXPECT_EQ(ModelDump(g), before);
    EXPECT_THAT(view.calls, IsEmpty()); // the menu reports, not the save
}

TEST_F(Save, CancelledWritesNothing)
{
    EXPECT_EQ(SaveTo(Cancel()), svCancelled);
    EXPECT_EQ(name, "");
    EXPECT_EQ(SaveResultText(svCancelled, name), "file not saved");
    EXPECT_THAT(FolderNames(), IsEmpty());
}

TEST_F(Save, UnwritablePlacesAreWriteErrors)
{
    fs::create_directory(Path("folder"));
    for (const fs::path& target : {Path("no/such/folder/x.futo"), Path("folder")}) {
        SCOPED_TRACE(target);
        name = "stale";
        EXPECT_EQ(SaveTo(Choose(target)), svWriteError);
        EXPECT_EQ(name, "");
        EXPECT_EQ(SaveResultText(svWriteError, name), "write error");
    }
    EXPECT_THAT(FolderNames(), ElementsAre("folder"));
    EXPECT_TRUE(fs::is_empty(Path("folder")));
}

TEST_F(Save, AFailedWriteLeavesThePreviousFileWhole)
{
    ASSERT_EQ(SaveTo(Choose(Path("mine.futo"))), svSaved);
    const Bytes previous = ReadBytes(Path("mine.futo"));
    EnterPuzzle(g, Puzzle(SignedSix)); // another state, so that a new file would differ

    std::uint8_t result = 0;
    {
        const FileSizeLimit limit(100); // the disk refuses the write after 100 bytes
        result = SaveTo(Choose(Path("mine.futo")));
    }

    EXPECT_EQ(result, svWriteError);
    EXPECT_EQ(ReadBytes(Path("mine.futo")), previous);
    EXPECT_THAT(FolderNames(), ElementsAre("mine.futo"));
}

TEST_F(Save, AReadOnlyFileIsNotReplaced)
{
    const UnprivilegedFolder folder;
    AsUnprivileged([&] {
        const fs::path locked = folder.Path("locked.futo");
        ASSERT_EQ(SaveTo(Choose(locked)), svSaved);
        const Bytes previous = ReadBytes(locked);
        fs::permissions(locked, fs::perms::owner_read);
        EnterPuzzle(g, Puzzle(SignedSix));

        EXPECT_EQ(SaveTo(Choose(locked)), svWriteError);
        EXPECT_EQ(ReadBytes(locked), previous);
        EXPECT_THAT(folder.Names(), ElementsAre("locked.futo"));
    });
}

TEST_F(Save, OverwritingKeepsTheFilesPermissions)
{
    WriteBytes(Path("old.futo"), Bytes(10, 0xAA));
    fs::permissions(Path("old.futo"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(SaveTo(Choose(Path("old.futo"))), svSaved);

    EXPECT_EQ(ReadBytes(Path("old.futo")).size(), 332u);
    EXPECT_EQ(fs::status(Path("old.futo")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_THAT(FolderNames(), ElementsAre("old.futo"));
}

TEST_F(Save, ThroughALinkTheLinkedFileIsReplaced)
{
    WriteBytes(Path("real.futo"), Bytes(10, 0xAA));
    fs::create_symlink(Path("real.futo"), Path("link.futo"));

    EXPECT_EQ(SaveTo(Choose(Path("link.futo"))), svSaved);

    EXPECT_TRUE(fs::is_symlink(Path("link.futo")));
    EXPECT_EQ(ReadBytes(Path("real.futo")).size(), 332u);
    EXPECT_EQ(name, "link");
}

} // namespace
} // namespace iotest
