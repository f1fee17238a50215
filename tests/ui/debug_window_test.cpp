/*
 * Drives a real debug window and compares what its memo shows with what its save button writes to
 * disk. The save dialog and the error box are replaced by hooks, so a test sets `answer`, triggers
 * a save, then reads the file back or looks at the collected errors. Files go to a temporary
 * folder that lives as long as one test. The last test stands outside the fixture because it needs
 * a line traced before it makes its window.
 */
#include "ui/debug_window.h"

#include "platform/message_box.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The window with its save dialog answered by `answer` and its error boxes collected.
class DebugWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    DebugWindow window;
    std::optional<std::string> answer;
    std::vector<std::string> errors;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // `answer` is read when the dialog is asked for, not here, so a test can change it between
        // two saves; an empty one stands for cancel.
        setDialogTestAnswer([this](const FileDialogRequest& request) {
            EXPECT_EQ(request.kind, FileDialogRequest::Save);
            EXPECT_EQ(request.title, "save debug info");
            return answer;
        });
        setErrorBoxTestHook([this](const std::string& text) { errors.push_back(text); });
    }
    // Both hooks hold `this`, so they must be gone before the fixture is destroyed, or a later
    // dialog would call into a dead object.
    void TearDown() override
    {
        setDialogTestAnswer(nullptr);
        setErrorBoxTestHook(nullptr);
    }

    std::string pathOf(const char* name) { return folder.filePath(name).toStdString(); }

    // Nothing means the file could not be opened, which keeps a missing file apart from an empty
    // one. The bytes are read untranslated, so line ends are compared exactly.
    static std::optional<QByteArray> contents(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
};

TEST_F(DebugWindowTest, LaidOutHiddenWithItsMemoAndSaveButton)
{
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.caption(), "debugform");
    EXPECT_EQ(window.size(), QSize(715, 858));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen area starting at (0, 0) the window fits its place only from 907 by 965 upwards:
    // 192 + 715 and 107 + 858.
    if (area.contains(QRect(QPoint(192, 107), window.size())))
        EXPECT_EQ(window.pos(), QPoint(192, 107));
    else // a screen too small for its place: pulled onto it
        EXPECT_TRUE(area.contains(window.pos()));
    EXPECT_EQ(window.log->geometry(), QRect(8, 8, 593, 817));
    EXPECT_EQ(window.log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.saveButton->geometry(), QRect(616, 16, 75, 25));
    EXPECT_EQ(window.saveButton->text(), "save");
    EXPECT_TRUE(window.saveButton->font().bold());
    EXPECT_EQ(QFontInfo(window.saveButton->font()).pixelSize(), 16);
    EXPECT_EQ(fromQColor(window.saveButton->palette().color(QPalette::ButtonText)), Colours::Blue);
}

TEST_F(DebugWindowTest, SavesEveryLineWithALineEnd)
{
    window.log->setPlainText("file successfully read\nfilename = a.futo\nfile data extracted");
    answer = pathOf("log"); // the default extension is added
    window.saveButton->click();
    // Three lines have two breaks in the memo but three line ends in the file, as the last line is
    // ended too.
    EXPECT_EQ(contents(pathOf("log.txt")),
              QByteArray("file successfully read\nfilename = a.futo\nfile data extracted\n"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(DebugWindowTest, EmptyMemoOverwritesWithAnEmptyFile)
{
    const std::string path = pathOf("old.txt");
    answer = path;
    window.log->setPlainText("one");
    window.saveClicked();
    // The file must hold text first, or the empty result below would not show that old content is
    // replaced.
    ASSERT_EQ(contents(path), QByteArray("one\n"));
    window.log->clear();
    window.saveClicked();
    EXPECT_EQ(contents(path), QByteArray());
}

TEST_F(DebugWindowTest, CancelWritesNothing)
{
    window.log->setPlainText("line");
    answer = std::nullopt;
    window.saveClicked();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DebugWindowTest, UnwritablePathShowsTheErrorBoxAndKeepsTheMemo)
{
    window.log->setPlainText("kept");
    // The folder is never created, so the file cannot be opened for writing, whatever rights the
    // user has.
    answer = pathOf("missing-folder/log.txt");
    window.saveClicked();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing-folder/log.txt"), std::string::npos);
    EXPECT_EQ(window.log->toPlainText(), "kept");
}

TEST_F(DebugWindowTest, MemoTakesTypingAndTheFocusedSaveButtonSpaceAndEnter)
{
    window.show();
    // Without an active window focusWidget() is null, and the keys below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), window.log) << "the first control has the keyboard";
    QTest::keyClicks(QApplication::focusWidget(), "trace");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "d 1");
    EXPECT_EQ(window.log->toPlainText(), "trace\nd 1");

    const std::string path = pathOf("log.txt");
    answer = path;
    QTest::mouseClick(window.saveButton, Qt::LeftButton); // saves, and keeps the keyboard
    ASSERT_EQ(QApplication::focusWidget(), window.saveButton);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // Removing the file in each pass proves that this key wrote it, not the click or the key
        // before.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(contents(path), QByteArray("trace\nd 1\n")) << "saved by key " << key;
    }
    EXPECT_EQ(window.log->toPlainText(), "trace\nd 1") << "the keys did not reach the memo";
}

TEST_F(DebugWindowTest, TraceLinesGoToTheLogAndNowhereElse)
{
    // A new window may begin with lines that were waiting for it, so the log is emptied before its
    // exact text is compared.
    window.log->clear();
    addDebugLine("cleargame, gamesize= 5");
    addDebugLine("file data extracted");
    EXPECT_EQ(window.log->toPlainText(), "cleargame, gamesize= 5\nfile data extracted");
}

TEST(DebugLog, LinesTracedBeforeTheWindowWaitForIt)
{
    addDebugLine("before the window");
    DebugWindow window;
    // Only the end is compared, since lines traced earlier in the process may come first.
    EXPECT_TRUE(window.log->toPlainText().endsWith("before the window"));
    EXPECT_EQ(window.log->maximumBlockCount(), DebugWindow::MaxLogLines);
}

} // namespace
