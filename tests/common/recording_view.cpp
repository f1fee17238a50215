/*
 * Writes the model's requests into calls, one line each, so that tests can check what was asked
 * and in which order. Some methods also keep the latest value in a field such as caption or
 * boardSize; Clear empties the lists but leaves those fields alone.
 */
#include "recording_view.h"

// Matches at the start of a line only, so "Paint" counts PaintGame, PaintCells, PaintOptions and
// PaintHintMarks alike.
int RecordingView::Count(const std::string& prefix) const
{
    int n = 0;
    for (const auto& call : calls)
        if (call.rfind(prefix, 0) == 0)
            ++n;
    return n;
}

void RecordingView::ClearCellInner(int col, int row)
{
    calls.push_back("ClearCellInner " + std::to_string(col) + " " + std::to_string(row));
}

void RecordingView::PaintOptions(int col, int row)
{
    calls.push_back("PaintOptions " + std::to_string(col) + " " + std::to_string(row));
}

void RecordingView::ShowCursorFrame()
{
    // The cursor is read from the game at the time of the call, so a later move does not change
    // the line.
    calls.push_back("ShowCursorFrame " + std::to_string(game_.cursorcol) + " "
                    + std::to_string(game_.cursorrow));
}

void RecordingView::EraseCursorFrame()
{
    calls.push_back("EraseCursorFrame " + std::to_string(game_.cursorcol) + " "
                    + std::to_string(game_.cursorrow));
}

void RecordingView::SizeBoard(int gamesize)
{
    boardSize = gamesize;
    calls.push_back("SizeBoard " + std::to_string(gamesize));
}

void RecordingView::ShowMessage(const std::string& text)
{
    message = text;
    messages.push_back(text);
    calls.push_back("ShowMessage " + text);
}

void RecordingView::SetCaption(const std::string& text)
{
    caption = text;
    calls.push_back("SetCaption " + text);
}

void RecordingView::EnablePanels(bool sizeButtons, bool goButton, bool backtrackButtons)
{
    sizeButtonsEnabled = sizeButtons;
    goButtonEnabled = goButton;
    backtrackButtonsEnabled = backtrackButtons;
    // Disabled groups are left out: size and go alone give "EnablePanels size go " with a trailing
    // blank.
    calls.push_back(std::string("EnablePanels ") + (sizeButtons ? "size " : "")
                    + (goButton ? "go " : "") + (backtrackButtons ? "backtrack" : ""));
}

void RecordingView::PressModeButton(int mode)
{
    modeButtonDown = mode;
    calls.push_back("PressModeButton " + std::to_string(mode));
}

void RecordingView::AddDebugLine(const std::string& line)
{
    traces.push_back(line);
    calls.push_back("AddDebugLine " + line);
}
