// The menu bar: its items and shortcuts, which modes allow them, undo and redo of every change
// of the grid, the puzzle texts through files and the clipboard, and saving without asking.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "generator/generator.h"
#include "io/game_id.h"
#include "model/numbers.h"
#include "platform/dialogs.h"
#include "ui/new_puzzle_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

class MenuBarTest : public MainWindowTest
{
protected:
    QTemporaryDir folder;
    std::vector<FileDialogRequest> asked;

    std::string PathOf(const std::string& name) const
    {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // Chooses `item`, the dialogs answered with `answer` (nothing: cancelled).
    void Choose(const std::string& item, std::optional<std::string> answer = std::nullopt)
    {
        SetDialogTestAnswer([this, answer](const FileDialogRequest& request) {
            asked.push_back(request);
            return answer;
        });
        QAction* action = form->MenuItem(item);
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    // The written "load" button, its dialog answered with `path`.
    void Load(const std::string& path)
    {
        SetDialogTestAnswer([this, path](const FileDialogRequest& request) {
            asked.push_back(request);
            return std::optional<std::string>(path);
        });
        ClickButton(form->menuBtn, 0);
    }

    bool Enabled(const std::string& item) const { return form->MenuItem(item)->isEnabled(); }

    void Write(const std::string& name, const std::string& text)
    {
        QFile file(QString::fromStdString(PathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }
    std::string Read(const std::string& name)
    {
        QFile file(QString::fromStdString(PathOf(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(MenuBarTest, MenusItemsAndShortcutsAsTheDesktopHasThem)
{
    std::vector<std::string> menus;
    for (QAction* menu : form->menuBar->actions())
        menus.push_back(menu->text().remove('&').toStdString());
    EXPECT_EQ(menus, (std::vector<std::string> {"File", "Edit", "Help"}));

    const struct
    {
        const char* item;
        std::vector<const char*> keys;
    } items[] = {
            {"Open...", {"Ctrl+O"}},
            {"Save", {"Ctrl+S"}},
            {"Save As...", {"Ctrl+Shift+S"}},
            {"Import text...", {}},
            {"Export text...", {}},
            {"Print...", {"Ctrl+P"}},
            {"Quit", {"Ctrl+Q"}},
            {"Undo", {"Ctrl+Z"}},
            {"Redo", {"Ctrl+Shift+Z", "Ctrl+Y"}},
            {"Copy puzzle", {"Ctrl+C"}},
            {"Paste puzzle", {"Ctrl+V"}},
            {"How to play", {"F1"}},
            {"Keys", {}},
            {"About", {}},
    };
    for (const auto& item : items) {
        QAction* action = form->MenuItem(item.item);
        ASSERT_NE(action, nullptr) << item.item;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString();
        QStringList wanted;
        for (const char* key : item.keys)
            wanted << key;
        EXPECT_EQ(keys, wanted) << item.item;
    }
}

TEST_F(MenuBarTest, ItemsFollowTheModesAsTheWrittenButtonsDo)
{
    const struct
    {
        TGameMode mode;
        bool open, save, print, paste;
    } modes[] = {
            {gmNew, true, false, false, true},
            {gmPlay, true, true, true, true},
            {gmComp, false, false, false, false},
    };
    for (const auto& m : modes) {
        ChooseMode(m.mode);
        SCOPED_TRACE(int(m.mode));
        EXPECT_EQ(Enabled("Open..."), m.open);
        EXPECT_EQ(Enabled("New puzzle..."), m.open);
        EXPECT_EQ(Enabled("Import text..."), m.open);
        EXPECT_EQ(Enabled("Save"), m.save);
        EXPECT_EQ(Enabled("Save As..."), m.save);
        EXPECT_EQ(Enabled("Print..."), m.print);
        EXPECT_EQ(Enabled("Export PDF..."), m.print);
        EXPECT_EQ(Enabled("Paste puzzle"), m.paste);
        EXPECT_TRUE(Enabled("Copy puzzle"));
        EXPECT_TRUE(Enabled("Quit"));
    }
    // The written buttons keep their own ways.
    ClickButton(form->menuBtn, 1);
    EXPECT_EQ(Message(), "select PLAY mode");
}

TEST_F(MenuBarTest, ShortcutsReachTheMenuPastTheKeyPreview)
{
    Enter(EmptyPuzzleText(5));
    ChooseMode(gmPlay);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_3);
    ASSERT_EQ(Numbers().substr(0, 1), "3");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Numbers().substr(0, 1), "0") << "Ctrl+Z undid the number";
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Numbers().substr(0, 1), "3") << "Ctrl+Y did it again";
    EXPECT_EQ(Message(), "redone: A1: added nr.3");
    QTest::keyClick(form.get(), Qt::Key_Z);
    EXPECT_EQ(Numbers().substr(0, 1), "3") << "a plain Z is the board's";
}

TEST_F(MenuBarTest, UndoAndRedoEveryChangeOfTheGridInModePlay)
{
    Enter(HintPuzzle);
    ChooseMode(gmPlay);
    ShowOptions();
    const TPuzzle start = *g;
    ClickButton(form->backtrackBtn, 0); // save a backup: no change of the grid

    Type('3');
    ClickOnBoard(OptionMiddle(2, 1, 4), Qt::RightButton); // delete option 4 of A2
    Key(Qt::Key_Return);                                  // a hint shown
    Key(Qt::Key_Return);                                  // and applied
    ClickButton(form->backtrackBtn, 1);                   // reload: the number goes again
    const TPuzzle end = *g;
    EXPECT_TRUE(SameGrid(start, end)) << "the reload went back to the backup";

    const char* undone[] = {"reload", "hint", "A2: deleted option 4", "A1: added nr.3"};
    for (const char* what : undone) {
        ASSERT_TRUE(Enabled("Undo")) << what;
        form->MenuItem("Undo")->trigger();
        EXPECT_EQ(Message(), std::string("undone: ") + what);
    }
    EXPECT_FALSE(Enabled("Undo"));
    EXPECT_TRUE(SameGrid(*g, start));
    for (int i = 0; i < 4; ++i)
        form->MenuItem("Redo")->trigger();
    EXPECT_TRUE(SameGrid(*g, end));
    EXPECT_EQ(Message(), "redone: reload");
    EXPECT_FALSE(Enabled("Redo"));
    EXPECT_EQ(g->backuplevel, 1) << "the backup stack is left as it is";

    form->MenuItem("Undo")->trigger();
    ClickOnBoard(OptionMiddle(3, 1, 1), Qt::RightButton); // a new change: no redo past it
    EXPECT_FALSE(Enabled("Redo"));
}

TEST_F(MenuBarTest, UndoInModeNewTakesBackGivensSignsAndClear)
{
    ShowOptions();
    ClickOnBoard(OptionMiddle(1, 1, 2));
    ClickOnBoard(HorSignPos(1, 1), 5, 12);
    ASSERT_EQ(g->game[1][1].hsign, sgLess);
    ClickButton(form->clearBtn, 0);
    ASSERT_EQ(Numbers(), std::string(25, '0'));
    form->MenuItem("Undo")->trigger();
    EXPECT_EQ(Message(), "undone: clear");
    EXPECT_EQ(g->game[1][1].hsign, sgLess);
    EXPECT_EQ(MaskNumber(g->game[1][1].nr), 2);
    form->MenuItem("Undo")->trigger();
    EXPECT_EQ(Message(), "undone: sign right of A1: <");
    EXPECT_EQ(g->game[1][1].hsign, sgNone);
    form->MenuItem("Undo")->trigger();
    EXPECT_EQ(Message(), "undone: A1: added nr.2");
    EXPECT_EQ(g->game[1][1].nr, 1);
}

TEST_F(MenuBarTest, UndoNeverReachesBackPastANewPuzzle)
{
    ShowOptions();
    Type('1');
    ASSERT_TRUE(Enabled("Undo"));
    ChooseSize(6);
    EXPECT_FALSE(Enabled("Undo")) << "another size is a new puzzle";

    Type('1');
    ASSERT_TRUE(Enabled("Undo"));
    Write("in.txt", SmallFour);
    Choose("Import text...", PathOf("in.txt"));
    EXPECT_FALSE(Enabled("Undo")) << "nor past an import";
    EXPECT_EQ(Message(), "imported: in");
    EXPECT_EQ(Caption(), "Kelvaro: in");
    EXPECT_EQ(g->gamemode, gmPlay);
    EXPECT_EQ(Numbers(), "1000000000300000");

    ChooseMode(gmComp);
    EXPECT_FALSE(Enabled("Undo")) << "mode comp keeps its own way back";
}

TEST_F(MenuBarTest, TextsThroughFilesAndTheClipboard)
{
    Write("bad.txt", "4\n1000\n12x0\n");
    const std::string before = Numbers();
    Choose("Import text...", PathOf("bad.txt"));
    EXPECT_EQ(Message(), "line 3: expected 4 digits 0..4, found \"12x0\"");
    EXPECT_EQ(Numbers(), before) << "bad text changes nothing";

    QGuiApplication::clipboard()->setText(SmallFourID);
    Choose("Paste puzzle");
    EXPECT_EQ(Message(), "pasted a puzzle");
    EXPECT_EQ(Caption(), "Kelvaro: pasted");
    EXPECT_EQ(Numbers(), "1000000000300000");

    QGuiApplication::clipboard()->clear();
    Choose("Copy puzzle");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), SmallFourID);

    Choose("Export text...", PathOf("out.txt"));
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
    EXPECT_EQ(Message(), "exported: out.txt");
    EXPECT_EQ(Read("out.txt"), SmallFour);
    Choose("Export text...", PathOf("out.id"));
    EXPECT_EQ(Read("out.id"), std::string(SmallFourID) + "\n");

    QGuiApplication::clipboard()->setText("4:0,0,0");
    Choose("Paste puzzle");
    EXPECT_EQ(Message().rfind("paste: ", 0), 0u) << Message();
    EXPECT_EQ(Numbers(), "1000000000300000");
}

TEST_F(MenuBarTest, LoadTakesTheTextsAndSaveKnowsWhereTheFileIs)
{
    Write("signed.txt", SmallFour);
    Load(PathOf("signed.txt"));
    EXPECT_EQ(Message(), "loaded: signe") << "the written name: five characters off";
    EXPECT_EQ(Numbers(), "1000000000300000");
    Write("bad.txt", "5\n00000\n");
    Load(PathOf("bad.txt"));
    EXPECT_EQ(Message(), "line 3: expected 5 digits 0..5, found the end of the text");

    Choose("Save", PathOf("first.futo")); // nowhere known yet: asks
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
    EXPECT_EQ(Message(), "saved: first");
    const std::size_t questions = asked.size();
    Type('2');
    Choose("Save");
    EXPECT_EQ(asked.size(), questions) << "saved where it was, without asking";
    EXPECT_EQ(Message(), "saved: first");
    EXPECT_EQ(Read("first.futo").size(), 332u);
}

TEST_F(MenuBarTest, ExportPdfNamesTheFileItWrote)
{
    SetNewPuzzleTestAnswer([] { return TNewPuzzleChoice {5, TLevel::Easy, 3}; });
    Choose("New puzzle...");
    SetNewPuzzleTestAnswer({});
    Choose("Export PDF...", PathOf("five.pdf"));
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
    EXPECT_EQ(asked.back().fileName.rfind("5x5 easy #3.pdf"), asked.back().fileName.size() - 15)
            << "the puzzle's name is offered: " << asked.back().fileName;
    EXPECT_EQ(Message(), "exported: five.pdf");
    EXPECT_EQ(Read("five.pdf").substr(0, 5), "%PDF-");
    Choose("Export PDF...");
    EXPECT_EQ(Message(), "PDF not exported");
}

TEST_F(MenuBarTest, ANewPuzzleOfTheSizeAndLevelAskedFor)
{
    ShowOptions();
    Type('1');
    SetNewPuzzleTestAnswer([] { return std::nullopt; });
    Choose("New puzzle...");
    EXPECT_EQ(Message(), "not executed");

    SetNewPuzzleTestAnswer([] { return TNewPuzzleChoice {6, TLevel::Tricky, 7}; });
    Choose("New puzzle...");
    SetNewPuzzleTestAnswer({});
    EXPECT_EQ(Caption(), "Kelvaro: 6x6 tricky #7");
    EXPECT_EQ(Message(), "new puzzle: 6x6 tricky #7");
    EXPECT_EQ(g->gamemode, gmPlay);
    EXPECT_TRUE(IsDown(form->sizeBtn, 2)) << "the size selector shows 6 x 6";
    EXPECT_FALSE(Enabled("Undo")) << "a new puzzle";
    const TPuzzle made = GeneratePuzzle(6, TLevel::Tricky, 7);
    EXPECT_EQ(WriteGameID(*g), WriteGameID(made));
}

} // namespace
