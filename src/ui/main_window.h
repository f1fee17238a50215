#pragma once
// The classic window: the board and the control panel of design pixels, a face of the session.
// It turns clicks, keys, buttons and menu items into the session's commands, and shows the
// session's state after each: the board drawn from it, the panels of the mode, the message line,
// the caption and the menu. Dialogs, files, the kept game and GO's time slices are its own.

#include "controls/button_array.h"
#include "io/kept_place.h"
#include "platform/form.h"
#include "session/session.h"
#include "ui/board_painter.h"
#include "ui/menu_items.h"
#include "ui/panel_layout.h"
#include "ui/puzzle_dialogs.h"
#include "ui/window_hooks.h"

#include <QElapsedTimer>
#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LinkPicture;
class PaintBox;
class QAction;
class QLabel;
class QMenuBar;
class QTimer;

// Whether the window keeps the game, the solves and the recent files between runs (in the
// user's state and settings folders). The program does; a test window keeps nothing unless
// it asks to.
enum class Keeping : std::uint8_t { Off, On };

class MainWindow final : public Form
{
public:
    // `arguments`: the command line without the program's name; exactly one is a puzzle file
    // to load before the window shows. Without it a kept game comes back. `hooks` answer the
    // dialogs and give the time; by default the real ones.
    explicit MainWindow(const std::vector<std::string>& arguments = {},
                        Keeping keeping = Keeping::Off, WindowHooks hooks = {});
    ~MainWindow() override;

    // The session the window shows.
    const Session& session() const { return session_; }
    // Runs a command as the window's own input does, and shows what came of it.
    void run(const Command& command);

    // The window's input, by name: the panel's button arrays, the board, the menu bar's items.
    ButtonArray* panel(Panel panel) const;
    PaintBox* board() const { return boardBox_; }
    QAction* menuItem(MenuCommand command) const;
    QMenuBar* menuBar() const { return menuBar_; }
    // The board element under the mouse, as the last move over the board found it.
    BoardHit hover() const { return hover_; }

    // The message line as it stands, and a text for it.
    std::string message() const;
    void showMessage(const std::string& text);
    // Brings the time played up to now, and the caption with it.
    void updateClock();

    // Opens the file at `path` as the load button opens a chosen one, a collection through its
    // chooser; the message line tells how it went. `label` names the step for undo. At start-up
    // a loaded file leaves the message the load gave, as it always did.
    void openPath(const std::string& path, const std::string& label = "load", bool startUp = false);
    // The program was started again on this display: the window comes forward and opens `file`,
    // if one was named, as a step back to the game before (once no search or dialog holds the
    // window).
    void startedAgain(const std::optional<std::string>& file);

    // The files opened or saved last, the newest first; at most MaxRecentFiles.
    static constexpr int MaxRecentFiles = 10;
    const std::vector<std::string>& recentFiles() const { return recentFiles_; }

    // Writes the game to the state folder now, when the window keeps it; false when that failed
    // (the message line says why, once for each run of failures).
    bool keepGame();

    // A press of "GO" searches in slices from the event loop, so that the window paints, moves
    // and closes meanwhile; it takes no other input then but Escape and "clear", which stop the
    // search with the grid as it was before the press.
    bool searching() const { return session_.searching(); }

protected:
    void paintForm() override;
    // Every key goes to the board's handlers, which never take one from a widget.
    void keyDown(int& key, ShiftState shift) override;
    void keyPress(char& ch) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp(const std::vector<std::string>& arguments);
    // Shows what a command did: the message, the board, the trace, the solve; then what follows
    // from the state alone (followState).
    void present(Outcome outcome);
    // The board's size, the panels and buttons of the mode, the size and "show options"
    // buttons, the caption and the menu, as the session's state says.
    void followState();

    void boardMouseMove(int x, int y);
    void boardMouseDown(MouseButton button);

    // The control panel (control_panel.cpp).
    void createControlPanel();
    void connectControlPanel();
    void createPanelKeys();
    void panelButtonChanged(Panel panel, std::uint8_t index, ButtonState state);
    void paintPanelButton(Panel panel, ButtonArray& array, std::uint8_t index, ButtonState look);
    void menuButtonDown(std::uint8_t index);

    // The menu bar (menu_bar.cpp) and what it and the classic menu buttons do.
    void createMenuBar();
    void updateMenu();
    void createRecentMenu();
    void newPuzzleCommand();
    void loadCommand();
    void saveCommand(bool askForName);
    void printCommand();
    void importTextCommand();
    void exportTextCommand();
    void exportPdfCommand();
    void copyPuzzleCommand();
    void pastePuzzleCommand();
    void recordsCommand();
    void showCollection(const std::string& path, const std::vector<CollectedPuzzle>& puzzles,
                        const std::string& label);
    void rememberRecent(const std::string& path);

    // The kept game and the solves (kept_game.cpp).
    void startKeeping();
    bool restoreKeptGame();
    int adoptApartGames();
    std::string apartMessage() const;
    void keepSoon();
    void noteSolve(const SolveEvent& solve);

    // The clock: the session's, run while the window is active and shown.
    void followShown();

    // GO in slices (solver_run.cpp).
    void beginSearch();
    void searchSlice();
    void stopSearch();
    void endSearch();

    void openFilesFromOtherStarts();

    WindowHooks hooks_;
    Session session_;
    Keeping keeping_;

    // The parts, in the window's own order. Qt owns the widgets.
    PaintBox* boardBox_;
    BoardPainter board_;
    BoardHit hover_;     // the board element under the mouse
    BoardHit lastHover_; // before the last mouse move
    ButtonArray* menuButtons_ = nullptr;
    QLabel* messageLine_ = nullptr;
    PuzzleSaveDialog saveDialog_;
    PuzzleOpenDialog openDialog_;
    LinkPicture* logo_ = nullptr;
    QLabel* sizeTitle_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* backupTitle_ = nullptr;
    ButtonArray* backupButtons_ = nullptr;
    ButtonArray* optionButtons_ = nullptr;
    ButtonArray* sizeButtons_ = nullptr;
    QImage leftLamp_; // pictures only: drawn on "hint", never shown themselves
    QImage rightLamp_;
    ButtonArray* modeButtons_ = nullptr;
    QLabel* modeTitle_ = nullptr;
    ButtonArray* clearButton_ = nullptr;
    ButtonArray* goButton_ = nullptr;
    QMenuBar* menuBar_ = nullptr;

    std::vector<std::string> recentFiles_;
    std::optional<KeptPlace> keptPlace_; // where the game is kept, while the window keeps it
    bool keepFailureSaid_ = false;
    bool closeAfterFailedKeep_ = false;
    QTimer* clockTimer_;
    QTimer* keepTimer_;
    std::uint8_t newSize_ = 5; // what "New puzzle..." asked for last
    std::uint8_t newLevel_ = 0;

    QTimer* searchTimer_;
    std::unique_ptr<QObject> searchInputFilter_; // while a press searches
    QElapsedTimer searchClock_;
    qint64 progressShownAt_ = 0;

    std::vector<std::string> filesFromOtherStarts_; // waiting for the window to be free
    QTimer* otherStartTimer_ = nullptr;
};
