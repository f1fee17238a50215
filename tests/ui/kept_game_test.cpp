// What the window keeps between runs: the game with its history and clock, the solves and the
// recent files; every file named opens or says why; collections; the play clock.

#include "main_window_fixture.h"
#include "test_boards.h"
#include "written_search.h"

#include "io/puzzle_collection.h"
#include "model/cursor.h"
#include "model/numbers.h"
#include "ui/collection_dialog.h"
#include "ui/records_window.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>

namespace {

class KeptGameTest : public MainWindowTest
{
protected:
    QTemporaryDir home;
    std::int64_t now = 0; // the play clock's time

    void SetUp() override
    {
        for (const char* variable : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            setenv(variable, (home.path().toStdString() + "/" + variable).c_str(), 1);
        startKeeping({});
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        setCollectionTestAnswer({});
        for (const char* variable : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            unsetenv(variable);
    }

    // A program start that keeps what it did, as the program does, on the test's clock.
    void startKeeping(const std::vector<std::string>& arguments)
    {
        start(arguments, Keeping::On);
        form->clockSource = [this] { return now; };
    }
    // Quits as Ctrl+Q does, and starts again.
    void restart(const std::vector<std::string>& arguments = {})
    {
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
        moveCursor(*g, col, row);
        form->follow();
        type(char('0' + n));
    }
    // Plays SmallFour (loaded from a file) to the last cell short of solved.
    Puzzle playAlmostToTheEnd()
    {
        write(pathOf("small.txt"), SmallFour);
        form->openPath(pathOf("small.txt"));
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
    clickButton(form->backupButtons, 0); // save a backup
    place(3, 1, 4);
    g->clock.playedMs = 65'000;
    form->follow();
    const std::string grid = numbers();
    const std::size_t steps = g->history.steps().size();

    restart();

    EXPECT_EQ(numbers(), grid);
    EXPECT_EQ(g->play.mode, GameMode::Play);
    EXPECT_TRUE(g->play.showOptions);
    EXPECT_TRUE(isDown(form->optionButtons, 0));
    EXPECT_EQ(g->backups.level, 1);
    EXPECT_EQ(g->history.steps().size(), steps);
    EXPECT_EQ(g->clock.playedMs, 65'000);
    EXPECT_EQ(message(), "welcome back: small, 1:05");
    EXPECT_EQ(caption(), "Kelvaro: small* \u2014 1:05");

    form->menuItem("Undo")->trigger();
    EXPECT_EQ(message(), "undone: A3: added nr.4");
    form->menuItem("Undo")->trigger();
    form->menuItem("Undo")->trigger();
    EXPECT_EQ(message(), "undone: load") << "back to the empty grid before the file";
    EXPECT_EQ(caption(), "Kelvaro");
}

TEST_F(KeptGameTest, ASolvedOrEmptiedGameLeavesAFirstStart)
{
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
    chooseSize(7); // emptied: another size
    restart();
    expectFirstStart();

    const Puzzle solution = playAlmostToTheEnd();
    place(4, 4, highestNumber(solution.cells[4][4].number));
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
    std::filesystem::resize_file(kept, std::filesystem::file_size(kept) / 2);

    startKeeping({});

    EXPECT_TRUE(message().starts_with("the last game could not be read (word ")) << message();
    EXPECT_TRUE(message().ends_with("); it was set aside as game.damaged")) << message();
    EXPECT_TRUE(std::filesystem::exists(kept + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(g->puzzle.size, 5);
    EXPECT_EQ(numbers(), std::string(25, '0'));
}

TEST_F(KeptGameTest, AFileOnTheCommandLineIsAStepBackToTheKeptGame)
{
    showOptions();
    type('3');
    write(pathOf("small.txt"), SmallFour);
    restart({pathOf("small.txt")});
    EXPECT_EQ(caption(), "Kelvaro: small");
    form->menuItem("Undo")->trigger();
    EXPECT_EQ(message(), "undone: load");
    EXPECT_EQ(highestNumber(g->puzzle.cells[1][1].number), 3);
}

TEST_F(KeptGameTest, ACollectionOpensItsChooserAndNextWalksIt)
{
    const std::string usp = std::string(KELVARO_PUZZLES_DIR) + "/usp.txt";
    std::vector<std::string> shown;
    setCollectionTestAnswer([&](CollectionDialog& dialog) {
        for (int column = 0; column < dialog.table->columnCount(); ++column)
            shown.push_back(dialog.table->item(2, column)->text().toStdString());
        return std::optional<std::size_t>(2);
    });
    restart({usp});
    EXPECT_EQ(shown,
              (std::vector<std::string> {"3",
                                         "felipecustodio/futoshiki@483cc87:test/futoshiki.dat #3",
                                         "4x4", "easy", ""}));
    EXPECT_EQ(message(), "loaded: usp #3");
    EXPECT_EQ(caption(), "Kelvaro: usp #3");
    EXPECT_EQ(g->play.mode, GameMode::Play);

    form->menuItem("Next puzzle")->trigger();
    EXPECT_EQ(caption(), "Kelvaro: usp #4");
    form->menuItem("Previous puzzle")->trigger();
    form->menuItem("Previous puzzle")->trigger();
    form->menuItem("Previous puzzle")->trigger();
    EXPECT_EQ(caption(), "Kelvaro: usp #1");
    EXPECT_FALSE(form->menuItem("Previous puzzle")->isEnabled());
    form->menuItem("Undo")->trigger();
    EXPECT_EQ(message(), "undone: previous puzzle");
    EXPECT_EQ(caption(), "Kelvaro: usp #2");

    restart();
    EXPECT_EQ(caption(), "Kelvaro: usp #2") << "the place in the collection is kept";
    form->menuItem("Next puzzle")->trigger();
    EXPECT_EQ(caption(), "Kelvaro: usp #3");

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
    form->updateClock();
    now += 5'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 5'000);
    EXPECT_EQ(caption(), "Kelvaro: small* \u2014 0:05");

    QApplication::setActiveWindow(nullptr);
    QEvent deactivate(QEvent::ActivationChange);
    QApplication::sendEvent(form.get(), &deactivate);
    now += 60'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 5'000) << "paused while the window is inactive";

    QApplication::setActiveWindow(form.get());
    form->updateClock();
    chooseMode(GameMode::New);
    now += 60'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 5'000) << "paused outside mode play";

    chooseMode(GameMode::Play);
    now += 2'000;
    place(4, 4, highestNumber(solution.cells[4][4].number));
    EXPECT_EQ(g->clock.playedMs, 7'000);
    now += 60'000;
    form->updateClock();
    EXPECT_EQ(g->clock.playedMs, 7'000) << "stopped when solved";
    EXPECT_TRUE(caption().ends_with("0:07 solved")) << caption();

    form->menuItem("Records")->trigger();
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
    std::vector<std::string> marks;
    setCollectionTestAnswer([&](CollectionDialog& dialog) {
        for (int r = 0; r < dialog.table->rowCount(); ++r)
            marks.push_back(dialog.table->item(r, 4)->text().toStdString());
        return std::nullopt;
    });
    form->openPath(pathOf("two.txt"));
    EXPECT_EQ(marks, (std::vector<std::string> {"\u2713", ""}));
}

TEST_F(KeptGameTest, SavingClearsTheMarkOfUnsavedChanges)
{
    write(pathOf("small.txt"), SmallFour);
    form->openPath(pathOf("small.txt"));
    EXPECT_EQ(caption(), "Kelvaro: small");
    showOptions();
    place(2, 1, 2);
    EXPECT_EQ(caption(), "Kelvaro: small*");
    form->menuItem("Undo")->trigger();
    EXPECT_EQ(caption(), "Kelvaro: small") << "back to the grid of the file";
    place(2, 1, 2);
    setDialogTestAnswer([&](const FileDialogRequest&) {
        return std::optional<std::string>(pathOf("small.futo"));
    });
    form->menuItem("Save")->trigger();
    setDialogTestAnswer({});
    EXPECT_EQ(caption(), "Kelvaro: small");
}

TEST_F(KeptGameTest, OpenRecentListsTheLastFilesAcrossRuns)
{
    for (const char* name : {"a.txt", "b.txt", "a.txt"}) {
        write(pathOf(name), SmallFour);
        form->openPath(pathOf(name));
    }
    EXPECT_EQ(form->recentFiles(), (std::vector<std::string> {pathOf("a.txt"), pathOf("b.txt")}));
    restart();
    ASSERT_EQ(form->recentFiles(), (std::vector<std::string> {pathOf("a.txt"), pathOf("b.txt")}));

    QMenu* recent = form->menuItem("Open Recent")->menu();
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[1]->text(), "b.txt");
    recent->actions()[1]->trigger();
    EXPECT_EQ(message(), "loaded: b");
    EXPECT_EQ(form->recentFiles().front(), pathOf("b.txt"));
}

} // namespace
