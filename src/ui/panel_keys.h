#pragma once
// A key for every button of the classic window, so that the game is played without a mouse:
// the key clicks the button, shown in its tooltip and in Help > Keys.

#include "ui/panel_layout.h"

#include <cstdint>
#include <span>

struct PanelKey
{
    Panel panel;
    std::uint8_t index;
    const char* button; // as Help > Keys names it
    const char* key;    // as QKeySequence reads it
};

std::span<const PanelKey> panelKeys();
