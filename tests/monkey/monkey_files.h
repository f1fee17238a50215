#pragma once
// The files that the monkey's dialogs answer with, in a scratch folder of their own: every real
// puzzle of tests/puzzles saved by the program's own writer, fresh and played for a while; the
// files the monkey saved; damaged copies made on demand; and names of nothing.

#include "monkey_events.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DialogAnswerKind
{
    std::optional<std::string> path; // nothing: the dialog was cancelled
    bool kept = true; // a file the program could have written: its bookkeeping is the program's
    std::string note; // what was answered, for the record of the event
};

class MonkeyFiles
{
public:
    MonkeyFiles();
    ~MonkeyFiles();
    MonkeyFiles(const MonkeyFiles&) = delete;
    MonkeyFiles& operator=(const MonkeyFiles&) = delete;

    // A scratch folder for the XDG base folder `variable` ("XDG_STATE_HOME"), made.
    std::string homeFolder(const std::string& variable) const;

    DialogAnswerKind openFile(Dice& dice);
    // `kept`: whether the game being saved has the program's own bookkeeping.
    DialogAnswerKind saveFile(Dice& dice, bool kept);

private:
    std::string damagedFile(Dice& dice, std::string& note);

    std::filesystem::path folder_;
    std::vector<std::string> real_;     // intact .futo files, fresh and played
    std::map<std::string, bool> saved_; // the monkey's saves, kept or not
    int saves_ = 0;
};
