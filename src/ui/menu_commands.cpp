// The menu of the main window: load, save, help, print.

#include "ui/main_window.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "platform/shell.h"
#include "ui/menu_commands.h"
#include "ui/settings.h"

namespace {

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
        if (model.gamemode == gmComp) {
            ShowMessage("select NEW or PLAY mode");
        } else {
            std::string name;
            const std::uint8_t code = OpenPuzzleFile(model, OpenDialog1, name);
            if (code == ldLoaded)
                SetCaption(PuzzleCaption(name));
            ShowMessage(OpenResultText(code, name));
            if (code == ldLoaded) {
                FollowLoadedSize();
                Invalidate();
            }
        }
        break;
    case mnSave:
        if (model.gamemode == gmPlay) {
            std::string name;
            const std::uint8_t code = SavePuzzleFile(model, SaveDialog1, name);
            ShowMessage(SaveResultText(code, name));
            if (code == svSaved)
                SetCaption(PuzzleCaption(name));
        } else {
            ShowMessage("select PLAY mode");
        }
        break;
    case mnHelp:
        ShellOpen(helppage);
        break;
    case mnPrint:
        if (model.gamemode != gmPlay)
            ShowMessage("select PLAY mode");
        else if (ShowPrintForm())
            ShowPrintForm()(model);
        break;
    default:
        break;
    }
    // The latching menu buttons stay down only while their action runs.
    menuBtn->BtnUp(BtnNr);
}
