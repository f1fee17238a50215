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
        SetDialogTestAnswer([this](const FileDialogRequest& request) {
            asked.push_back(request);
            std::optional<std::string> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    void TearDown() override { SetDialogTestAnswer(nullptr); }
};

TEST_F(DialogsTest, SaveDialogGetsThePathWithItsDefaultExtension)
{
    SaveDialog dialog;
    dialog.Title = "save debug info";
    dialog.Filter = "text (*.txt)";
    dialog.DefaultExt = "txt";
    answers = {"/tmp/log", "/tmp/log.csv", std::nullopt};
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/log.txt");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/log.csv");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/log.csv") << "a cancel keeps the last name";
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].title, "save debug info");
    EXPECT_EQ(asked[0].filter, "text (*.txt)");
    EXPECT_EQ(asked[0].defaultExt, "txt");
}

TEST_F(DialogsTest, OpenDialogAnsweredOrCancelled)
{
    OpenDialog dialog;
    dialog.Filter = "futoshiki puzzle (*.futo)";
    dialog.DefaultExt = "futo";
    answers = {"/puzzles/a.futo", std::nullopt};
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/puzzles/a.futo");
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Open);
    EXPECT_FALSE(dialog.Execute());
}

TEST_F(DialogsTest, SaveDialogStartsAtItsFileName)
{
    SaveDialog dialog;
    dialog.FileName = "/home/someone/puzzles.pdf";
    answers = {"/tmp/a.pdf", "/tmp/b.pdf"};
    ASSERT_TRUE(dialog.Execute());
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(asked[0].fileName, "/home/someone/puzzles.pdf");
    EXPECT_EQ(asked[1].fileName, "/tmp/a.pdf") << "the next time, at the last choice";
}

TEST_F(DialogsTest, PrintDialogChoosesAPrinterOrAPdfFileOrCancels)
{
    Printer printer;
    PrintDialog dialog;
    const int pdf = int(printer.Printers().size()) - 1;
    answers = {printer.Printers().front(), "/tmp/chosen.pdf", std::nullopt, PdfPrinterName};
    EXPECT_TRUE(dialog.Execute(printer));
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Print);
    EXPECT_EQ(printer.PrinterIndex(), 0);

    EXPECT_TRUE(dialog.Execute(printer)) << "print to file";
    EXPECT_EQ(printer.PrinterIndex(), pdf);
    EXPECT_EQ(printer.PdfPath(), "/tmp/chosen.pdf");
    EXPECT_TRUE(printer.PdfFileChosen());

    EXPECT_FALSE(dialog.Execute(printer));
    EXPECT_EQ(asked[2].fileName, "/tmp/chosen.pdf") << "the dialog starts at the last file";
    EXPECT_EQ(printer.PdfPath(), "/tmp/chosen.pdf") << "a cancel changes nothing";
    EXPECT_TRUE(printer.PdfFileChosen());

    EXPECT_TRUE(dialog.Execute(printer)) << "the PDF printer, without a file yet";
    EXPECT_EQ(printer.PrinterIndex(), pdf);
}

TEST(Shell, TestHookRecordsInsteadOfOpening)
{
    std::vector<std::string> opened;
    SetShellOpenTestHook([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(ShellOpen("https://example.org/help"));
    SetShellOpenTestHook(nullptr);
    EXPECT_EQ(opened, std::vector<std::string> {"https://example.org/help"});
}

TEST(ErrorBox, TestHookReceivesTheText)
{
    std::vector<std::string> shown;
    SetErrorBoxTestHook([&](const std::string& text) { shown.push_back(text); });
    ShowErrorBox("cannot create /x/y.txt");
    SetErrorBoxTestHook(nullptr);
    EXPECT_EQ(shown, std::vector<std::string> {"cannot create /x/y.txt"});
}

} // namespace
