#pragma once
// The texts of the Help menu.

#include <QString>

QString HowToPlayText();
QString KeysText();
QString AboutText();
