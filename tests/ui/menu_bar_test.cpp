// The menu bar: its items and shortcuts, which modes allow them, undo and redo of every change
// of the grid, the puzzle texts through files and the clipboard, saving without asking, and the
// licence notice of About.

#include "main_window_fixture.h"
#include "failing_steps.h"
#include "test_boards.h"

#include "generator/generator.h"
#include "io/game_id.h"
#include "model/numbers.h"
#include "platform/dialogs.h"
#include "kelvaro_version.h"
#include "ui/debug_window.h"
#include "ui/help_texts.h"
#include "ui/new_puzzle_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

// Drives the menu items, shortcuts and written buttons of the main window and checks the message,
// grid, caption and files that follow. Many tests go through choose, which sets the answer for the
// file dialog, makes sure the item is enabled and then triggers it; load does the like through the
// written button. Both record the dialog requests in asked, so a test can tell whether a question
// was put and what it offered. Undo and redo are checked by comparing the grid and the message
// after each step.
class MenuBarTest : public MainWindowTest
{
protected:
    // GoogleTest makes a new fixture object for each test, so each has its own folder, which is
    // deleted with the object.
    QTemporaryDir folder;
    // The requests in the order they came; asked.back() is the latest.
    std::vector<FileDialogRequest> asked;

    std::string pathOf(const std::string& name) const
    {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // Chooses `item`, the dialogs answered with `answer` (nothing: cancelled).
    void choose(MenuCommand item, std::optional<std::string> answer = std::nullopt)
    {
        // The answer is captured by value because the hook outlives this call: it stays set until
        // the next choose or load replaces it or TearDown clears it.
        setDialogTestAnswer([this, answer](const FileDialogRequest& request) {
            asked.push_back(request);
            return answer;
        });
        QAction* action = form->menuItem(item);
        ASSERT_NE(action, nullptr) << menuItemName(item);
        // A disabled QAction ignores trigger, so without this check a refused item would look like
        // one that ran and did nothing. A failed ASSERT leaves only this method; the calling test
        // goes on.
        ASSERT_TRUE(action->isEnabled()) << menuItemName(item);
        action->trigger();
    }

    // The written "load" button, its dialog answered with `path`.
    void load(const std::string& path)
    {
        setDialogTestAnswer([this, path](const FileDialogRequest& request) {
            asked.push_back(request);
            return std::optional<std::string>(path);
        });
        // Button 0 of this panel is "load". The hook has to be set first, since the click itself
        // brings up the dialog.
        clickButton(panel(Panel::Menu), 0);
    }

    // Needs an item that exists: unlike choose, it does not test the pointer.
    bool enabled(MenuCommand item) const { return form->menuItem(item)->isEnabled(); }

    // The item of the menus that reads `text`, as the player sees it.
    QAction* itemReading(const char* text) const
    {
        // The actions of the menu bar stand for the menus themselves, and menu() gives the items
        // of each. The ampersand that marks the shortcut letter is removed before comparing, and
        // submenus are not entered.
        for (QAction* menu : form->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text().remove('&') == text)
                    return item;
        // Callers must check for null, as an item whose wording has changed ends up here.
        return nullptr;
    }

    // Opened without the Text flag, so the bytes reach the disk as given, line ends included. The
    // file is flushed and closed when it goes out of scope, before a test imports it.
    void write(const std::string& name, const std::string& text)
    {
        QFile file(QString::fromStdString(pathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }
    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look alike to the caller.
    std::string read(const std::string& name)
    {
        QFile file(QString::fromStdString(pathOf(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(MenuBarTest, MenusItemsAndShortcutsAsTheDesktopHasThem)
{
    std::vector<std::string> menus;
    for (QAction* menu : form->menuBar()->actions())
        menus.push_back(menu->text().remove('&').toStdString());
    EXPECT_EQ(menus, (std::vector<std::string> {"File", "Edit", "Help"}));

    // The texts as shown, without ampersands, each with its shortcuts in order. An empty list is a
    // demand too: the item must have no shortcut.
    const struct
    {
        const char* item;
        std::vector<const char*> keys;
    } items[] = {
            {"Open...", {"Ctrl+O"}},
            {"Next puzzle", {"PgDown"}},
            {"Previous puzzle", {"PgUp"}},
            {"Save", {"Ctrl+S"}},
            {"Save As...", {"Ctrl+Shift+S"}},
            {"Import text...", {}},
            {"Export text...", {}},
            {"Print...", {"Ctrl+P"}},
            {"Records", {}},
            {"Quit", {"Ctrl+Q"}},
            {"Undo", {"Ctrl+Z"}},
            {"Redo", {"Ctrl+Shift+Z", "Ctrl+Y"}},
            {"Copy puzzle", {"Ctrl+C"}},
            {"Paste puzzle", {"Ctrl+V"}},
            {"Check", {"Ctrl+K"}},
            {"Check as you go", {}},
            {"Explain next step", {"Ctrl+E"}},
            {"How to play", {"F1"}},
            {"Keys", {}},
            {"About", {}},
            {"Debug log", {}},
    };
    for (const auto& item : items) {
        QAction* action = itemReading(item.item);
        ASSERT_NE(action, nullptr) << item.item;
        QStringList keys;
        // toString gives the portable form by default, so names such as "PgDown" do not depend on
        // the desktop's language. The lists are compared in order: for Redo, Ctrl+Shift+Z must
        // come before Ctrl+Y.
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString();
        QStringList wanted;
        for (const char* key : item.keys)
            wanted << key;
        EXPECT_EQ(keys, wanted) << item.item;
    }
}

TEST_F(MenuBarTest, DebugLogShowsTheHiddenDebugWindowWithTheTrace)
{
    // Created hidden and before the clear, so that it is there when the trace is written.
    DebugWindow debug;
    ASSERT_FALSE(debug.isVisible());
    clickButton(panel(Panel::Clear), 0); // a clear in mode new traces
    form->menuItem(MenuCommand::DebugLog)->trigger();
    EXPECT_TRUE(debug.isVisible());
    // Only the end is compared, since the log may hold earlier traces. The size is 5 because a
    // newly started window has a 5 x 5 grid.
    EXPECT_TRUE(debug.log->toPlainText().endsWith("cleargame, gamesize= 5"))
            << debug.log->toPlainText().toStdString();
}

TEST_F(MenuBarTest, ItemsFollowTheModesAsTheWrittenButtonsDo)
{
    // What each mode allows. The open column also stands for New puzzle and Import text, save for
    // Save As, and print for the PDF export.
    const struct
    {
        GameMode mode;
        bool open, save, print, paste;
    } modes[] = {
            {GameMode::New, true, false, false, true},
            {GameMode::Play, true, true, true, true},
            {GameMode::Comp, false, false, false, false},
    };
    for (const auto& m : modes) {
        chooseMode(m.mode);
        SCOPED_TRACE(int(m.mode));
        EXPECT_EQ(enabled(MenuCommand::Open), m.open);
        EXPECT_EQ(enabled(MenuCommand::NewPuzzle), m.open);
        EXPECT_EQ(enabled(MenuCommand::ImportText), m.open);
        EXPECT_EQ(enabled(MenuCommand::Save), m.save);
        EXPECT_EQ(enabled(MenuCommand::SaveAs), m.save);
        EXPECT_EQ(enabled(MenuCommand::Print), m.print);
        EXPECT_EQ(enabled(MenuCommand::ExportPdf), m.print);
        EXPECT_EQ(enabled(MenuCommand::PastePuzzle), m.paste);
        EXPECT_TRUE(enabled(MenuCommand::CopyPuzzle));
        EXPECT_TRUE(enabled(MenuCommand::Quit));
    }
    // The written buttons keep their own ways.
    clickButton(panel(Panel::Menu), 1);
    EXPECT_EQ(message(), "select PLAY mode");
}

TEST_F(MenuBarTest, ShortcutsReachTheMenuPastTheKeyPreview)
{
    enter(emptyPuzzleText(5));
    chooseMode(GameMode::Play);
    form->show();
    // Shortcuts need an active window, and activation may come some time after show(), so the test
    // waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_3);
    // The first character of numbers() is row 1, column 1, the cell the messages call A1.
    ASSERT_EQ(numbers().substr(0, 1), "3");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numbers().substr(0, 1), "0") << "Ctrl+Z undid the number";
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numbers().substr(0, 1), "3") << "Ctrl+Y did it again";
    EXPECT_EQ(message(), "redone: A1: added nr.3");
    // The same key without Ctrl must not trigger Undo, or the 3 would vanish again.
    QTest::keyClick(form.get(), Qt::Key_Z);
    EXPECT_EQ(numbers().substr(0, 1), "3") << "a plain Z is the board's";
}

TEST_F(MenuBarTest, UndoAndRedoEveryChangeOfTheGridInModePlay)
{
    enter(HintPuzzle);
    chooseMode(GameMode::Play);
    showOptions();
    // A copy, because g points at the live game and would show the later changes.
    const Puzzle start = g->puzzle;
    clickButton(panel(Panel::Backup), 0); // save a backup: no change of the grid

    type('3');
    // The column comes first in the call and the row first in the message: column 2, row 1 is A2,
    // a letter for the row and a digit for the column.
    clickOnBoard(optionMiddle(2, 1, 4), Qt::RightButton); // delete option 4 of A2
    // Two presses make one step of history: showing the hint leaves the grid alone, and only
    // applying it can be undone.
    key(Qt::Key_Return);                                  // a hint shown
    key(Qt::Key_Return);                                  // and applied
    // The backup was taken before the 3 was typed, so the reload brings back the starting grid. It
    // is a step of its own, which is why the grid can equal the start and still have four steps to
    // undo.
    clickButton(panel(Panel::Backup), 1);                  // reload: the number goes again
    const Puzzle end = g->puzzle;
    EXPECT_TRUE(sameGrid(start, end)) << "the reload went back to the backup";

    // Newest first, the order in which Undo takes them back. Saving the backup is not among them.
    const char* undone[] = {"reload", "hint", "A2: deleted option 4", "A1: added nr.3"};
    for (const char* what : undone) {
        ASSERT_TRUE(enabled(MenuCommand::Undo)) << what;
        form->menuItem(MenuCommand::Undo)->trigger();
        EXPECT_EQ(message(), std::string("undone: ") + what);
    }
    // Four undos use up the history, which shows that neither the backup nor the shown hint left a
    // step.
    EXPECT_FALSE(enabled(MenuCommand::Undo));
    EXPECT_TRUE(sameGrid(g->puzzle, start));
    for (int i = 0; i < 4; ++i)
        form->menuItem(MenuCommand::Redo)->trigger();
    EXPECT_TRUE(sameGrid(g->puzzle, end));
    EXPECT_EQ(message(), "redone: reload");
    EXPECT_FALSE(enabled(MenuCommand::Redo));
    // Undoing and redoing a reload changes the grid only; the one backup saved above is still
    // there.
    EXPECT_EQ(g->backups.level, 1) << "the backup stack is left as it is";

    // One step back first, so that there is a redo for the new change to drop.
    form->menuItem(MenuCommand::Undo)->trigger();
    clickOnBoard(optionMiddle(3, 1, 1), Qt::RightButton); // a new change: no redo past it
    EXPECT_FALSE(enabled(MenuCommand::Redo));
}

TEST_F(MenuBarTest, UndoInModeNewTakesBackGivensSignsAndClear)
{
    // The options are shown first so that the click on option 2 below finds its box.
    showOptions();
    clickOnBoard(optionMiddle(1, 1, 2));
    // One click on an empty sign place gives Less; the offsets move the click from the sign's
    // corner into its area.
    clickOnBoard(rightSignPos(1, 1), 5, 12);
    ASSERT_EQ(g->puzzle.cells[1][1].rightSign, Sign::Less);
    clickButton(panel(Panel::Clear), 0);
    // The 25 zeros are the empty cells of the 5 x 5 grid.
    ASSERT_EQ(numbers(), std::string(25, '0'));
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: clear");
    // The clear is a single step, so one undo must bring back both the sign and the number.
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::Less);
    EXPECT_EQ(highestNumber(g->puzzle.cells[1][1].number), 2);
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: sign right of A1: <");
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::None);
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: A1: added nr.2");
    // The raw value of an empty cell is 1, not 0; highestNumber turns it into the 0 that numbers()
    // shows.
    EXPECT_EQ(g->puzzle.cells[1][1].number, 1);
}

TEST_F(MenuBarTest, EveryReplacedGameComesBackWithUndo)
{
    write("in.txt", SmallFour);
    write("load.txt", SmallFour);
    const struct
    {
        const char* step;
        // The step is the name the history gives to the replacement, as it appears after "undone:
        // " and "redone: ".
        std::function<void()> replace;
    } replacements[] = {
            {"new size", [&] { chooseSize(6); }},
            {"import", [&] { choose(MenuCommand::ImportText, pathOf("in.txt")); }},
            {"load", [&] { load(pathOf("load.txt")); }},
            {"paste",
             [&] {
                 QGuiApplication::clipboard()->setText(SmallFourID);
                 choose(MenuCommand::PastePuzzle);
             }},
            {"new puzzle",
             [&] {
                 // The hook is set only around this one choice, and cleared so that the next round
                 // starts without it.
                 setNewPuzzleTestAnswer([] { return NewPuzzleChoice {7, Level::Easy, 3}; });
                 choose(MenuCommand::NewPuzzle);
                 setNewPuzzleTestAnswer({});
             }},
    };
    for (const auto& replacement : replacements) {
        SCOPED_TRACE(replacement.step);
        // A new window for each round, so that the history holds only the steps made here. The
        // lambdas still work on it because they go through the fixture, which now points at the
        // new form.
        start({});
        showOptions();
        // Gives the old game one step of its own and a grid that differs from an empty one.
        type('1');
        const std::string oldNumbers = numbers();
        replacement.replace();
        const std::string newNumbers = numbers();
        const std::string newCaption = caption();
        // Guards the comparisons below: if the replacement had changed nothing, they would pass
        // without proving anything.
        ASSERT_NE(newNumbers, oldNumbers);
        ASSERT_TRUE(enabled(MenuCommand::Undo));

        form->menuItem(MenuCommand::Undo)->trigger();
        EXPECT_EQ(message(), std::string("undone: ") + replacement.step);
        EXPECT_EQ(numbers(), oldNumbers);
        EXPECT_EQ(caption(), "Kelvaro");
        EXPECT_EQ(g->play.mode, GameMode::New);
        // The buttons start at size 4, so index 1 is 5 x 5, the size of the old game.
        EXPECT_TRUE(isDown(panel(Panel::Size), 1)) << "the size selector follows";
        form->menuItem(MenuCommand::Undo)->trigger();
        EXPECT_EQ(message(), "undone: A1: added nr.1") << "and on into the old game's history";

        // Two redos for the two undos: the first sets the number in A1 again, the second replaces
        // the game.
        form->menuItem(MenuCommand::Redo)->trigger();
        form->menuItem(MenuCommand::Redo)->trigger();
        EXPECT_EQ(message(), std::string("redone: ") + replacement.step);
        EXPECT_EQ(numbers(), newNumbers);
        EXPECT_EQ(caption(), newCaption);
    }
    // The last round ended with both steps redone, so there is history to undo; it is the mode
    // that disables the item.
    chooseMode(GameMode::Comp);
    EXPECT_FALSE(enabled(MenuCommand::Undo)) << "mode comp keeps its own way back";
}

// Check: the setter's verdict in mode new, the player's mistakes against the one solution in
// mode play.
TEST_F(MenuBarTest, CheckJudgesTheSetupOrCountsTheMistakes)
{
    // An empty grid without signs has many solutions. Only the beginning of the message is
    // compared, as the rest depends on which two are found first.
    enter(emptyPuzzleText(4));
    choose(MenuCommand::Check);
    EXPECT_EQ(message().rfind("more than one solution: the first two differ in ", 0), 0u)
            << message();

    // The first hard puzzle of the university set: 2341 / 3124 / 4213 / 1432.
    enter("4\n2000\n0000\n0000\n0000\n...\n><.\n.>.\n.>>\n....\n^...\n....\n");
    // The text entered above has the size, four rows of digits, four rows of three signs between
    // columns and three rows of four signs between rows. Its second sign row "><." fits 3 > 1 < 2
    // in the solution's row 3124, and the ^ below it says that the 3 is less than the 4
    // underneath.
    choose(MenuCommand::Check);
    EXPECT_EQ(message(), "one solution");
    chooseMode(GameMode::Play);
    choose(MenuCommand::Check);
    EXPECT_EQ(message(), "no mistakes");
    // Moves from the given 2 in A1 to A2, where the solution has 3, so the typed 1 is exactly one
    // mistake.
    key(Qt::Key_Right);
    type('1');
    ASSERT_EQ(numbers().substr(0, 2), "21");
    choose(MenuCommand::Check);
    EXPECT_EQ(message(),
              "1 number differs from the solution; the first: A2 holds 1, the solution has 3 there");
}

TEST_F(MenuBarTest, TextsThroughFilesAndTheClipboard)
{
    write("bad.txt", "4\n1000\n12x0\n");
    const std::string before = numbers();
    choose(MenuCommand::ImportText, pathOf("bad.txt"));
    EXPECT_EQ(message(), "line 3: expected 4 digits 0..4, found \"12x0\"");
    EXPECT_EQ(numbers(), before) << "bad text changes nothing";

    QGuiApplication::clipboard()->setText(SmallFourID);
    choose(MenuCommand::PastePuzzle);
    EXPECT_EQ(message(), "pasted a puzzle");
    EXPECT_EQ(caption(), "Kelvaro: pasted");
    EXPECT_EQ(numbers(), "1000000000300000");

    // Emptied first, so that the ID found afterwards can only have come from the copy.
    QGuiApplication::clipboard()->clear();
    choose(MenuCommand::CopyPuzzle);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), SmallFourID);

    choose(MenuCommand::ExportText, pathOf("out.txt"));
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
    EXPECT_EQ(message(), "exported: out.txt");
    EXPECT_EQ(read("out.txt"), std::string("# pasted\n") + SmallFour) << "the name line first";
    // The ending of the chosen file decides the format: .txt gave the written text with its name
    // line, .id gives the game ID and a line end.
    choose(MenuCommand::ExportText, pathOf("out.id"));
    EXPECT_EQ(read("out.id"), std::string(SmallFourID) + "\n");

    // Not a valid ID for this size, so the paste is refused with a reason and the grid stays as it
    // was.
    QGuiApplication::clipboard()->setText("4:0,0,0");
    choose(MenuCommand::PastePuzzle);
    EXPECT_EQ(message().rfind("paste: ", 0), 0u) << message();
    EXPECT_EQ(numbers(), "1000000000300000");
}

TEST_F(MenuBarTest, ExportTextFailingAtAnyStepKeepsTheOldFileAndSaysWhy)
{
    write("in.txt", SmallFour);
    choose(MenuCommand::ImportText, pathOf("in.txt"));
    const std::string old = "an old text the export must not tear\n";
    // The body runs once for each failing step and must hold whichever step fails, including a
    // round where the export gets through.
    failEachStep([&](std::size_t failing) {
        SCOPED_TRACE("failing step " + std::to_string(failing));
        // Written again in each round, since a round that succeeds replaces the old text.
        write("out.txt", old);
        choose(MenuCommand::ExportText, pathOf("out.txt"));
        if (message() == "exported: out.txt") {
            EXPECT_EQ(read("out.txt"), std::string("# in\n") + SmallFour);
        } else {
            // Failure must be complete: a reason in the message and the old file unchanged to the
            // last byte, never a half-written one.
            EXPECT_EQ(message(), "cannot write out.txt: No space left on device");
            EXPECT_EQ(read("out.txt"), old);
        }
        // Just in.txt and out.txt may remain. Hidden files are counted as well, so a temporary
        // file left behind by a failed export would make three.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    });
}

TEST_F(MenuBarTest, LoadTakesTheTextsAndSaveKnowsWhereTheFileIs)
{
    write("signed.txt", SmallFour);
    load(pathOf("signed.txt"));
    EXPECT_EQ(message(), "loaded: signed") << "a text's name loses its own ending";
    EXPECT_EQ(numbers(), "1000000000300000");
    write("bad.txt", "5\n00000\n");
    load(pathOf("bad.txt"));
    EXPECT_EQ(message(), "line 3: expected 5 digits 0..5, found the end of the text");

    // The game came from a text, and Save does not take that text's path as its own place, so the
    // first save has to ask.
    choose(MenuCommand::Save, pathOf("first.futo")); // nowhere known yet: asks
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
    EXPECT_EQ(message(), "saved: first");
    // Counted before the second save; an unchanged count is the proof that no dialog came up.
    const std::size_t questions = asked.size();
    // Changes the game between the two saves. The second choose gives no path, so if it did ask,
    // the save would be cancelled.
    type('2');
    choose(MenuCommand::Save);
    EXPECT_EQ(asked.size(), questions) << "saved where it was, without asking";
    EXPECT_EQ(message(), "saved: first");
    EXPECT_EQ(read("first.futo").size(), 332u);
}

TEST_F(MenuBarTest, ExportPdfNamesTheFileItWrote)
{
    setNewPuzzleTestAnswer([] { return NewPuzzleChoice {5, Level::Easy, 3}; });
    choose(MenuCommand::NewPuzzle);
    setNewPuzzleTestAnswer({});
    choose(MenuCommand::ExportPdf, pathOf("five.pdf"));
    EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
    // The offered name may have a folder before it, so only its ending is compared: "5x5 easy
    // #3.pdf" has 15 characters.
    EXPECT_EQ(asked.back().fileName.rfind("5x5 easy #3.pdf"), asked.back().fileName.size() - 15)
            << "the puzzle's name is offered: " << asked.back().fileName;
    EXPECT_EQ(message(), "exported: five.pdf");
    // A PDF file begins with these five characters, so the check does not depend on the page's
    // contents.
    EXPECT_EQ(read("five.pdf").substr(0, 5), "%PDF-");
    // Without an answer the dialog counts as cancelled, and the message must say that no file was
    // written.
    choose(MenuCommand::ExportPdf);
    EXPECT_EQ(message(), "PDF not exported");
}

TEST_F(MenuBarTest, ANewPuzzleOfTheSizeAndLevelAskedFor)
{
    showOptions();
    type('1');
    // An empty choice stands for a cancelled dialog.
    setNewPuzzleTestAnswer([] { return std::nullopt; });
    choose(MenuCommand::NewPuzzle);
    EXPECT_EQ(message(), "not executed");

    setNewPuzzleTestAnswer([] { return NewPuzzleChoice {6, Level::Tricky, 7}; });
    choose(MenuCommand::NewPuzzle);
    setNewPuzzleTestAnswer({});
    EXPECT_EQ(caption(), "Kelvaro: 6x6 tricky #7");
    EXPECT_EQ(message(), "new puzzle: 6x6 tricky #7");
    EXPECT_EQ(g->play.mode, GameMode::Play);
    // Index 2 is size 6, as the buttons start at 4.
    EXPECT_TRUE(isDown(panel(Panel::Size), 2)) << "the size selector shows 6 x 6";
    EXPECT_TRUE(enabled(MenuCommand::Undo)) << "the old game comes back";
    // The same size, level and number must give the same puzzle again, so one generated here
    // directly has to match the one on the board. The comparison by game ID leaves out the state
    // of play.
    const Puzzle made = generatePuzzle(6, Level::Tricky, 7);
    EXPECT_EQ(writeGameID(g->puzzle), writeGameID(made));
}

// As the dialog shows it: an address in angle brackets left unescaped would vanish as a tag.
TEST(HelpTexts, AboutGivesTheVersionAndTheLicenceNotice)
{
    // Rendered to plain text first, so the searches below see what the reader sees and not the
    // HTML source.
    const std::string about =
            QTextDocumentFragment::fromHtml(aboutText()).toPlainText().toStdString();
    EXPECT_NE(about.find("Kelvaro " + std::string(KelvaroVersion)), std::string::npos) << about;
    EXPECT_NE(about.find("Copyright (C) 2026 Korvane Software"), std::string::npos) << about;
    EXPECT_NE(about.find("License GPL-3.0-or-later: GNU GPL version 3 or later "
                         "<https://www.gnu.org/licenses/gpl.html>."),
              std::string::npos)
            << about;
    EXPECT_NE(about.find("There is NO WARRANTY"), std::string::npos) << about;
}

} // namespace
