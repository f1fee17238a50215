// The classic window's menu buttons: load, save, help, print.

#include "ui/main_window.h"

#include "base/web_addresses.h"
#include "controls/button_array.h"
#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "platform/shell.h"
#include "ui/menu_commands.h"

namespace {

// The path the user chose in a dialog, kept for later.
class NotedPath final : public PathDialog
{
public:
    // The wrapped dialog is held by reference, so it must outlive this object.
    explicit NotedPath(PathDialog& dialog) : dialog_(dialog) { }
    std::optional<std::string> execute() override
    {
        auto chosen = dialog_.execute();
        // A cancel leaves this empty, while the caller still gets the untouched optional and can
        // tell a cancel from a choice.
        path = chosen.value_or("");
        return chosen;
    }
    std::string path;

private:
    PathDialog& dialog_;
};

std::function<void(const Puzzle&)>& showPrintWindow()
{
    // Made on the first call, so a static initialiser in another source file can register its
    // function before this file's own globals are set up.
    static std::function<void(const Puzzle&)> show;
    return show;
}

} // namespace

void setShowPrintWindow(std::function<void(const Puzzle&)> show)
{
    showPrintWindow() = std::move(show);
}

// The cases break rather than return, so the button is released whether the action ran, was
// refused or was cancelled. An index that matches no case only releases the button.
void MainWindow::menuButtonDown(std::uint8_t index)
{
    const auto needs = [this](Permission permission, const char* otherwise) {
        if (!session_.allows(permission))
            showMessage(otherwise);
        return session_.allows(permission);
    };
    switch (static_cast<MenuButton>(index)) {
    case MenuButton::Load:
        if (needs(Permission::TakePuzzles, "select NEW or PLAY mode"))
            loadCommand();
        break;
    case MenuButton::Save:
        if (needs(Permission::SaveAndPrint, "select PLAY mode"))
            saveCommand(true);
        break;
    case MenuButton::Help:
        // On a machine without a browser nothing else would show.
        if (!shellOpen(HelpPage))
            showMessage(std::string("no browser could open ") + HelpPage);
        break;
    case MenuButton::Print:
        if (needs(Permission::SaveAndPrint, "select PLAY mode"))
            printCommand();
        break;
    }
    // The latching menu buttons stay down only while their action runs.
    menuButtons_->setButtonUp(index);
}

void MainWindow::loadCommand()
{
    const auto path = openDialog_.execute();
    if (!path) {
        showMessage(openResultText(OpenResult::Cancelled, ""));
        return;
    }
    openPath(*path);
}

// savePuzzleFile sees a PathDialog either way: the real dialog, or the known path standing in for
// it. Even with askForName false, an empty save path makes it ask.
void MainWindow::saveCommand(bool askForName)
{
    const Game& game = session_.game();
    std::string name;
    FixedPath known(game.source.savePath);
    NotedPath chosen(saveDialog_);
    const bool asks = askForName || game.source.savePath.empty();
    // The two classes are unrelated siblings, so without the casts the conditional would have no
    // common type to bind to.
    PathDialog& dialog = asks ? static_cast<PathDialog&>(chosen) : static_cast<PathDialog&>(known);
    const SaveResult code = savePuzzleFile(game, dialog, name);
    // Only a successful save is run as a Saved command. The result is just a code, so a path
    // chosen in the dialog has to come from the wrapper.
    if (code == SaveResult::Saved)
        run(command::Saved {asks ? chosen.path : game.source.savePath, name});
    showMessage(saveResultText(code, name));
}

void MainWindow::printCommand()
{
    // Calling an empty std::function would throw, hence the test first.
    if (showPrintWindow())
        showPrintWindow()(session_.game().puzzle);
}
