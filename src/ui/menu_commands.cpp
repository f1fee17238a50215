// The menu of the main window: load, save, help, print.

#include "ui/main_window.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "model/game_modes.h"
#include "platform/shell.h"
#include "ui/menu_commands.h"
#include "ui/settings.h"

namespace {

// The path the user chose in a dialog, kept for later.
class NotedPath final : public PathDialog
{
public:
    explicit NotedPath(PathDialog& dialog) : dialog_(dialog) { }
    std::optional<std::string> execute() override
    {
        auto chosen = dialog_.execute();
        path = chosen.value_or("");
        return chosen;
    }
    std::string path;

private:
    PathDialog& dialog_;
};

enum class MenuButton : std::uint8_t { Load = 0, Save = 1, Help = 2, Print = 3 };

std::function<void(const Puzzle&)>& showPrintWindow()
{
    static std::function<void(const Puzzle&)> show;
    return show;
}

} // namespace

void setShowPrintWindow(std::function<void(const Puzzle&)> show)
{
    showPrintWindow() = std::move(show);
}

void MainWindow::menuButtonChanged(ButtonArray*, std::uint8_t index, ButtonState state, MouseButton)
{
    if (state != ButtonState::Down)
        return;
    const ModeRules& rules = rulesOf(game.play.mode);
    switch (static_cast<MenuButton>(index)) {
    case MenuButton::Load:
        if (rules.takesPuzzles)
            loadCommand();
        else
            showMessage("select NEW or PLAY mode");
        break;
    case MenuButton::Save:
        if (rules.savesAndPrints)
            saveCommand(true);
        else
            showMessage("select PLAY mode");
        break;
    case MenuButton::Help:
        // On a machine without a browser nothing else would show.
        if (!shellOpen(HelpPage))
            showMessage(std::string("no browser could open ") + HelpPage);
        break;
    case MenuButton::Print:
        if (rules.savesAndPrints)
            printCommand();
        else
            showMessage("select PLAY mode");
        break;
    }
    // The latching menu buttons stay down only while their action runs.
    menuButtons->setButtonUp(index);
}

void MainWindow::loadCommand()
{
    const auto path = openDialog.execute();
    if (!path) {
        showMessage(openResultText(OpenResult::Cancelled, ""));
        return;
    }
    openPath(*path);
}

void MainWindow::saveCommand(bool askForName)
{
    std::string name;
    FixedPath known(game.source.savePath);
    NotedPath chosen(saveDialog);
    const bool asks = askForName || game.source.savePath.empty();
    PathDialog& dialog = asks ? static_cast<PathDialog&>(chosen) : static_cast<PathDialog&>(known);
    const SaveResult code = savePuzzleFile(game, dialog, name);
    game.changes.say(saveResultText(code, name));
    if (code == SaveResult::Saved) {
        game.name = name;
        const std::string path = asks ? chosen.path : game.source.savePath;
        game.source = {path, path, game.puzzle, 0, 0};
        rememberRecent(path);
    }
    follow();
}

void MainWindow::printCommand()
{
    if (showPrintWindow())
        showPrintWindow()(game.puzzle);
}
