#pragma once
// Where the control panel's button arrays stand in the main window, and the grey lines that
// join some of them. Window client coordinates, pixels.

#include "base/geometry.h"

#include <cstdint>

struct ArrayLayout
{
    int left;
    int top;
    std::uint8_t rows;
    std::uint8_t columns;
    std::uint8_t buttonWidth;
    std::uint8_t buttonHeight;
    std::uint8_t spacing;
    std::uint8_t border;
};

inline constexpr ArrayLayout MenuLayout = {296, 8, 1, 4, 85, 30, 5, 0};
inline constexpr ArrayLayout BackupLayout = {688, 456, 1, 2, 65, 30, 5, 0};
inline constexpr ArrayLayout OptionLayout = {688, 304, 3, 1, 140, 36, 5, 0};
inline constexpr ArrayLayout SizeLayout = {688, 64, 2, 3, 60, 30, 2, 2};
inline constexpr ArrayLayout ModeLayout = {688, 184, 1, 3, 60, 36, 2, 2};
inline constexpr ArrayLayout ClearLayout = {688, 552, 1, 1, 60, 36, 5, 0};
inline constexpr ArrayLayout GoLayout = {816, 248, 1, 1, 60, 36, 5, 0};

// "comp" down to "GO", and "new" up to the size buttons; the buttons cover the rest.
struct ConnectorLine
{
    Point from;
    Point to;
};
inline constexpr ConnectorLine PanelConnectors[] = {
        {{845, 220}, {845, 248}},
        {{718, 184}, {718, 130}},
};

// The option buttons, top to bottom: "show options", "recalc. options.", "hint".
inline constexpr std::uint8_t ShowOptionsButton = 0;
inline constexpr std::uint8_t RecalcButton = 1;
inline constexpr std::uint8_t HintButton = 2;

// The control panel's button arrays by name.
enum class Panel : std::uint8_t { Menu, Size, Mode, Options, Backup, Clear, Go };
inline constexpr Panel AllPanels[] = {Panel::Menu,   Panel::Size,  Panel::Mode, Panel::Options,
                                      Panel::Backup, Panel::Clear, Panel::Go};
// Each array's name in the accessibility tree, and to find it by.
inline constexpr const char* PanelNames[] = {"menu",   "size",  "mode", "options",
                                             "backup", "clear", "go"};

// The menu buttons, left to right.
enum class MenuButton : std::uint8_t { Load = 0, Save = 1, Help = 2, Print = 3 };
