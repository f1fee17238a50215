// The game from the keyboard alone: a key for every button of the written window, the menus
// from the keyboard, and Enter in the dialogs.

#include "main_window_fixture.h"
#include "test_boards.h"
#include "written_search.h"

#include "model/numbers.h"
#include "ui/help_texts.h"
#include "ui/new_puzzle_dialog.h"
#include "ui/panel_keys.h"

#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// Sends key events to the shown main window and checks the game state, message or popup menu that
// results. The base fixture builds the window; this class then shows and activates it, so that the
// keys sent by press can reach the window's shortcuts. Tests read the outcome through g and
// message(). A dialog blocks the call that opens it, so its answer is arranged beforehand, by a
// test hook or by a timer that fires while the dialog runs.
class KeyboardTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form->show();
        // Qt matches a window's shortcuts only while that window is active, so without this the
        // key presses would miss them.
        QApplication::setActiveWindow(form.get());
    }

    // A key as the keyboard sends it, through the shortcuts first.
    void press(const char* sequence)
    {
        // Only the first chord of the sequence is sent: "Alt+7" becomes the key 7 with the Alt
        // modifier.
        const QKeyCombination key = QKeySequence(sequence)[0];
        QTest::keyClick(form.get(), key.key(), key.keyboardModifiers());
    }
    void press(Qt::Key key) { QTest::keyClick(form.get(), key); }
};

TEST_F(KeyboardTest, EveryButtonHasAKeyThatClicksIt)
{
    ASSERT_TRUE(form->isActiveWindow());
    press("Alt+7");
    EXPECT_EQ(g->puzzle.size, 7) << "a size button";
    press("Alt+O");
    EXPECT_TRUE(g->play.showOptions) << "show options, a toggle";
    press("Alt+O");
    EXPECT_FALSE(g->play.showOptions);
    press("F3");
    EXPECT_EQ(g->play.mode, GameMode::Play);
    press("F4");
    EXPECT_EQ(g->play.mode, GameMode::Comp);
    press("Alt+L");
    EXPECT_EQ(message(), "select NEW or PLAY mode") << "the load button, refused in mode comp";
    press("Alt+X");
    press("F2");
    EXPECT_EQ(g->play.mode, GameMode::New);

    // Each key is in its button's tooltip and in Help > Keys.
    const QString keys = keysText();
    for (const PanelKey& key : panelKeys()) {
        const QString shown = QKeySequence(key.key).toString(QKeySequence::NativeText);
        EXPECT_EQ(panel(key.panel)->buttonToolTip(key.index), shown) << key.button;
        EXPECT_TRUE(keys.contains(shown)) << key.button;
    }
}

TEST_F(KeyboardTest, AGameIsPlayedToTheEndWithTheKeyboardAlone)
{
    // The answer must be in place before Ctrl+N, which asks for the choice during the key press
    // itself.
    setNewPuzzleTestAnswer([] { return NewPuzzleChoice {4, Level::Easy, 11}; });
    press("Ctrl+N");
    setNewPuzzleTestAnswer({});
    ASSERT_EQ(g->play.mode, GameMode::Play);
    press("Alt+O");
    press("Alt+I"); // a hint shown
    press(Qt::Key_Escape);
    press("Alt+K"); // a backup kept
    EXPECT_EQ(g->backups.level, 1);

    const Puzzle solution = runWrittenSearch(g->puzzle, 1).solutions.front();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            // The cursor is read anew after each key, and both directions are handled: from row 1,
            // column 4 to row 2, column 1 takes one Down and three Left.
            while (g->play.cursorRow < r)
                press(Qt::Key_Down);
            while (g->play.cursorRow > r)
                press(Qt::Key_Up);
            while (g->play.cursorCol < c)
                press(Qt::Key_Right);
            while (g->play.cursorCol > c)
                press(Qt::Key_Left);
            // Givens and a number set by a hint are skipped. The digit keys follow one another, so
            // a solution number of 3 is sent as Key_3.
            if (g->puzzle.cells[c][r].isEmpty())
                press(Qt::Key(Qt::Key_0 + highestNumber(solution.cells[c][r].number)));
        }
    EXPECT_EQ(numbers(), [&] {
        std::string text;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                text += char('0' + highestNumber(solution.cells[c][r].number));
        return text;
    }());
    EXPECT_NE(message().find("Puzzle is solved"), std::string::npos) << message();
}

TEST_F(KeyboardTest, AltWithTheMenuLetterAndF10OpenTheMenus)
{
    for (const char* key : {"Alt+F", "F10", "Alt+H"}) {
        SCOPED_TRACE(key);
        press(key);
        QTest::qWait(20);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().remove('&'), std::string(key) == "Alt+H" ? "Help" : "File");
        // An open popup grabs the keyboard, so it must be gone before the next key is sent.
        menu->close();
        QTest::qWait(20);
    }
}

TEST_F(KeyboardTest, EnterInTheNewPuzzleDialogMakesThePuzzle)
{
    // Queued before the trigger below, because that call returns only once the dialog has closed;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QComboBox* sizes = dialog->findChild<QComboBox*>();
        ASSERT_NE(sizes, nullptr);
        // Enter is sent to the size list and not to the dialog, to show that it works from a field
        // that has the focus.
        sizes->setFocus();
        QTest::keyClick(sizes, Qt::Key_Return);
    });
    form->menuItem(MenuCommand::NewPuzzle)->trigger();
    EXPECT_EQ(g->play.mode, GameMode::Play);
    EXPECT_EQ(message().rfind("new puzzle: ", 0), 0u) << message();
}

} // namespace
