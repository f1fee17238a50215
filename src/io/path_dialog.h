#pragma once
// A file dialog as the puzzle files see it. The window answers with its own dialogs (default
// extension "futo", filter "futoshiki puzzle|*.futo", an overwrite prompt when saving); tests
// answer with a fixed path or a cancel.

#include <optional>
#include <string>

class PathDialog
{
public:
    virtual ~PathDialog() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> Execute() = 0;
};
