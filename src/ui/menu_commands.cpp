// The menu of the main window: load, save, help, print.

#include "ui/main_window.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "platform/shell.h"
#include "ui/menu_commands.h"
#include "ui/settings.h"

namespace {

// The path the user chose in a dialog, kept for later.
class NotedPath final : public PathDialog
{
public:
    explicit NotedPath(PathDialog& dialog) : dialog_(dialog) { }
    std::optional<std::string> Execute() override
    {
        auto chosen = dialog_.Execute();
        path = chosen.value_or("");
        return chosen;
    }
    std::string path;

private:
    PathDialog& dialog_;
};

enum MenuButton : std::uint8_t { mnLoad = 0, mnSave = 1, mnHelp = 2, mnPrint = 3 };

std::function<void(const TPuzzle&)>& ShowPrintForm()
{
    static std::function<void(const TPuzzle&)> show;
    return show;
}

} // namespace

void SetShowPrintForm(std::function<void(const TPuzzle&)> show)
{
    ShowPrintForm() = std::move(show);
}

void TForm1::menuBtnBtnChange(TKorArrayBtn*, std::uint8_t BtnNr, TBtnStatus status, TMouseButton)
{
    if (status != stDown)
        return;
    switch (BtnNr) {
    case mnLoad:
        if (model.gamemode == gmComp)
            ShowMessage("select NEW or PLAY mode");
        else
            LoadCommand();
        break;
    case mnSave:
        if (model.gamemode == gmPlay)
            SaveCommand(true);
        else
            ShowMessage("select PLAY mode");
        break;
    case mnHelp:
        ShellOpen(helppage);
        break;
    case mnPrint:
        if (model.gamemode != gmPlay)
            ShowMessage("select PLAY mode");
        else
            PrintCommand();
        break;
    default:
        break;
    }
    // The latching menu buttons stay down only while their action runs.
    menuBtn->BtnUp(BtnNr);
}

void TForm1::LoadCommand()
{
    std::string name;
    std::string textError;
    NotedPath dialog(OpenDialog1);
    const std::uint8_t code = OpenPuzzleFile(model, dialog, name, &textError);
    if (code == ldLoaded) {
        SetCaption(PuzzleCaption(name));
        history.Clear();
        // A text loads too, but saving it again asks where.
        puzzlePath_ = dialog.path.ends_with(".futo") ? dialog.path : std::string();
    }
    ShowMessage(code == ldBadText ? textError : OpenResultText(code, name));
    if (code == ldLoaded) {
        FollowLoadedSize();
        Invalidate();
    }
    UpdateMenu();
}

void TForm1::SaveCommand(bool askForName)
{
    std::string name;
    FixedPath known(puzzlePath_);
    NotedPath chosen(SaveDialog1);
    PathDialog& dialog = askForName || puzzlePath_.empty() ? static_cast<PathDialog&>(chosen)
                                                           : static_cast<PathDialog&>(known);
    const std::uint8_t code = SavePuzzleFile(model, dialog, name);
    ShowMessage(SaveResultText(code, name));
    if (code == svSaved) {
        SetCaption(PuzzleCaption(name));
        if (&dialog == &chosen)
            puzzlePath_ = chosen.path;
    }
}

void TForm1::PrintCommand()
{
    if (ShowPrintForm())
        ShowPrintForm()(model);
}
