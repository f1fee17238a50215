#pragma once
// The main window: the board, the control panel around it, and every button's handler. After
// every action it follows the game: what the model reported changed, and what the state says
// the panels, buttons, caption and menu show.

#include "controls/button_array.h"
#include "io/kept_place.h"
#include "io/puzzle_collection.h"
#include "model/game.h"
#include "model/undo.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "ui/board_painter.h"
#include "ui/puzzle_dialogs.h"

#include <QElapsedTimer>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QTimer;
class LinkPicture;

// Whether the window keeps the game, the solves and the recent files between runs (in the
// user's state and settings folders). The program does; a test window keeps nothing unless
// it asks to.
enum class Keeping : std::uint8_t { Off, On };

class MainWindow final : public Form
{
public:
    // `arguments`: the command line without the program's name; exactly one is a puzzle file
    // to load before the window shows. Without it a kept game comes back.
    explicit MainWindow(const std::vector<std::string>& arguments = {},
                        Keeping keeping = Keeping::Off);
    ~MainWindow() override;

    // The parts, in the window's own order. Qt owns the widgets.
    PaintBox* boardBox;
    ButtonArray* menuButtons;
    QLabel* messageLine;
    PuzzleSaveDialog saveDialog;
    PuzzleOpenDialog openDialog;
    LinkPicture* logo;
    QLabel* sizeTitle;
    QLabel* versionLabel;
    QLabel* backupTitle;
    ButtonArray* backupButtons;
    ButtonArray* optionButtons;
    ButtonArray* sizeButtons;
    QImage leftLamp; // pictures only: drawn on "hint", never shown themselves
    QImage rightLamp;
    ButtonArray* modeButtons;
    QLabel* modeTitle;
    ButtonArray* clearButton;
    ButtonArray* goButton;

    Game game; // the puzzle in play
    BoardPainter board;

    // Handlers, named after their part and event.
    void startUp(const std::vector<std::string>& arguments);
    void formKeyDown(int key);
    void formKeyPress(char ch);
    void paintForm() override;
    void boardMouseDown(MouseButton button, int x, int y);
    void boardMouseMove(int x, int y);
    void boardPaint();
    void logoClicked();
    void menuButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                           MouseButton button);
    void paintMenuButton(ButtonArray* sender, std::uint8_t index, ButtonState look);
    void sizeButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                           MouseButton button);
    void paintSizeButton(ButtonArray* sender, std::uint8_t index, ButtonState look);
    void modeButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                           MouseButton button);
    void paintModeButton(ButtonArray* sender, std::uint8_t index, ButtonState look);
    void optionButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                             MouseButton button);
    void paintOptionButton(ButtonArray* sender, std::uint8_t index, ButtonState look);
    void backupButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                             MouseButton button);
    void paintBackupButton(ButtonArray* sender, std::uint8_t index, ButtonState look);
    void clearButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                            MouseButton button);
    void paintClearButton(ButtonArray* sender, std::uint8_t index, ButtonState look);
    void goButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState state,
                         MouseButton button);
    void paintGoButton(ButtonArray* sender, std::uint8_t index, ButtonState look);

    // Brings the window in line with the game: the changes the model reported since the last
    // time (message line, board, trace), then what follows from the state alone: the board's
    // size, the panels and buttons of the mode, the size and "show options" buttons, the
    // caption and the menu. Every action ends with it; so must a change made to the game from
    // outside the window.
    void follow();

    // The message line as it stands.
    std::string message() const;
    void showMessage(const std::string& text);

    // The menu bar above the written window, and its items by name ("Undo", "Save As...").
    QMenuBar* menuBar = nullptr;
    QAction* menuItem(const std::string& text) const;

    // What the menu bar and the written menu buttons do.
    void newPuzzleCommand();
    void loadCommand();
    void saveCommand(bool askForName);
    void printCommand();
    void importTextCommand();
    void exportTextCommand();
    void exportPdfCommand();
    void copyPuzzleCommand();
    void pastePuzzleCommand();
    void undoCommand();
    void redoCommand();
    void nextPuzzleCommand();
    void previousPuzzleCommand();
    void recordsCommand();

    // Opens the file at `path` as the load button opens a chosen one, a collection through its
    // chooser; the message line tells how it went. `label` names the step for undo. At start-up
    // (`startUp`) a loaded file leaves the message the load gave, as it always did.
    void openPath(const std::string& path, const std::string& label = "load", bool startUp = false);
    // The program was started again on this display: the window comes forward and opens
    // `file`, if one was named, as a step back to the game before (once no search or dialog
    // holds the window).
    void startedAgain(const std::optional<std::string>& file);
    // The files opened or saved last, the newest first; at most MaxRecentFiles.
    static constexpr int MaxRecentFiles = 10;
    const std::vector<std::string>& recentFiles() const { return recentFiles_; }

    // The play clock: milliseconds from any fixed moment; tests drive their own.
    std::function<std::int64_t()> clockSource;
    // Brings the clock up to now and starts or pauses it as the game and the window say.
    void updateClock();

    // Writes the game to the state folder now, when the window keeps it; false when that failed
    // (the message line says why, once for each run of failures).
    bool keepGame();

    // A press of "GO" searches in slices from the event loop, so that the window paints, moves
    // and closes meanwhile; it takes no other input then but Escape and "clear", which stop the
    // search with the grid as it was before the press.
    bool searching() const;
    std::uint64_t solverSliceSteps; // steps of one slice; tests make them small
    qint64 progressEveryMs = 200;   // after this long a press shows how far it got, and again

