#pragma once
// One program per user and display. A start while a window runs hands its file to that window
// (or only brings it forward) and ends; the first start listens for the later ones. They meet
// at a local socket in $XDG_RUNTIME_DIR, named for the display; the first holds a lock beside it
// for its whole run, so that two starts never both listen, and a socket left by a program that
// died is known as such. Without $XDG_RUNTIME_DIR or a display, every start runs on its own.

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLocalServer;

// Where the programs of this user on this display meet; none without a runtime folder or a
// display.
struct MeetingPlace
{
    std::string socket;
    std::string lock;
};
std::optional<MeetingPlace> meetingPlaceOf(const char* runtimeFolder, const char* display);
std::optional<MeetingPlace> meetingPlaceHere(); // from the environment

class RunningInstance final : public QObject
{
    Q_OBJECT

public:
    // Hands `arguments` (the command line without the program's name; one of them a file to
    // open) to the program that runs at `place`, or, when none does, becomes that program.
    explicit RunningInstance(const std::optional<MeetingPlace>& place,
                             const std::vector<std::string>& arguments);
    ~RunningInstance() override;

    // The arguments went to the running program: this start ends.
    bool handedOver() const { return handedOver_; }

signals:
    // A later start's file, as an absolute path; or none: only bring the window forward.
    void started(std::optional<std::string> file);

private:
    void listen(const MeetingPlace& place);
    void receive();

    bool handedOver_ = false;
    int lock_ = -1;
    QLocalServer* server_ = nullptr;
};
