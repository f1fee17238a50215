#pragma once
// The error box for failures nothing else reports.

#include <functional>
#include <string>

class QWidget;

void showErrorBox(const std::string& text, QWidget* parent = nullptr);

// Tests receive the text instead of a box; an empty function shows boxes again.
void setErrorBoxTestHook(std::function<void(const std::string& text)> hook);