protected:
    // Every key goes to the board's handlers, which never take one from a widget.
    void keyDown(int& key, ShiftState shift) override;
    void keyPress(char& ch) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs a change of the grid through the game's history (model/undo.h), then follows it.
    template<class Action>
    void act(const std::string& label, Action action);

    void createMenuBar();
    // Enables the menu items that the mode, the history and a running search allow.
    void updateMenu();
    // A puzzle from elsewhere (a file, a text, the clipboard) becomes the game's, in mode play,
    // under `name`.
    void takePuzzle(const Puzzle& puzzle, std::uint8_t hintCount, const std::string& name);
    // Puzzle `index` (0-based) of the collection in file `path`, as a step `label`.
    void takeFromCollection(const std::string& path, const std::vector<CollectedPuzzle>& puzzles,
                            std::size_t index, const std::string& label);
    void stepInCollection(int by, const std::string& label);
    void rememberRecent(const std::string& path);
    void createRecentMenu();

    // The caption: the written one, a "*" while the file has unsaved changes, the clock.
    std::string captionText() const;
    bool clockShouldRun() const;
    // The player just solved the puzzle: the clock stops and the solve is kept.
    void noteSolve();

    // Claims a place to keep the game and restores what it holds at start-up, with the games
    // other windows kept apart as steps after it; false when there is none to restore.
    bool restoreKeptGame();
    // The games of places no window holds now, each taken as a step; how many.
    int adoptApartGames();
    // What a window says that keeps its game apart from another window's.
    std::string apartMessage() const;
    void keepSoon();
    void startClock();
    void startKeeping();

    Keeping keeping_;
    std::optional<KeptPlace> keptPlace_; // where the game is kept, while the window keeps it
    bool keepFailureSaid_ = false;
    bool closeAfterFailedKeep_ = false;
    void openFilesFromOtherStarts();
    std::vector<std::string> filesFromOtherStarts_; // waiting for the window to be free
    QTimer* otherStartTimer_ = nullptr;
    std::vector<std::string> recentFiles_;
    std::optional<std::int64_t> clockMark_; // when the running clock was last brought up
    QTimer* clockTimer_;
    QTimer* keepTimer_;
    std::uint8_t newSize_ = 5; // what "New puzzle..." asked for last
    std::uint8_t newLevel_ = 0;
    bool autoCheck_ = false; // Check as you go: mistakes marked as they are made

    void searchSlice();
    void stopSearch();
    void endSearch();

    QTimer* searchTimer_;
    std::unique_ptr<QObject> searchInputFilter_; // while a press searches
    QElapsedTimer searchClock_;
    qint64 progressShownAt_ = 0;

    void createControlPanel();
    void connectControlPanel();
    void createPanelKeys();
};

template<class Action>
void MainWindow::act(const std::string& label, Action action)
{
    recorded(game, label, action);
    follow();
}
