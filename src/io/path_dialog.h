#pragma once
// A file dialog as the puzzle files see it. The window answers with its own dialogs (default
// extension "futo", filter "futoshiki puzzle|*.futo", an overwrite prompt when saving); tests
// answer with a fixed path or a cancel.

#include <optional>
#include <string>
#include <utility>

class PathDialog
{
public:
    virtual ~PathDialog() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> execute() = 0;
};

// An answer known already: a path, or a cancel. No one is asked.
class FixedPath final : public PathDialog
{
public:
    explicit FixedPath(std::optional<std::string> answer) : answer_(std::move(answer)) { }
    std::optional<std::string> execute() override { return answer_; }

private:
    std::optional<std::string> answer_;
};
