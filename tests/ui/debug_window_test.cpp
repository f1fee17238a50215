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
        SetDialogTestAnswer([this](const FileDialogRequest& request) {
            EXPECT_EQ(request.kind, FileDialogRequest::Save);
            EXPECT_EQ(request.title, "save debug info");
            return answer;
        });
        SetErrorBoxTestHook([this](const std::string& text) { errors.push_back(text); });
    }
    void TearDown() override
    {
        SetDialogTestAnswer(nullptr);
        SetErrorBoxTestHook(nullptr);
    }

    std::string PathOf(const char* name) { return folder.filePath(name).toStdString(); }

    static std::optional<QByteArray> Contents(const std::string& path)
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
    EXPECT_EQ(window.Caption(), "debugform");
    EXPECT_EQ(window.size(), QSize(715, 858));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.contains(QRect(QPoint(192, 107), window.size())))
        EXPECT_EQ(window.pos(), QPoint(192, 107));
    else // a screen too small for its place: pulled onto it
        EXPECT_TRUE(area.contains(window.pos()));
    EXPECT_EQ(window.Memo1->geometry(), QRect(8, 8, 593, 817));
    EXPECT_EQ(window.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(window.BitBtn1->geometry(), QRect(616, 16, 75, 25));
    EXPECT_EQ(window.BitBtn1->text(), "save");
    EXPECT_TRUE(window.BitBtn1->font().bold());
    EXPECT_EQ(QFontInfo(window.BitBtn1->font()).pixelSize(), 16);
    EXPECT_EQ(FromQColor(window.BitBtn1->palette().color(QPalette::ButtonText)), clBlue);
}

TEST_F(DebugWindowTest, SavesEveryLineWithALineEnd)
{
    window.Memo1->setPlainText("file successfully read\nfilename = a.futo\nfile data extracted");
    answer = PathOf("log"); // the default extension is added
    window.BitBtn1->click();
    EXPECT_EQ(Contents(PathOf("log.txt")),
              QByteArray("file successfully read\nfilename = a.futo\nfile data extracted\n"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(DebugWindowTest, EmptyMemoOverwritesWithAnEmptyFile)
{
    const std::string path = PathOf("old.txt");
    answer = path;
    window.Memo1->setPlainText("one");
    window.BitBtn1Click();
    ASSERT_EQ(Contents(path), QByteArray("one\n"));
    window.Memo1->clear();
    window.BitBtn1Click();
    EXPECT_EQ(Contents(path), QByteArray());
}

TEST_F(DebugWindowTest, CancelWritesNothing)
{
    window.Memo1->setPlainText("line");
    answer = std::nullopt;
    window.BitBtn1Click();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DebugWindowTest, UnwritablePathShowsTheErrorBoxAndKeepsTheMemo)
{
    window.Memo1->setPlainText("kept");
    answer = PathOf("missing-folder/log.txt");
    window.BitBtn1Click();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing-folder/log.txt"), std::string::npos);
    EXPECT_EQ(window.Memo1->toPlainText(), "kept");
}

TEST_F(DebugWindowTest, MemoTakesTypingAndTheFocusedSaveButtonSpaceAndEnter)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), window.Memo1) << "the first control has the keyboard";
    QTest::keyClicks(QApplication::focusWidget(), "trace");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "d 1");
    EXPECT_EQ(window.Memo1->toPlainText(), "trace\nd 1");

    const std::string path = PathOf("log.txt");
    answer = path;
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton); // saves, and keeps the keyboard
    ASSERT_EQ(QApplication::focusWidget(), window.BitBtn1);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(Contents(path), QByteArray("trace\nd 1\n")) << "saved by key " << key;
    }
    EXPECT_EQ(window.Memo1->toPlainText(), "trace\nd 1") << "the keys did not reach the memo";
}

TEST_F(DebugWindowTest, TraceLinesAreDiscarded)
{
    AddDebugLine("cleargame, gamesize= 5");
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
}

} // namespace
