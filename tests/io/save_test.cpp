// Saving: the codes, what a failed save leaves behind, and that saving changes nothing.

#include "io_fixture.h"
#include "unprivileged.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"

#include "failing_steps.h"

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
    Save() { enterPlayedPuzzle(SignedSix); }

    // The dialog is a fixed answer, a chosen path or a cancel, and the save leaves its own result
    // in the member name.
    SaveResult saveTo(FixedPath dialog) { return savePuzzleFile(g, dialog, name); }

    // A value that no save here yields, so a test can tell that the save has set the name: to
    // "easy1" after saving, to "" after a cancel or an error.
    std::string name = "stale";
};

TEST_F(Save, WritesTheFileAndNamesItWithoutFolderAndExtension)
{
    const std::string before = modelDump(g);

    EXPECT_EQ(saveTo(choose(path("easy1.futo"))), SaveResult::Saved);

    EXPECT_EQ(name, "easy1");
    EXPECT_EQ(saveResultText(SaveResult::Saved, name), "saved: easy1");
    EXPECT_EQ(readBytes(path("easy1.futo")).size(), 332u);
    EXPECT_THAT(folderNames(), ElementsAre("easy1.futo"));
    EXPECT_EQ(modelDump(g), before);
    EXPECT_TRUE(showsNothing(g.changes)); // the menu reports, not the save
}

TEST_F(Save, CancelledWritesNothing)
{
    EXPECT_EQ(saveTo(cancel()), SaveResult::Cancelled);
    EXPECT_EQ(name, "");
    EXPECT_EQ(saveResultText(SaveResult::Cancelled, name), "file not saved");
    EXPECT_THAT(folderNames(), IsEmpty());
}

TEST_F(Save, UnwritablePlacesAreWriteErrors)
{
    // The first target lies in folders that do not exist, the second is itself a folder.
    fs::create_directory(path("folder"));
    for (const fs::path& target : {path("no/such/folder/x.futo"), path("folder")}) {
        SCOPED_TRACE(target);
        // The first round has emptied the name; without this reset the second would find it empty
        // whatever the save did.
        name = "stale";
        EXPECT_EQ(saveTo(choose(target)), SaveResult::WriteError);
        EXPECT_EQ(name, "");
        EXPECT_EQ(saveResultText(SaveResult::WriteError, name), "write error");
    }
    EXPECT_THAT(folderNames(), ElementsAre("folder"));
    EXPECT_TRUE(fs::is_empty(path("folder")));
}

TEST_F(Save, AFailedWriteLeavesThePreviousFileWhole)
{
    ASSERT_EQ(saveTo(choose(path("mine.futo"))), SaveResult::Saved);
    const Bytes previous = readBytes(path("mine.futo"));
    enterPuzzle(g, puzzleFromText(SignedSix)); // another state, so that a new file would differ

    SaveResult result = SaveResult::Saved;
    {
        // A whole file takes 332 bytes, so the write breaks off in the middle. The block ends the
        // limit before the checks run.
        const FileSizeLimit limit(100); // the disk refuses the write after 100 bytes
        result = saveTo(choose(path("mine.futo")));
    }

    EXPECT_EQ(result, SaveResult::WriteError);
    EXPECT_EQ(readBytes(path("mine.futo")), previous);
    EXPECT_THAT(folderNames(), ElementsAre("mine.futo"));
}

TEST_F(Save, AFailureAtAnyStepOfTheWriteLeavesTheOldFileOrSavesTheNewWhole)
{
    ASSERT_EQ(saveTo(choose(path("mine.futo"))), SaveResult::Saved);
    const Bytes previous = readBytes(path("mine.futo"));
    enterPuzzle(g, puzzleFromText(SmallFour));
    // Saved under another name first to learn the exact bytes of a whole new file, then removed so
    // that mine.futo is alone again.
    ASSERT_EQ(saveTo(choose(path("new.futo"))), SaveResult::Saved);
    const Bytes saved = readBytes(path("new.futo"));
    fs::remove(path("new.futo"));

    const std::size_t steps = failEachStep([&](std::size_t failing) {
        SCOPED_TRACE("failing step " + std::to_string(failing));
        // A run that saves replaces the old file, so each run puts it back first.
        writeBytes(path("mine.futo"), previous);
        const SaveResult result = saveTo(choose(path("mine.futo")));
        EXPECT_EQ(readBytes(path("mine.futo")), result == SaveResult::Saved ? saved : previous);
        EXPECT_EQ(result, failing == 0 || failing == 1 ? SaveResult::Saved : SaveResult::WriteError)
                << "only a temporary that cannot be made lets the file be written in place";
        EXPECT_THAT(folderNames(), ElementsAre("mine.futo"));
    });
    // Without a minimum the test would pass even if hardly any step had been made to fail.
    EXPECT_GT(steps, 3u);
}

TEST_F(Save, AReadOnlyFileIsNotReplaced)
{
    const UnprivilegedFolder folder;
    // Root may write to a read-only file, so the check means something only without root's rights.
    // The folder stays writable, which is all that a rename over the file needs: the save itself
    // has to respect the file's permissions.
    asUnprivileged([&] {
        const fs::path locked = folder.path("locked.futo");
        ASSERT_EQ(saveTo(choose(locked)), SaveResult::Saved);
        const Bytes previous = readBytes(locked);
        fs::permissions(locked, fs::perms::owner_read);
        enterPuzzle(g, puzzleFromText(SignedSix));

        EXPECT_EQ(saveTo(choose(locked)), SaveResult::WriteError);
        EXPECT_EQ(readBytes(locked), previous);
        EXPECT_THAT(folder.names(), ElementsAre("locked.futo"));
    });
}

TEST_F(Save, OverwritingKeepsTheFilesPermissions)
{
    writeBytes(path("old.futo"), Bytes(10, 0xAA));
    // Mode 0640 differs from the 0644 of a new file under the common umask 022 and from the 0600
    // of mkstemp, so a replacement that loses the old mode is noticed.
    fs::permissions(path("old.futo"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(saveTo(choose(path("old.futo"))), SaveResult::Saved);

    EXPECT_EQ(readBytes(path("old.futo")).size(), 332u);
    EXPECT_EQ(fs::status(path("old.futo")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_THAT(folderNames(), ElementsAre("old.futo"));
}

TEST_F(Save, ThroughALinkTheLinkedFileIsReplaced)
{
    writeBytes(path("real.futo"), Bytes(10, 0xAA));
    fs::create_symlink(path("real.futo"), path("link.futo"));

    EXPECT_EQ(saveTo(choose(path("link.futo"))), SaveResult::Saved);

    // A rename onto the chosen path would put a plain file in place of the link and leave
    // real.futo at its 10 bytes.
    EXPECT_TRUE(fs::is_symlink(path("link.futo")));
    EXPECT_EQ(readBytes(path("real.futo")).size(), 332u);
    EXPECT_EQ(name, "link");
}

} // namespace
} // namespace iotest
