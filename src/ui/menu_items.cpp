/*
 * Keeps the menu bar as one constant table, whose row order is the order on screen, and hands it
 * out as a span. menuItemName looks a command up in the same table and derives the plain name from
 * the shown text, so a changed text changes both. The OpenRecent submenu has no row and gets its
 * name in code.
 */
#include "ui/menu_items.h"

#include <algorithm>

namespace {

using enum MenuCommand;
constexpr MenuAllowed Always = MenuAllowed::Always;
constexpr MenuAllowed SaveAndPrint = MenuAllowed::SaveAndPrint;

// Rows of one menu must stay together, because a change in the first field starts a new menu.
// Shortcuts left out become nullptr: {"Ctrl+N"} fills only the first key and {} neither.
constexpr MenuItem Items[] = {
        {"&File", NewPuzzle, "&New puzzle...", {"Ctrl+N"}, MenuAllowed::TakePuzzles, false},
        {"&File", Open, "&Open...", {"Ctrl+O"}, MenuAllowed::TakePuzzles, false},
        {"&File", MenuCommand::NextPuzzle, "Ne&xt puzzle", {"PgDown"}, MenuAllowed::NextPuzzle,
         false},
        {"&File", MenuCommand::PreviousPuzzle, "Pre&vious puzzle", {"PgUp"},
         MenuAllowed::PreviousPuzzle, false},
        {"&File", Save, "&Save", {"Ctrl+S"}, SaveAndPrint, false},
        {"&File", SaveAs, "Save &As...", {"Ctrl+Shift+S"}, SaveAndPrint, true},
        {"&File", ImportText, "&Import text...", {}, MenuAllowed::TakePuzzles, false},
        {"&File", ExportText, "&Export text...", {}, Always, true},
        {"&File", Print, "&Print...", {"Ctrl+P"}, SaveAndPrint, false},
        {"&File", ExportPdf, "Export P&DF...", {}, SaveAndPrint, true},
        {"&File", Records, "Re&cords", {}, Always, true},
        {"&File", Quit, "&Quit", {"Ctrl+Q"}, Always, false},
        {"&Edit", MenuCommand::Undo, "&Undo", {"Ctrl+Z"}, MenuAllowed::Undo, false},
        {"&Edit", MenuCommand::Redo, "&Redo", {"Ctrl+Shift+Z", "Ctrl+Y"}, MenuAllowed::Redo, true},
        {"&Edit", CopyPuzzle, "&Copy puzzle", {"Ctrl+C"}, Always, false},
        {"&Edit", PastePuzzle, "&Paste puzzle", {"Ctrl+V"}, MenuAllowed::TakePuzzles, true},
        {"&Edit", Check, "Chec&k", {"Ctrl+K"}, Always, false},
        {"&Edit", CheckAsYouGo, "Check as you &go", {}, Always, false},
        {"&Edit", MenuCommand::Explain, "&Explain next step", {"Ctrl+E"}, MenuAllowed::Explain,
         false},
        {"&Help", HowToPlay, "&How to play", {"F1"}, Always, false},
        {"&Help", Keys, "&Keys", {}, Always, false},
        {"&Help", About, "&About", {}, Always, false},
        {"&Help", DebugLog, "&Debug log", {}, Always, false},
};

} // namespace

std::span<const MenuItem> menuItems() { return Items; }

std::string menuItemName(MenuCommand command)
{
    if (command == MenuCommand::OpenRecent)
        return "Open Recent";
    // Every command but OpenRecent has a row, so the search succeeds; a new command needs a row
    // before its name is asked for.
    const auto item = std::ranges::find(Items, command, &MenuItem::command);
    std::string name = item->text;
    // "Ne&xt puzzle" becomes "Next puzzle"; trailing dots stay.
    std::erase(name, '&');
    return name;
}
