#pragma once
// A key for every button of the written window, so that the game is played without a mouse:
// the key clicks the button, shown in its tooltip and in Help > Keys.

#include "controls/button_array.h"

#include <cstdint>
#include <vector>

class MainWindow;

struct PanelKey
{
    ButtonArray* MainWindow::*array;
    std::uint8_t index;
    const char* button; // as Help > Keys names it
    const char* key;    // as QKeySequence reads it
};

const std::vector<PanelKey>& panelKeys();
