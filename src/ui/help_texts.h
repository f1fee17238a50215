#pragma once
// The texts of the Help menu.

#include <QString>

QString howToPlayText();
QString keysText();
QString aboutText();
