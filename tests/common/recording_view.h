#pragma once
// A GameView that records what the model asked the window to do.

#include "model/game.h"
#include "model/game_view.h"

#include <string>
#include <vector>

class RecordingView final : public GameView
{
public:
    // Every call as one line, e.g. "PaintCells", "ClearCellInner 2 3", "ShowMessage C4: added
    // nr.5".
    std::vector<std::string> calls;
    std::vector<std::string> messages; // every ShowMessage text in order
    std::vector<std::string> traces;   // every AddDebugLine text in order
    std::string message;               // the message line as it stands now
    std::string caption = "Kelvaro";
    bool sizeButtonsEnabled = true;
    bool goButtonEnabled = true;
    bool backtrackButtonsEnabled = true;
    int modeButtonDown = 0; // gmNew
    int boardSize = 0;      // the gamesize the board was last sized for

    // Records for `game`, which it reads the cursor of; the caller makes it the game's view.
    explicit RecordingView(const TGame& game) : game_(game) { }
    RecordingView(const RecordingView&) = delete;
    RecordingView& operator=(const RecordingView&) = delete;

    // How often a call whose line starts with `prefix` was made.
    int Count(const std::string& prefix) const;
    void Clear()
    {
        calls.clear();
        messages.clear();
        traces.clear();
    }

    void PaintGame() override { calls.push_back("PaintGame"); }
    void PaintCells() override { calls.push_back("PaintCells"); }
    void ClearCellInner(int col, int row) override;
    void PaintOptions(int col, int row) override;
    void PaintHintMarks() override { calls.push_back("PaintHintMarks"); }
    void ShowCursorFrame() override;
    void EraseCursorFrame() override;
    void SizeBoard(int gamesize) override;
    void ShowMessage(const std::string& text) override;
    void SetCaption(const std::string& text) override;
    void InvalidateWindow() override { calls.push_back("InvalidateWindow"); }
    void ProcessMessages() override { calls.push_back("ProcessMessages"); }
    void ReleaseShowOptions() override { calls.push_back("ReleaseShowOptions"); }
    void EnablePanels(bool sizeButtons, bool goButton, bool backtrackButtons) override;
    void PressModeButton(int mode) override;
    void AddDebugLine(const std::string& line) override;

private:
    const TGame& game_;
};
