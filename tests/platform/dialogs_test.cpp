/*
 * Drives the file, print, shell and error box calls through their test hooks, so a test supplies
 * the user's answer and then looks at what was asked. In the fixture, a dialog's execute() hands
 * its request to the hook, which appends it to asked and takes the front of answers; the test then
 * checks the return value and the state left in the dialog or the printer. The hooks are set
 * globally and capture test objects, so each one is removed before those objects go.
 */
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers every dialog with the next of its answers and keeps what was asked.
class DialogsTest : public ::testing::Test
{
protected:
    std::vector<FileDialogRequest> asked;
    std::vector<std::optional<std::string>> answers;

    void SetUp() override
    {
        // The hook takes from the front without checking for an empty list, so a test must queue
        // at least one answer for each execute() it makes. The request is copied into asked
        // because the reference is good for the call alone.
        setDialogTestAnswer([this](const FileDialogRequest& request) {
            asked.push_back(request);
            std::optional<std::string> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    // The lambda holds this fixture's address; left installed, it would be called on a destroyed
    // object by a later dialog.
    void TearDown() override { setDialogTestAnswer(nullptr); }
};

TEST_F(DialogsTest, SaveDialogGetsThePathWithItsDefaultExtension)
{
    SaveDialog dialog;
    dialog.title = "save debug info";
    dialog.filter = "text (*.txt)";
    dialog.defaultExtension = "txt";
    // A name without an extension gets the default one, so "/tmp/log" becomes "/tmp/log.txt";
    // "/tmp/log.csv" already has one and stays. The nullopt is the cancel.
    answers = {"/tmp/log", "/tmp/log.csv", std::nullopt};
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileName, "/tmp/log.txt");
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileName, "/tmp/log.csv");
    EXPECT_FALSE(dialog.execute());
    EXPECT_EQ(dialog.fileName, "/tmp/log.csv") << "a cancel keeps the last name";
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].title, "save debug info");
    EXPECT_EQ(asked[0].filter, "text (*.txt)");
    EXPECT_EQ(asked[0].defaultExtension, "txt");
}

TEST_F(DialogsTest, OpenDialogAnsweredOrCancelled)
{
    OpenDialog dialog;
    dialog.filter = "futoshiki puzzle (*.futo)";
    dialog.defaultExtension = "futo";
    answers = {"/puzzles/a.futo", std::nullopt};
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileName, "/puzzles/a.futo");
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Open);
    EXPECT_FALSE(dialog.execute());
}

TEST_F(DialogsTest, SaveDialogStartsAtItsFileName)
{
    SaveDialog dialog;
    dialog.fileName = "/home/someone/puzzles.pdf";
    // The first answer is stored in fileName, which is what the second request then carries.
    answers = {"/tmp/a.pdf", "/tmp/b.pdf"};
    ASSERT_TRUE(dialog.execute());
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(asked[0].fileName, "/home/someone/puzzles.pdf");
    EXPECT_EQ(asked[1].fileName, "/tmp/a.pdf") << "the next time, at the last choice";
}

TEST_F(DialogsTest, PrintDialogChoosesAPrinterOrAPdfFileOrCancels)
{
    // No document is begun in this test, so the writer has nothing to do and exists to satisfy the
    // constructor.
    Printer printer {[](const std::string&, std::string_view) { return WriteResult {}; }};
    PrintDialog dialog;
    const int pdf = int(printer.printers().size()) - 1;
    // One answer for each execute() below, in order: a printer's name, a path that selects the PDF
    // printer and its file, a cancel, and the PDF printer by name. If PDF is the sole printer,
    // front() names it too and index 0 still holds.
    answers = {printer.printers().front(), "/tmp/chosen.pdf", std::nullopt, PdfPrinterName};
    EXPECT_TRUE(dialog.execute(printer));
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Print);
    EXPECT_EQ(printer.printerIndex(), 0);

    EXPECT_TRUE(dialog.execute(printer)) << "print to file";
    EXPECT_EQ(printer.printerIndex(), pdf);
    EXPECT_EQ(printer.pdfPath(), "/tmp/chosen.pdf");
    EXPECT_TRUE(printer.pdfFileChosen());

    EXPECT_FALSE(dialog.execute(printer));
    EXPECT_EQ(asked[2].fileName, "/tmp/chosen.pdf") << "the dialog starts at the last file";
    EXPECT_EQ(printer.pdfPath(), "/tmp/chosen.pdf") << "a cancel changes nothing";
    EXPECT_TRUE(printer.pdfFileChosen());

    EXPECT_TRUE(dialog.execute(printer)) << "the PDF printer, without a file yet";
    EXPECT_EQ(printer.printerIndex(), pdf);
}

TEST(Shell, TestHookRecordsInsteadOfOpening)
{
    std::vector<std::string> opened;
    bool accepted = true;
    // Captures by reference, so changing accepted later changes what the installed hook returns.
    setShellOpenTestHook([&](const std::string& url) {
        opened.push_back(url);
        return accepted;
    });
    EXPECT_TRUE(shellOpen("https://example.org/help"));
    accepted = false;
    EXPECT_FALSE(shellOpen("https://example.org/help")) << "a refusal reaches the caller";
    setShellOpenTestHook(nullptr);
    // The refused call is recorded as well, because the hook notes the address before it answers;
    // hence two entries.
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://example.org/help"));
}

TEST(ErrorBox, TestHookReceivesTheText)
{
    std::vector<std::string> shown;
    setErrorBoxTestHook([&](const std::string& text) { shown.push_back(text); });
    showErrorBox("cannot create /x/y.txt");
    // The hook refers to the local vector, so it goes before the vector does.
    setErrorBoxTestHook(nullptr);
    EXPECT_EQ(shown, std::vector<std::string> {"cannot create /x/y.txt"});
}

} // namespace
