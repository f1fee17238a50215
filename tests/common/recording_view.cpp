#include "recording_view.h"

#include "model/state.h"

#include <cstdio>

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

void RecordingView::DrawCursorFrame(std::uint32_t colour)
{
    char text[64];
    std::snprintf(text, sizeof text, "DrawCursorFrame %d %d %06X", cursorcol, cursorrow, colour);
    calls.push_back(text);
}

void RecordingView::SizeBoard(int side)
{
    boardSide = side;
    calls.push_back("SizeBoard " + std::to_string(side));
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
