// What the window keeps between runs: the game with its history and clock, the solves and the
// recent files; every file named opens or says why; collections; the play clock.

#include "impossible_games.h"
#include "main_window_fixture.h"
#include "test_boards.h"
#include "written_search.h"

#include "io/game_state.h"
#include "io/puzzle_collection.h"
#include "io/replace_file.h"
#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/collection_dialog.h"
#include "ui/records_window.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

// Runs the main window with keeping on in folders of the test's own, so that restart() is a true
// second start that finds only what the first one left there.
class KeptGameTest : public MainWindowTest
{
protected:
    QTemporaryDir home;

    void SetUp() override
    {
        // Set before the window starts, so nothing is read from or written to the user's own
        // folders. Each folder is named after its variable, which stateFile() relies on.
        for (const char* variable : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            setenv(variable, (home.path().toStdString() + "/" + variable).c_str(), 1);
        startKeeping({});
    }
    void TearDown() override
    {
        // The base goes first, while the variables still point into `home`, so a late write cannot
        // land in the user's folders.
        MainWindowTest::TearDown();
        setCollectionTestAnswer({});
        for (const char* variable : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            unsetenv(variable);
    }

    // A program start that keeps what it did, as the program does, on the test's clock.
    void startKeeping(const std::vector<std::string>& arguments)
    {
        start(arguments, Keeping::On);
    }
    // Quits as Ctrl+Q does, and starts again.
    void restart(const std::vector<std::string>& arguments = {})
    {
        // The close must come first: it leaves the game on disk for the new start to read.
        form->close();
        startKeeping(arguments);
    }

    std::string pathOf(const std::string& name) const
    {
        return home.filePath(QString::fromStdString(name)).toStdString();
    }
    void write(const std::string& path, const std::string& text)
    {
        QFile file(QString::fromStdString(path));
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }
    std::string stateFile(const std::string& name) const
    {
        return home.path().toStdString() + "/XDG_STATE_HOME/kelvaro/" + name;
    }

    // Places `n` at (col, row) as the player does: the cursor there, the digit typed.
    void place(int col, int row, int n)
    {
        placeCursor(col, row);
        // Types a single character, so `n` must be 1 to 9; 10 would type a colon.
        type(char('0' + n));
    }
    // Plays SmallFour (loaded from a file) to the last cell short of solved.
    Puzzle playAlmostToTheEnd()
    {
        write(pathOf("small.txt"), SmallFour);
        form->openPath(pathOf("small.txt"));
        // SmallFour has more than one solution, so the caller has to fill the last cell from the
        // one returned here; a digit from another might not fit the cells already placed.
        const Puzzle solution = runWrittenSearch(g->puzzle, 1).solutions.front();
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                if (g->puzzle.cells[c][r].isEmpty() && !(c == 4 && r == 4))
                    place(c, r, highestNumber(solution.cells[c][r].number));
        return solution;
    }
};

TEST_F(KeptGameTest, QuitAndStartAgainGivesTheSameGame)
{
    write(pathOf("small.txt"), SmallFour);
    form->openPath(pathOf("small.txt"));
    showOptions();
    place(2, 1, 2);
    // Saved between the two digits, so the backup level and the history both have something to
    // carry over the restart.
    clickButton(panel(Panel::Backup), 0); // save a backup
    place(3, 1, 4);
    // 65,000 ms is 1 minute and 5 seconds, the 1:05 expected in the message and the caption.
    change([](Game& game) { game.clock.playedMs = 65'000; });
    const std::string grid = numbers();
    const std::size_t steps = g->history.steps().size();

    restart();

    EXPECT_EQ(numbers(), grid);
    EXPECT_EQ(g->play.mode, GameMode::Play);
    EXPECT_TRUE(g->play.showOptions);
    EXPECT_TRUE(isDown(panel(Panel::Options), 0));
    EXPECT_EQ(g->backups.level, 1);
    EXPECT_EQ(g->history.steps().size(), steps);
    EXPECT_EQ(g->clock.playedMs, 65'000);
    EXPECT_EQ(message(), "welcome back: small, 1:05");
    EXPECT_EQ(caption(), "Kelvaro: small* \u2014 1:05");

    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: A3: added nr.4");
    // The three undos take back the 4 at A3, the 2 at A2 and the load. Saving the backup was no
    // step, or the third would not reach the load.
    form->menuItem(MenuCommand::Undo)->trigger();
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: load") << "back to the empty grid before the file";
    EXPECT_EQ(caption(), "Kelvaro");
}

TEST_F(KeptGameTest, ASolvedOrEmptiedGameLeavesAFirstStart)
{
    // Checked once before anything is played, to show that it holds for a real first start, and
    // then after each game that should not come back.
    const auto expectFirstStart = [&] {
        EXPECT_EQ(message(), "welcome at the Kelvaro / solver");
        EXPECT_EQ(caption(), "Kelvaro");
        EXPECT_EQ(g->puzzle.size, 5);
        EXPECT_EQ(g->play.mode, GameMode::New);
        EXPECT_FALSE(g->history.canUndo());
    };
    expectFirstStart();
    restart();
    expectFirstStart();

    showOptions();
    type('3');
    // The expected size after the restart is 5, so the chosen 7 is forgotten along with the digit.
    chooseSize(7); // emptied: another size
    restart();
    expectFirstStart();

    const Puzzle solution = playAlmostToTheEnd();
    place(4, 4, highestNumber(solution.cells[4][4].number));
    // Makes sure the game really counts as solved; otherwise the restart would be tried with an
    // unfinished one.
    ASSERT_TRUE(g->clock.stopped);
    restart();
    expectFirstStart();
}

TEST_F(KeptGameTest, ADamagedKeptGameIsSetAsideWithAMessage)
{
    showOptions();
    type('3');
    form->close();
    const std::string kept = stateFile("game");
    ASSERT_TRUE(std::filesystem::exists(kept));
    // Half of the file still begins as a valid game, so the reader gets some way in before it
    // fails, and the message can name the word where it stopped.
    std::filesystem::resize_file(kept, std::filesystem::file_size(kept) / 2);

    startKeeping({});

    EXPECT_TRUE(message().starts_with("the last game could not be read (word ")) << message();
    EXPECT_TRUE(message().ends_with("); it was set aside as game.damaged")) << message();
    EXPECT_TRUE(std::filesystem::exists(kept + ".damaged"));
    // The file is moved, not copied, so the next start does not trip over it again.
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(g->puzzle.size, 5);
    EXPECT_EQ(numbers(), std::string(25, '0'));
}

// Each kind of game the program never makes is set aside, never welcomed back.
TEST_F(KeptGameTest, AnImpossibleKeptGameIsSetAsideWithATrueMessage)
{
    // The window from SetUp is closed before the file is written, so it cannot put its own game
    // over it.
    form->close();
    const std::string kept = stateFile("game");
    for (const ImpossibleGame& c : impossibleGames()) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh sound game, so its one change is the only reason for a
        // refusal.
        Game impossible = soundKeptGame();
        c.change(impossible);
        // Clears what the case before set aside; otherwise the check for the damaged file below
        // could pass without this start having made one.
        std::filesystem::remove(kept + ".damaged");
        write(kept, writeGameState(impossible));
        startKeeping({});
        EXPECT_TRUE(message().starts_with("the last game could not be read (word ")) << message();
        EXPECT_TRUE(message().ends_with("); it was set aside as game.damaged")) << message();
        EXPECT_TRUE(std::filesystem::exists(kept + ".damaged"));
        EXPECT_EQ(caption(), "Kelvaro");
        form->close();
    }
}

// A folder that takes no file: the player hears of it once, and a close that would lose the game
// waits for a second try.
TEST_F(KeptGameTest, AKeptGameThatCannotBeWrittenIsSaidOnce)
{
    // The superuser may write into a folder without write permission, so for that user the open
    // step is made to fail instead.
    if (::geteuid() == 0)
        setFileStepHook([](FileStep step) { return step == FileStep::Open; });
    const std::string folder = std::filesystem::path(stateFile("game")).parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read
                                                 | std::filesystem::perms::owner_exec);
    showOptions();
    type('3');
    EXPECT_FALSE(form->keepGame());
    EXPECT_TRUE(message().starts_with("your game could not be kept for the next start (")) << message();
    EXPECT_TRUE(message().ends_with("): save it to keep it")) << message();
    type('4');
    // Taken just before the second try, whatever the typing left there, so the comparison shows
    // that keepGame() fails again without a new message.
    const std::string told = message();
    EXPECT_FALSE(form->keepGame());
    EXPECT_EQ(message(), told) << "said once, not at every change";

    EXPECT_FALSE(form->close());
    EXPECT_EQ(message(), "your game could not be kept for the next start: save it, or close "
                         "the window again to leave it");
    // The folder still takes no file, so this close succeeds because it is the second one, not
    // because the game was written.
    EXPECT_TRUE(form->close());
    // The hook outlives the test unless removed, and the folder needs its write permission back
    // before `home` can delete its content.
    setFileStepHook({});
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(KeptGameTest, ADamagedGameThatCannotBeSetAsideIsLeftAloneAndSaysSo)
{
    showOptions();
    type('3');
    form->close();
    const std::string kept = stateFile("game");
    std::filesystem::resize_file(kept, std::filesystem::file_size(kept) / 2);
    const std::uintmax_t size = std::filesystem::file_size(kept);
    std::filesystem::create_directory(kept + ".damaged"); // a folder in the way of the rename
    // A file cannot be renamed onto a folder, and with something inside, the folder cannot simply
    // be removed to make room either.
    write(kept + ".damaged/in the way", "x");

    startKeeping({});
    EXPECT_TRUE(message().starts_with("the last game could not be read (word ")) << message();
    EXPECT_NE(message().find(") nor set aside ("), std::string::npos) << message();
    EXPECT_TRUE(message().ends_with("; it stays in game and this game is not kept")) << message();
    showOptions();
    // A changed game is what a close would normally write, so the unchanged size below shows that
    // keeping is switched off for this run.
    type('5');
    form->close();
    EXPECT_EQ(std::filesystem::file_size(kept), size) << "never written over";
}

// Two windows on one state folder (a home shared by two machines): the second keeps its game
// apart and says so, and the next start brings both back, the second as a step after the first.
TEST_F(KeptGameTest, TwoWindowsOnOneStateKeepBothGames)
{
    write(pathOf("small.txt"), SmallFour);
    form->openPath(pathOf("small.txt"));
    showOptions();
    place(2, 1, 2);
    // The first window stays open and holds the folder. The helpers of the fixture act on that
    // one, so the second is driven through run().
    MainWindow second({pathOf("small.txt")}, Keeping::On);
    EXPECT_TRUE(second.message().find("another Kelvaro window keeps its game in this folder: "
                                      "this one keeps its own apart, as game-2")
                != std::string::npos)
            << second.message();
    second.run(command::ShowOptions {true});
    // The two games differ in one cell each: the first has a 2 at (2, 1), the second a 1 at (4,
    // 4). That tells them apart after the restart.
    second.run(command::ClickBoard {{HitKind::EmptyCell, 4, 4, 0}, MouseButton::Left});
    second.run(command::TypeChar {'1'});
    second.close();
    EXPECT_TRUE(std::filesystem::exists(stateFile("game-2")));

    // Closes the first window, which leaves its game beside game-2, then starts one that finds
    // both.
    restart();
    EXPECT_EQ(message(), "welcome back: small; the game another window kept apart follows: Undo "
                         "goes back");
    EXPECT_EQ(highestNumber(g->puzzle.cells[4][4].number), 1);
    // Gone once its game is in the history, so a later start does not bring it in a second time.
    EXPECT_FALSE(std::filesystem::exists(stateFile("game-2")));
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: the game kept apart");
    EXPECT_EQ(highestNumber(g->puzzle.cells[2][1].number), 2);
    EXPECT_TRUE(g->puzzle.cells[4][4].isEmpty());
}

// A later start of the program hands its file over: it opens as a step back to the game before.
TEST_F(KeptGameTest, AFileFromAnotherStartOpensAsAStep)
{
    write(pathOf("small.txt"), SmallFour);
    showOptions();
    type('3');
    form->startedAgain(pathOf("small.txt"));
    EXPECT_EQ(caption(), "Kelvaro: small");
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: open");
    // The 3 was typed with the cursor at its starting cell (1, 1), so finding it there means the
    // earlier game is back.
    EXPECT_EQ(highestNumber(g->puzzle.cells[1][1].number), 3);
    form->startedAgain(std::nullopt);
    EXPECT_EQ(highestNumber(g->puzzle.cells[1][1].number), 3) << "only brought forward";
}

TEST_F(KeptGameTest, AFileOnTheCommandLineIsAStepBackToTheKeptGame)
{
    showOptions();
    type('3');
    write(pathOf("small.txt"), SmallFour);
    // The close keeps the game with the 3; the new start takes it up first and then loads the file
    // on top, which leaves a step to undo.
    restart({pathOf("small.txt")});
    EXPECT_EQ(caption(), "Kelvaro: small");
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: load");
    EXPECT_EQ(highestNumber(g->puzzle.cells[1][1].number), 3);
}

TEST_F(KeptGameTest, ACollectionOpensItsChooserAndNextWalksIt)
{
    const std::string usp = std::string(KELVARO_PUZZLES_DIR) + "/usp.txt";
    std::vector<std::string> shown;
    bool namesFit = false;
    // Answers the chooser for the start below. It must be set before the restart, because the file
    // on the command line opens the chooser during the start.
    setCollectionTestAnswer([&](CollectionDialog& dialog) {
        // Rows count from 0 while the puzzles are numbered from 1, so row 2 is puzzle #3, and so
        // is the 2 returned below.
        for (int column = 0; column < dialog.table->columnCount(); ++column)
            shown.push_back(dialog.table->item(2, column)->text().toStdString());
        // A long name is cut short rather than push the other columns out of sight.
        dialog.resize(320, 300);
        dialog.show();
        // Column widths are settled only once the dialog is shown and its events are handled.
        QCoreApplication::processEvents();
        const QHeaderView* header = dialog.table->horizontalHeader();
        const int last = dialog.table->columnCount() - 1;
        // Two conditions: the last column ends inside the visible width, and it is narrower than
        // its text needs. The second proves that the name was really cut, not that it happened to
        // fit.
        namesFit = header->sectionPosition(last) + header->sectionSize(last)
                        <= dialog.table->viewport()->width()
                && header->sectionSize(last)
                        < dialog.table->fontMetrics().horizontalAdvance(
                                dialog.table->item(2, last)->text());
        return std::optional<std::size_t>(2);
    });
    restart({usp});
    EXPECT_EQ(shown,
              (std::vector<std::string> {"3", "4x4", "easy", "",
                                         "felipecustodio/futoshiki@483cc87:test/futoshiki.dat #3"}));
    EXPECT_TRUE(namesFit);
    EXPECT_EQ(message(), "loaded: usp #3");
    EXPECT_EQ(caption(), "Kelvaro: usp #3");
    EXPECT_EQ(g->play.mode, GameMode::Play);

    form->menuItem(MenuCommand::NextPuzzle)->trigger();
    EXPECT_EQ(caption(), "Kelvaro: usp #4");
    form->menuItem(MenuCommand::PreviousPuzzle)->trigger();
    form->menuItem(MenuCommand::PreviousPuzzle)->trigger();
    // Three steps back from #4 pass #3 and #2 and end at #1, where there is nothing before it and
    // the command is disabled.
    form->menuItem(MenuCommand::PreviousPuzzle)->trigger();
    EXPECT_EQ(caption(), "Kelvaro: usp #1");
    EXPECT_FALSE(form->menuItem(MenuCommand::PreviousPuzzle)->isEnabled());
    // Every move through the collection is a step of its own, so one undo returns to #2 and not to
    // #4.
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(message(), "undone: previous puzzle");
    EXPECT_EQ(caption(), "Kelvaro: usp #2");

    restart();
    EXPECT_EQ(caption(), "Kelvaro: usp #2") << "the place in the collection is kept";
    form->menuItem(MenuCommand::NextPuzzle)->trigger();
    EXPECT_EQ(caption(), "Kelvaro: usp #3");

    // Now the chooser is cancelled: opening the collection must leave the grid as it was.
    setCollectionTestAnswer([](CollectionDialog&) { return std::nullopt; });
    const std::string grid = numbers();
    form->openPath(usp);
    EXPECT_EQ(message(), "not executed");
    EXPECT_EQ(numbers(), grid);
}

TEST_F(KeptGameTest, TheClockRunsOnlyWhilePlayedAndStopsWhenSolved)
{
    const Puzzle solution = playAlmostToTheEnd();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(form->isActiveWindow());
    // The first call fixes the moment from which time counts; only what is added to `now` after it
    // is played time.
    form->updateClock();
    now += 5'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 5'000);
    EXPECT_EQ(caption(), "Kelvaro: small* \u2014 0:05");

    QApplication::setActiveWindow(nullptr);
    // The event is sent by hand so that the window hears of the change at once, without waiting
    // for the event loop.
    QEvent deactivate(QEvent::ActivationChange);
    QApplication::sendEvent(form.get(), &deactivate);
    now += 60'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 5'000) << "paused while the window is inactive";

    QApplication::setActiveWindow(form.get());
    // Counting resumes from here, so the 60 seconds spent inactive are not added afterwards.
    form->updateClock();
    chooseMode(GameMode::New);
    now += 60'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 5'000) << "paused outside mode play";

    chooseMode(GameMode::Play);
    now += 2'000;
    // No updateClock() comes between the 2 seconds and this digit, so solving has to count them
    // itself: 5,000 + 2,000 = 7,000.
    place(4, 4, highestNumber(solution.cells[4][4].number));
    EXPECT_EQ(g->clock.playedMs, 7'000);
    now += 60'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 7'000) << "stopped when solved";
    EXPECT_TRUE(caption().ends_with("0:07 solved")) << caption();

    form->menuItem(MenuCommand::Records)->trigger();
    auto* records = form->findChild<RecordsWindow*>("recordsWindow");
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->table->rowCount(), 1);
    std::vector<std::string> row;
    for (int column = 0; column < records->table->columnCount(); ++column)
        row.push_back(records->table->item(0, column)->text().toStdString());
    // SmallFour has more than one solution: no level.
    EXPECT_EQ(row, (std::vector<std::string> {"4x4", "-", "1", "1", "0:07", "0:07"}));

