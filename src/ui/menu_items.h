#pragma once
// The menu bar's items by name: what each does, its text, its keys and when it may be used.

#include <cstdint>
#include <span>
#include <string>

enum class MenuCommand : std::uint8_t {
    NewPuzzle,
    Open,
    NextPuzzle,
    PreviousPuzzle,
    Save,
    SaveAs,
    ImportText,
    ExportText,
    Print,
    ExportPdf,
    Records,
    Quit,
    Undo,
    Redo,
    CopyPuzzle,
    PastePuzzle,
    Check,
    CheckAsYouGo,
    Explain,
    HowToPlay,
    Keys,
    About,
    DebugLog,
    OpenRecent, // the submenu
};

// When an item may be used: always, or as the session allows (session/session.h).
enum class MenuAllowed : std::uint8_t {
    Always,
    TakePuzzles,
    Explain,
    SaveAndPrint,
    Undo,
    Redo,
    NextPuzzle,
    PreviousPuzzle
};

struct MenuItem
{
    const char* menu;      // a new menu starts where this changes
    MenuCommand command;
    const char* text;      // with the '&' of its mnemonic
    const char* keys[2];   // shortcuts, as QKeySequence reads them; nullptr for none
    MenuAllowed allowed;
    bool separatorAfter;
};

// In the order of the menus.
std::span<const MenuItem> menuItems();

// The item's name for the accessibility tree and for finding it: "Save As..." for "Save &As...".
std::string menuItemName(MenuCommand command);
