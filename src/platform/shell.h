#pragma once
// The shell's "open" of a web address: the default browser shows it.

#include <functional>
#include <string>

// Returns whether the desktop accepted the address.
bool shellOpen(const std::string& url);

// Tests record the addresses instead of opening them, and answer whether a browser took them;
// an empty function opens again.
void setShellOpenTestHook(std::function<bool(const std::string& url)> hook);