    // The same puzzle in a collection is known as solved, by its givens and signs.
    write(pathOf("two.txt"),
          std::string(SmallFour)
                  + "\n4\n0000\n0000\n0000\n0000\n...\n...\n"
                    "...\n...\n....\n....\n....\n");
    // Column 3 of the chooser holds the solved mark. The board solved above came from another
    // file, so its mark cannot depend on the file name; the empty second board must have none.
    std::vector<std::string> marks;
    setCollectionTestAnswer([&](CollectionDialog& dialog) {
        for (int r = 0; r < dialog.table->rowCount(); ++r)
            marks.push_back(dialog.table->item(r, 3)->text().toStdString());
        return std::nullopt;
    });
    form->openPath(pathOf("two.txt"));
    EXPECT_EQ(marks, (std::vector<std::string> {"\u2713", ""}));
}

// Each game keeps its own time through undo and redo, to the second: 3:54 played on to 4:08 on
// the first puzzle after an undo comes back as 4:08.
TEST_F(KeptGameTest, UndoAndRedoGiveBackTheTimePlayedOfEachGame)
{
    write(pathOf("small.txt"), SmallFour);
    // Both files hold the same board, so the times can be told apart only by game, not by puzzle.
    write(pathOf("other.txt"), SmallFour);
    form->openPath(pathOf("small.txt"));
    form->show();
    QApplication::setActiveWindow(form.get());
    form->updateClock();
    // 234,400 ms is 3:54 and 400 ms over. The odd part would be lost if times were kept in whole
    // seconds.
    now += 234'400;
    form->openPath(pathOf("other.txt")); // the time to the moment goes with the game left
    now += 3'000;
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(g->clock.playedMs, 234'400);
    now += 14'000;
    form->menuItem(MenuCommand::Redo)->trigger();
    EXPECT_EQ(g->clock.playedMs, 3'000);
    now += 1'000;
    form->menuItem(MenuCommand::Undo)->trigger();
    // 234,400 + 14,000 = 248,400 ms, shown as 4:08. The 4 seconds spent on the other game are not
    // in it.
    EXPECT_EQ(g->clock.playedMs, 248'400);
    EXPECT_TRUE(caption().ends_with("4:08")) << caption();
}

TEST_F(KeptGameTest, SavingClearsTheMarkOfUnsavedChanges)
{
    write(pathOf("small.txt"), SmallFour);
    form->openPath(pathOf("small.txt"));
    EXPECT_EQ(caption(), "Kelvaro: small");
    showOptions();
    place(2, 1, 2);
    EXPECT_EQ(caption(), "Kelvaro: small*");
    // The mark comes from comparing the grid with the file, not from a flag set by each change, so
    // undoing the change clears it.
    form->menuItem(MenuCommand::Undo)->trigger();
    EXPECT_EQ(caption(), "Kelvaro: small") << "back to the grid of the file";
    place(2, 1, 2);
    setDialogTestAnswer([&](const FileDialogRequest&) {
        return std::optional<std::string>(pathOf("small.futo"));
    });
    form->menuItem(MenuCommand::Save)->trigger();
    setDialogTestAnswer({});
    EXPECT_EQ(caption(), "Kelvaro: small");
}

TEST_F(KeptGameTest, OpenRecentListsTheLastFilesAcrossRuns)
{
    // The first file is opened twice: it must be listed once, and moved to the front.
    for (const char* name : {"a.txt", "b.txt", "a.txt"}) {
        write(pathOf(name), SmallFour);
        form->openPath(pathOf(name));
    }
    EXPECT_EQ(form->recentFiles(), (std::vector<std::string> {pathOf("a.txt"), pathOf("b.txt")}));
    restart();
    ASSERT_EQ(form->recentFiles(), (std::vector<std::string> {pathOf("a.txt"), pathOf("b.txt")}));

    QMenu* recent = form->menuItem(MenuCommand::OpenRecent)->menu();
    // No menu pops up in the test, so the signal that comes before showing is sent by hand, to
    // have the entries up to date.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[1]->text(), "b.txt");
    recent->actions()[1]->trigger();
    EXPECT_EQ(message(), "loaded: b");
    // Opening from the list counts as a use as well, so the second entry moves to the front.
    EXPECT_EQ(form->recentFiles().front(), pathOf("b.txt"));
}

} // namespace
